/*
 * Lets the player choose a game mode or ask for an explanation of one. A button's position in the
 * list is its mode, both when clicks are wired and when the cards are drawn. A choice is stored in
 * the game model, announced by an empty message and followed by closing the popup. Asking for an
 * explanation sends a record and leaves this popup open.
 */
#include "core/Config.h"
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "core/registries/PopupManager.h"
#include "data/Models.h"
#include "engine/ui/Button.h"
#include "lobby/main/Messages.h"
#include "lobby/matching/GameModeBtn.h"

// A mode's picture, which can be marked as the selected one and moved about.
class GameModeImg final : public WidgetPart {
public:
    void Select(bool isSelected) { _activeImg->SetActive(isSelected); }
    void SetPosition(Vec3 position) { GetWidget().SetOffset(position); }

private:
    Bound<Node> _activeImg{this, "_activeImg"};
};

// Lets the player pick the game mode. Its buttons stand in the order of eGameMode.
class SelectGameModePopup final : public APopup {
    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<SelectGameModePopup>);
        // One index serves both lists, so there must be an info button for every mode button, in
        // the same order.
        for (std::size_t i = 0; i < _arrGameModeBtn.size(); ++i) {
            const auto mode = static_cast<eGameMode>(i);
            // The mode is captured by value, because the loop variable is gone by the time of the
            // click.
            _arrGameModeBtn[i]->Clicked.Add(this, [mode] { OnSelectMode(mode); });
            _arrModeInfoBtn[i]->Clicked.Add(this, [mode] { OnClickModeInfoBtn(mode); });
        }
    }

    void OnEnter() override
    {
        // The title is a picture with its text drawn in, so it is chosen by language: Korean has
        // its own and every other language gets the English one.
        const bool isKorean = Config::Get().CurrLanguage == eLanguage::Korean;
        _titleImg->SetSprite(
            AtlasManager::GetSprite(eAtlasID::UIs, isKorean ? "title_select_mode_kr" : "title_select_mode_en"));

        const eGameMode current = Models::Game().GameMode();
        // The marks are redone at each entry, so the selection follows the stored mode. Exactly
        // the card whose position equals the current mode is marked.
        for (std::size_t i = 0; i < _arrGameModeBtn.size(); ++i) {
            const auto mode = static_cast<eGameMode>(i);
            // Each button's node must also carry a GameModeBtn and a GameModeImg, which are
            // fetched from it here.
            const Node& card = _arrGameModeBtn[i]->GetNode();
            card.Get<GameModeBtn>().SetMode(mode);
            card.Get<GameModeImg>().Select(mode == current);
        }
    }

    static void OnSelectMode(eGameMode mode)
    {
        // Must come before the message: it carries no mode, and the main panel reads the model
        // when it arrives.
        Models::Game().SetGameMode(mode);
        Message::Send(ChangeGameModeMsg{});
        PopupManager::ExitPopup<SelectGameModePopup>();
    }

    static void OnClickModeInfoBtn(eGameMode mode) { Message::Send(InitModeInfoPopupMsg{.Mode = mode}); }

    Bound<Image> _titleImg{this, "_titleImg"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    BoundList<Button> _arrGameModeBtn{this, "_arrGameModeBtn"};
    BoundList<Button> _arrModeInfoBtn{this, "_arrModeInfoBtn"};
};

VELK_COMPONENT(GameModeImg);
VELK_COMPONENT(SelectGameModePopup);
