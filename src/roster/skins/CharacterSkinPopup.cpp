/*
 * Fills a popup with the current hero's skins and turns taps into messages. Loading wires the
 * buttons; entering the popup, and a later UpdateCharacterSkinPopupMsg, both run the same refill,
 * which reads the hero, the owned skins and the skin list again and hands the cards their code and
 * state. No skin is bought or put on here: a card sends its code and state, and the popup redraws
 * when the update message arrives.
 */
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/CharacterSkinDataModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roster/skins/Messages.h"

// One skin: a picture to tap for a preview, and a button that buys or wears it.
class CharacterSkinCard final : public WidgetPart {
public:
    using eState = eSkinState;

    void Load()
    {
        // The handlers read the card's fields at the moment of the tap, so wiring them once at
        // load is enough however often Enter gives the card another skin.
        _previewBtn->Clicked.Add(this, [this] { Message::Send(ClickBtnPreviewSkinMsg{.SkinCode = _skinCode}); });
        _equipBtn->Clicked.Add(this,
                               [this] { Message::Send(ClickBtnEquipSkinMsg{.State = _state, .SkinCode = _skinCode}); });
    }

    void Enter(eState state, int skinCode)
    {
        _skinCode = skinCode;
        _mainImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, Format("skin_{0}", skinCode)));
        SetState(state);
    }

    void SetState(eState state)
    {
        _state = state;
        UpdateEquipBtn();
    }

private:
    void UpdateEquipBtn()
    {
        const bool isForSale = _state == eState::None;
        const bool isWorn = _state == eState::CurrentEquip;
        // An owned skin can be pressed whatever the balance. One for sale needs at least its
        // price, so a balance exactly equal to it is enough.
        const bool canPress = !isForSale || Models::User().GetWealth(eWealthID::Diamond) >= Constants::SkinPrice;
        _diaObj->SetActive(isForSale);
        _wornMark->SetActive(isWorn);
        _stateTxt->SetText(isForSale ? std::to_string(Constants::SkinPrice)
                                     : Util::GetLocalizingText(isWorn ? "skin_current" : "wear"));
        _stateTxt->SetColor(canPress ? Colors::White : Colors::Red);
        _equipBtn->SetInteractable(canPress);
    }

    Bound<Button> _previewBtn{this, "_previewBtn"};
    Bound<Button> _equipBtn{this, "_equipBtn"};
    Bound<Image> _mainImg{this, "_mainImg"};
    Bound<Node> _diaObj{this, "_diaObj"};
    Bound<Node> _wornMark{this, "_wornMark"};
    Bound<Text> _stateTxt{this, "_stateTxt"};
    eState _state = eState::None;
    int _skinCode = 0;
};

// The current hero's skins, under its live picture.
class CharacterSkinPopup final : public APopup {
    void OnLoadStart() override
    {
        // Hidden cards are searched too, so that one inactive at load is still wired when SetPopup
        // shows it later.
        _cards = GetNode().FindAllInTree<CharacterSkinCard>(eSearch::IncludeHidden);
        for (CharacterSkinCard* card : _cards)
            card->Load();
        _closeBtn->Clicked.Add(this, [] {
            PopupManager::ExitPopup<CharacterSkinPopup>();
            Message::Send(ResetSkinMsg{});
        });
        SetLoadComplete();
    }

    void AddMessage() override { Listen(&CharacterSkinPopup::OnUpdateCharacterSkinPopup); }
    void OnEnter() override { SetPopup(); }
    void OnUpdateCharacterSkinPopup(const UpdateCharacterSkinPopupMsg&) { SetPopup(); }

    void SetPopup()
    {
        const CharacterInfoData& hero = Models::CurrentHero();
        _profileFrameImg->SetSprite(
            AtlasManager::GetSprite(eAtlasID::UIs, Format("profile_frame_{0}", hero.AwakeningCount)));
        _characterImg->SetTexture(AtlasManager::GetTexture(Format("{0}RT", EnumName(hero.CharacterID))));

        const std::vector<int> codes =
            DataModelManager::Require<CharacterSkinDataModel>().GetDataList(hero.CharacterID);
        // Cards and codes are paired by position. With five cards and three codes, cards 0 to 2
        // are filled and cards 3 and 4 are hidden.
        for (std::size_t i = 0; i < _cards.size(); ++i) {
            _cards[i]->SetActive(i < codes.size());
            if (i < codes.size())
                _cards[i]->Enter(StateOf(codes[i], hero), codes[i]);
        }
    }

    // Ownership is tested before wearing, so a code missing from the user's list counts as for
    // sale even if the hero's SkinCode equals it.
    static eSkinState StateOf(int skinCode, const CharacterInfoData& hero)
    {
        const std::vector<int>& owned = Models::User().UserInfo().CharacterSkinCodeList;
        if (std::ranges::find(owned, skinCode) == owned.end())
            return eSkinState::None;
        return skinCode == hero.SkinCode ? eSkinState::CurrentEquip : eSkinState::PossibleEquip;
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Image> _profileFrameImg{this, "_profileFrameImg"};
    Bound<RawImage> _characterImg{this, "_characterImg"};
    std::vector<CharacterSkinCard*> _cards;
};

VELK_COMPONENT(CharacterSkinCard);
VELK_COMPONENT(CharacterSkinPopup);
