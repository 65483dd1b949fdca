#include "core/elements/APopup.h"
#include "lobby/cutscenes/BoxDirection.h"
#include "lobby/cutscenes/Messages.h"

// The smith's hammer at work. It needs nothing beyond what every cut-scene does.
class CraftingDirection final : public DirectionView {};

// Plays the cut-scene that a record asks for, closes, and only then lets the sender apply its result.
class LobbyDirectionPopup final : public APopup {
    VELK_NESTED_ENUM(eDirectionID, OpenBox, Crafting, Awakening);

    void AddInitializeMessage() override
    {
        Listen(&LobbyDirectionPopup::OnOpenBoxDirection, &LobbyDirectionPopup::OnCraftingDirection);
    }
    void OnEnter() override { CurrentView().Enter(); }
    void OnExit() override { CurrentView().Exit(); }

    void OnOpenBoxDirection(const OpenBoxDirectionMsg& msg)
    {
        _boxDirection->Init(msg.ItemCode, CloseThen(msg.Callback));
        Play(eDirectionID::OpenBox);
    }

    void OnCraftingDirection(const CraftingDirectionMsg& msg)
    {
        _craftingDirection->Init(CloseThen(msg.Callback));
        Play(eDirectionID::Crafting);
    }

    void Play(eDirectionID id)
    {
        _currDirectionID = id;
        PopupManager::EnterPopup<LobbyDirectionPopup>();
    }

    static Action CloseThen(Action callback)
    {
        return [callback = std::move(callback)] {
            PopupManager::ExitPopup<LobbyDirectionPopup>();
            CallIfSet(callback);
        };
    }

    DirectionView& CurrentView() const
    {
        if (_currDirectionID == eDirectionID::Crafting)
            return *_craftingDirection;
        return *_boxDirection;
    }

    Bound<BoxDirection> _boxDirection{this, "_boxDirection"};
    Bound<CraftingDirection> _craftingDirection{this, "_craftingDirection"};
    eDirectionID _currDirectionID = eDirectionID::OpenBox;
};

VELK_COMPONENT(CraftingDirection);
VELK_COMPONENT(LobbyDirectionPopup);
