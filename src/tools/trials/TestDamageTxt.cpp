/*
 * Reuses a fixed set of thirty text nodes, made at the start, to show flying numbers. Whether a
 * node is active is the only record of its being in use: a press of Space takes the first inactive
 * one, Throw activates it, and the last step of its sequence hides it and so frees it.
 */
#include "core/Namespaces.h"
#include "engine/device/Input.h"
#include "engine/scene/Bound.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Widget.h"

// Tries out how a damage number moves. Space throws one, unless all are in the air.
class TestDamageTxt final : public Component {
    void OnCreate() override
    {
        constexpr int TextCount = 30;
        for (int i = 0; i < TextCount; ++i)
            _txtList.push_back(&_txtTemplate->Clone(&GetNode()));
    }

    void OnFrame() override
    {
        if (!Input::WasPressed(eKey::Space))
            return;
        if (const auto idle = std::ranges::find_if_not(_txtList, &Node::IsActive); idle != _txtList.end())
            Throw(**idle);
    }

    void Throw(Node& text)
    {
        Widget& widget = text.Get<Widget>();
        // A reused text was left 200 units off and at scale 1 by its last throw, so both are set
        // back before it is shown.
        widget.SetOffset(Vec2(0));
        text.SetLocalScale(Vec3(6));
        text.SetActive(true);
        // The steps add up to 0.15 + 0.2 + 0.7 = 1.05 s, the time before this text can be picked
        // again.
        Sequence(*this)
            .Then(TweenScale(*this, text, Vec3(1), 0.15f).Ease(eEase::Linear))
            .Wait(0.2f)
            .Then(TweenOffset(*this, widget, {0, 200}, 0.7f).Ease(eEase::Linear))
            .Call([&text] { text.SetActive(false); });
    }

    Bound<Node> _txtTemplate{this, "_txtTemplate"};
    std::vector<Node*> _txtList;
};

VELK_COMPONENT(TestDamageTxt);
