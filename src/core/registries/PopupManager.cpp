/*
 * Loads popups into one of two roots, queues notices and moves dialogs out of a toast's way. A
 * notice that is refused its turn waits in the queue until OnFrame enters it, and EndNoticeTurn
 * frees the place for the next. The same frame step eases the headroom towards the height last
 * asked for.
 */
#include "core/registries/PopupManager.h"

#include "core/elements/APopup.h"
#include "core/registries/DrawOrder.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {

VELK_COMPONENT(PopupManager);

// Long enough to see one notice go before the next comes.
constexpr float NoticeGapSeconds = 0.25f;
// How long the dialogs take to make room for a toast, or to take it back.
constexpr float HeadroomSeconds = 0.15f;

void PopupManager::LoadAsyncPopup(std::string_view name, Action onComplete)
{
    const auto place = [](AElement& popup) {
        Node& node = popup.GetNode();
        // The parent is changed first, because the draw order is worked out among the siblings
        // under the current parent.
        if (node.Get<APopup>().IsGlobal())
            node.SetParent(Instance()->_globalRoot.Get());
        ElementRegistry::PlaceInDrawOrder(node, EnumTable::Of<ePopupSibling>());
    };
    Instance()->_popupMap.LoadAsync(name, *Instance()->_root, place, std::move(onComplete));
}

std::vector<APopup*> PopupManager::ShownPopups()
{
    std::vector<APopup*> shown;
    // The global root comes second because its popups lie on top, which keeps the list running
    // from lowest to highest.
    for (const Node* root : {Instance()->_root.Get(), Instance()->_globalRoot.Get()})
        for (Node* node : root->ChildView())
            if (APopup* popup = node->Find<APopup>(); popup && popup->IsActive())
                shown.push_back(popup);
    return shown;
}

bool PopupManager::HasNotices()
{
    const PopupManager* popups = Instance();
    return popups->_noticeShown || std::ranges::any_of(popups->_noticesWaiting, &Ref<APopup>::operator bool);
}

bool PopupManager::TakeNoticeTurn(APopup& notice)
{
    PopupManager& popups = *Instance();
    // Asking again is harmless for the notice that already has the turn. Any other gets it only
    // while none is shown and the curtain is not holding them.
    if (popups._noticeShown.Get() == &notice || (!popups._noticeShown && !popups._areNoticesHeld)) {
        popups._noticeShown = &notice;
        return true;
    }
    // Queued once however often it asks, and it keeps its first place.
    if (std::ranges::find(popups._noticesWaiting, &notice, &Ref<APopup>::Get) == popups._noticesWaiting.end())
        popups._noticesWaiting.emplace_back(&notice);
    return false;
}

void PopupManager::EndNoticeTurn(APopup& notice)
{
    PopupManager& popups = *Instance();
    if (popups._noticeShown.Get() == &notice) {
        popups._noticeShown = nullptr;
        popups._noticeGap = NoticeGapSeconds;
    }
    // A notice that is withdrawn before its turn must also leave the queue, or it would still be
    // entered later.
    std::erase_if(popups._noticesWaiting, [&notice](const Ref<APopup>& waiting) { return waiting.Get() == &notice; });
}

void PopupManager::SetHeadroom(float units, APopup& asker)
{
    PopupManager& popups = *Instance();
    units = std::max(units, 0.0f);
    if (units != popups._headroom)
        popups._headroomStep = std::abs(units - popups._headroomShown) / HeadroomSeconds;
    popups._headroom = units;
    popups._headroomAsker = &asker;
}

// Eased, so that a dialog glides out of the toast's way and back.
void PopupManager::LeaveHeadroom()
{
    if (_headroomShown <= 0 && _headroom <= 0)
        return;
    const float step = _headroomStep * Engine::DeltaTime();
    // Clamped at the target, so a long frame cannot overshoot it. The frame that reaches 0 still
    // tells the popups, and the next one returns early.
    _headroomShown = _headroom > _headroomShown ? std::min(_headroomShown + step, _headroom)
                                                : std::max(_headroomShown - step, _headroom);
    for (APopup* popup : ShownPopups())
        if (popup != _headroomAsker.Get())
            popup->LeaveHeadroom(_headroomShown);
}

void PopupManager::OnFrame()
{
    LeaveHeadroom();
    std::erase_if(_noticesWaiting, [](const Ref<APopup>& waiting) { return !waiting; });
    if (_noticeShown || _noticesWaiting.empty() || _areNoticesHeld)
        return;
    // The gap runs down only while a notice could otherwise be shown, so time spent behind the
    // curtain does not count.
    _noticeGap -= Engine::DeltaTime();
    if (_noticeGap > 0)
        return;
    // Copied and taken off the queue before Enter, which may change the queue itself.
    const Ref<APopup> next = _noticesWaiting.front();
    _noticesWaiting.pop_front();
    next->Enter();
}

} // namespace Velk::Mobile
