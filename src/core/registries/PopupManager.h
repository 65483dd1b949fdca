#pragma once

#include "core/ManagerSingleton.h"
#include "core/registries/ElementRegistry.h"
#include "engine/scene/Bound.h"

#include <deque>

namespace Velk::Mobile {

class APopup;

// The loaded popups. A popup's class need only be declared to be named here. There is no stack: ePopupSibling decides
// which lies on top. Popups with isGlobal="true" lie over the curtain between scenes, the others under it.
//
// Notices, the popups that a screen opens of itself (a celebration, a daily reward, an announcement), are shown one at
// a time whatever their draw order: one entered while another is shown waits its turn, and follows a moment after the
// one before it has closed. While the curtain between scenes is down they all wait, so that none is first seen through
// it.
class PopupManager final : public ManagerSingleton<PopupManager> {
public:
    static constexpr const char* FolderRoot = "2D/Popups";

    static void LoadAsyncPopup(std::string_view name, Action onComplete);
    static void UnloadPopup(std::string_view name) { Instance()->_popupMap.Unload(name); }

    template <class T>
    static void EnterPopup()
    {
        Instance()->_popupMap.Enter(ShortTypeName<T>());
    }

    template <class T>
    static void ExitPopup()
    {
        Instance()->_popupMap.Exit(ShortTypeName<T>());
    }

    template <class T>
    static bool IsExistPopup()
    {
        return Instance()->_popupMap.Contains(ShortTypeName<T>());
    }

    // Those shown now, the lowest first.
    static std::vector<APopup*> ShownPopups();

    // Whether a notice is shown or waiting.
    static bool HasNotices();
    // For APopup: whether the notice may show now; if not, it is queued.
    static bool TakeNoticeTurn(APopup& notice);
    // For APopup: the notice closed, or is no longer wanted.
    static void EndNoticeTurn(APopup& notice);
    // For the toast: the dialogs lie below a line this many units from the top of the screen, which they reach over a
    // moment, until it is 0 again. The popup that asks stays where it is.
    static void SetHeadroom(float units, APopup& asker);

    // For the curtain between scenes: it has come down, or has gone.
    static void HoldNotices(bool isHeld) { Instance()->_areNoticesHeld = isHeld; }

private:
    void OnFrame() override;
    void LeaveHeadroom();

    Bound<Node> _root{this, "_root"};
    // Over the curtain between scenes: what the global scene has to say is seen even then.
    Bound<Node> _globalRoot{this, "_globalRoot"};
    Ref<APopup> _noticeShown;
    std::deque<Ref<APopup>> _noticesWaiting;
    float _noticeGap = 0;
    bool _areNoticesHeld = false;
    float _headroom = 0;
    float _headroomShown = 0;
    float _headroomStep = 0; // units a second
    Ref<APopup> _headroomAsker;
    ElementRegistry _popupMap{FolderRoot};
};

} // namespace Velk::Mobile
