/*
 * Turns three request messages into one popup that plays the matching cut-scene. Each handler
 * fills its view and wraps the sender's callback, then Play records which view is current and
 * enters the popup, so that OnEnter and OnExit reach that view through CurrentView. When the view
 * completes, the wrapped callback closes the popup.
 */
#include "core/elements/APopup.h"
#include "lobby/cutscenes/BoxDirection.h"
#include "lobby/cutscenes/Messages.h"
#include "roster/awakening/AwakeningDirection.h"

// The smith's hammer at work. It needs nothing beyond what every cut-scene does.
class CraftingDirection final : public DirectionView {};

// Plays the cut-scene that a record asks for, closes, and only then lets the sender apply its result.
class LobbyDirectionPopup final : public APopup {
    VELK_NESTED_ENUM(eDirectionID, OpenBox, Crafting, Awakening);

    void AddInitializeMessage() override
    {
        Listen(&LobbyDirectionPopup::OnOpenBoxDirection, &LobbyDirectionPopup::OnCraftingDirection,
               &LobbyDirectionPopup::OnAwakeningDirection);
    }
    void OnEnter() override { CurrentView().Enter(); }
    void OnExit() override { CurrentView().Exit(); }

    void OnOpenBoxDirection(const OpenBoxDirectionMsg& msg)
    {
        _boxDirection->Init(msg.ItemCode, CloseThen(msg.Callback));
        _boxDirection->ShowContents(msg.DrawList, msg.Gold, msg.Dia);
        Play(eDirectionID::OpenBox);
    }

    void OnCraftingDirection(const CraftingDirectionMsg& msg)
    {
        _craftingDirection->Init(CloseThen(msg.Callback));
        Play(eDirectionID::Crafting);
    }

    void OnAwakeningDirection(const AwakeningDirectionMsg& msg)
    {
        _awakeningDirection->Init(*msg.ChracterInfoData, CloseThen(msg.Callback));
        Play(eDirectionID::Awakening);
    }

    void Play(eDirectionID id)
    {
        // Set before the popup is entered, because OnEnter picks its view by this id.
        _currDirectionID = id;
        PopupManager::EnterPopup<LobbyDirectionPopup>();
    }

    static Action CloseThen(Action callback)
    {
        return [callback = std::move(callback)] {
            // Closing comes first, so a callback that asks for another cut-scene opens the popup
            // anew instead of having it closed straight afterwards.
            PopupManager::ExitPopup<LobbyDirectionPopup>();
            CallIfSet(callback);
        };
    }

    // The box view is the fallback for an id that is neither of the two tested, so a new id needs
    // a branch of its own here.
    DirectionView& CurrentView() const
    {
        if (_currDirectionID == eDirectionID::Crafting)
            return *_craftingDirection;
        if (_currDirectionID == eDirectionID::Awakening)
            return *_awakeningDirection;
        return *_boxDirection;
    }

    Bound<BoxDirection> _boxDirection{this, "_boxDirection"};
    Bound<CraftingDirection> _craftingDirection{this, "_craftingDirection"};
    Bound<AwakeningDirection> _awakeningDirection{this, "_awakeningDirection"};
    eDirectionID _currDirectionID = eDirectionID::OpenBox;
};

VELK_COMPONENT(CraftingDirection);
VELK_COMPONENT(LobbyDirectionPopup);
