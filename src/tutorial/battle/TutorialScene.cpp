/*
 * Runs the tutorial as a chain of chapters that is driven by messages. OnEnter builds the field
 * and opens the first card; StartChapterMsg then begins the task of _currChapter, and a matching
 * ClearChapterMsg moves to the next chapter, creates what it needs and opens its card. Clearing
 * CtrlTutorialEnd, which may happen in any chapter, leads to End, where the progress is stored and
 * the scene is left.
 */
#include "backend/BackendManager.h"
#include "base/Rounding.h"
#include "core/Messages.h"
#include "core/elements/AScene.h"
#include "core/registries/PopupManager.h"
#include "core/registries/SceneManager.h"
#include "core/registries/UIManager.h"
#include "data/Models.h"
#include "data/characters/CharacterDataModel.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "match/Messages.h"
#include "match/map/MagneticController.h"
#include "tutorial/characters/TutorialCharacterUser.h"
#include "tutorial/pieces/TutorialWealthBox.h"

// TutorialGameUI and TutorialGuideUI are defined at global scope; declared inside Velk::Mobile,
// these names would stand for different types.
class TutorialGameUI;
class TutorialGuideUI;
class TutorialPopup;

namespace Velk::Mobile {

// The spot that the player is to walk to.
class TutorialMovePoint final : public Component {
    void OnCreate() override
    {
        // Other colliders may enter too, so only a node with a TutorialCharacterUser counts. The
        // position is copied into the message before OnArrivalMovePos moves the point on.
        GetNode().Get<Collider>().TriggerEntered.Add(this, [this](Collider& other) {
            if (other.GetNode().Find<TutorialCharacterUser>())
                Message::Send(ArrivalMovePosMsg{.ArrivalPos = GetNode().Position()});
        });
    }
};

// Teaches the controls of a match in ten chapters, offline. Each is a card to tap away and then a task to clear.
class TutorialScene final : public AScene {
    using enum eTutorialChapter;

    static constexpr int AtkBuffCode = 1002;
    static constexpr int DodgeCode = 2000;
    // The point's place in the scene is the first goal and these are the next three. That makes
    // four arrivals, one for each direction that MoveGuide can show.
    static inline const std::array _nextMovePos{Vec3(3, 0, 3), Vec3(0, 0, 3), Vec3(0, 0, 0)};

    void AddUIList() override
    {
        _uiList.Add<TutorialGameUI>();
        _uiList.Add<TutorialGuideUI>();
    }

    void AddPopupList() override { _popupList.Add<TutorialPopup>(); }

    void AddMessage() override
    {
        Listen(&TutorialScene::OnStartChapter, &TutorialScene::OnClearChapter, &TutorialScene::OnGetBox,
               &TutorialScene::OnSetTutorialGuidePos, &TutorialScene::OnClickTutorialGuide,
               &TutorialScene::OnArrivalMovePos);
    }

    void OnEnter() override
    {
        _currChapter = StartTutorial;
        // Sent before the screen is entered, because its OnEnter already draws the hero and the
        // level.
        Message::Send(
            InitTutorialGameUIMsg{.TutorialChapter = _currChapter, .CurrCharacterID = eCharacterID::Ariel, .Level = 1});
        UIManager::EnterUI<TutorialGameUI>();
        UIManager::EnterUI<TutorialGuideUI>();
        CreateTutorialCharacterUser();
        // Has to be read before the first card opens, since a card may zoom; OnExit sends this
        // value back to the camera.
        _matchFieldOfView = Camera::Main()->FieldOfView();
        _magneticCtrl->Init();
        _navigationSurface->Bake().Require();
        OpenTutorialPopup();
        Message::Send(GameStartMsg{});
    }

    void OnExit() override
    {
        _navigationSurface->Clear();
        Message::Send(SetCameraFOVMsg{.Value = _matchFieldOfView});
        Message::Send(SetCameraTargetMsg{});
    }

    // Fills in what both characters take from the hero's status table. Atk is left to the callers,
    // who also call Init once their own values are in place.
    static void SetUp(TutorialCharacter& character, eCharacterID hero, eWeaponKind weapon)
    {
        const CharacterStatusMap status = DataModelManager::Require<CharacterDataModel>().GetStatus(hero);
        character.CharacterID = hero;
        character.WeaponKind = weapon;
        character.PlayerName = EnumName(hero);
        // Hit points are whole numbers here: a table value of 120.7 would become 120.
        character.Hp = FloorToInt(status.at(eCharacterStatusID::Hp).Value);
        character.MoveSpd = status.at(eCharacterStatusID::MoveSpeed).Value;
        character.CriticalPercent = status.at(eCharacterStatusID::CriticalPercent).Value;
        character.AtkSpd = status.at(eCharacterStatusID::AttackSpeed).Value;
        character.SightRange = status.at(eCharacterStatusID::SightRange).Value;
        character.AtkRange = 8;
        character.DoubletabSkillCode = AtkBuffCode;
        character.SwipeSkillCode = DodgeCode;
    }

    void CreateTutorialCharacterUser()
    {
        _characterUser = Instantiate("Prefabs/Tutorial/User", {.Parent = _objectRoot}).Get<TutorialCharacter>();
        SetUp(*_characterUser, eCharacterID::Ariel, eWeaponKind::Bow);
        _characterUser->Atk = 15;
        _characterUser->Init();
    }

    // The player's character must exist already, as the opponent is turned to face it.
    void CreateTutorialCharacterAI(Vec3 position)
    {
        const Placement facingPlayer{.Parent = _objectRoot,
                                     .Position = position,
                                     .Rotation = LookRotation(_characterUser->Position() - position)};
        _characterAI = Instantiate("Prefabs/Tutorial/Opponent", facingPlayer).Get<TutorialCharacter>();
        SetUp(*_characterAI, eCharacterID::Ridav, eWeaponKind::Rifle);
        // These lines come after SetUp because they replace some of what it wrote, such as the Hp
        // from the table.
        _characterAI->IsPlayer = false;
        _characterAI->PlayerID = 1;
        _characterAI->Hp = 100;
        _characterAI->Atk = 5;
        _characterAI->Init();
    }

    // Called when a chapter's card opens, not when it is tapped away. The opponent made for Attack
    // is therefore there when OnStartChapter points the guide at it, and Kill uses the same one.
    // Chapters not named here need no new object.
    void CreateTutorialObject(eTutorialChapter chapter)
    {
        if (chapter == Attack) {
            CreateTutorialCharacterAI(_characterUser->Position() + Vec3(0, 0, 4.5f));
        } else if (chapter == GetBox) {
            _boxObject->GetNode().SetActive(true);
            _boxObject->Init();
        }
    }

    void OpenTutorialPopup()
    {
        // The popup is told its chapter before it is entered. The battle screen's skip button is
        // hidden meanwhile, as the card is asked to show its own.
        Message::Send(InitTutorialPopupMsg{.TutorialChapter = _currChapter, .IsActiveSkipBtn = true});
        Message::Send(SetActiveSkipBtnInGameUIMsg{.IsActive = false});
        PopupManager::EnterPopup<TutorialPopup>();
    }

    void OnStartChapter(const StartChapterMsg&)
    {
        // The chapter in the message is not read; _currChapter decides which task begins.
        switch (_currChapter) {
        case MoveCharacter:
            _movePoint->SetActive(true);
            Message::Send(StartGuideAnimMsg{.StartGuideAnim = MoveGuide()});
            break;
        case Attack:
        case Kill:
            Message::Send(SetAttackTargetMsg{.Target = _characterAI->GetNode()});
            Message::Send(StartGuideAnimMsg{.StartGuideAnim = eTutorialGuideAnim::Attack});
            break;
        case UseSwipe: RequestGuide(eTutorialGuidePos::SkillIcon_Swipe); break;
        case UseDoubleTab: RequestGuide(eTutorialGuidePos::SkillIcon_DoubleTab); break;
        // The popup stays, to show the mask.
        case UsePotion: return RequestGuide(eTutorialGuidePos::UsePotionBtn);
        default: break;
        }
        // Reached by every chapter except UsePotion, which returns above; the battle screen's skip
        // button takes over from the card's.
        PopupManager::ExitPopup<TutorialPopup>();
        Message::Send(SetActiveSkipBtnInGameUIMsg{.IsActive = true});
    }

    void OnClearChapter(const ClearChapterMsg& msg)
    {
        const eTutorialChapter cleared = msg.TutorialChapter;
        // After End, late messages must not store the progress or change the scene a second time.
        if (_hasEnded)
            return;
        // Tested before the comparison below, because a skip arrives while _currChapter is still
        // some earlier lesson.
        if (cleared == CtrlTutorialEnd)
            return End();
        // Drops late or repeated reports: a second GetBox, arriving when CheckItem is current,
        // would otherwise skip a lesson.
        if (cleared != _currChapter)
            return;
        // The attack guide runs until its chapter is cleared, whereas the move guides are cleared
        // at each arrival.
        if (cleared == Attack || cleared == Kill)
            Message::Send(ClearGuideAnimMsg{.ClearGuideAnim = eTutorialGuideAnim::Attack});
        Message::Send(UpdateTutorialChapterMsg{.TutorialChapter = cleared});
        // Must change before the next two calls, which create the objects and open the card for
        // the new chapter.
        _currChapter = ChapterAfter(cleared);
        CreateTutorialObject(_currChapter);
        OpenTutorialPopup();
    }

    // Without an account to store it for, the way on is through the title.
    void End()
    {
        _hasEnded = true;
        _currChapter = CtrlTutorialEnd;
        const bool isStored = BackendManager::Instance()->ClearTutorialChapter(ToInt(CtrlTutorialEnd));
        if (isStored) {
            int& known = Models::User().UserInfo().ClearTutorialChapter;
            // The larger value wins, so a known chapter of 3 becomes 9, while an account already
            // at 12 is not set back.
            known = std::max(known, ToInt(CtrlTutorialEnd));
        }
        SceneManager::ChangeScene(isStored ? eSceneName::TutorialLobbyScene : eSceneName::TitleScene);
        Message::Send(UpdateTutorialChapterMsg{.TutorialChapter = CtrlTutorialEnd});
        PopupManager::ExitPopup<TutorialPopup>();
    }

    void OnArrivalMovePos(const ArrivalMovePosMsg& msg)
    {
        // Clears the old guide while _movePosIdx still stands for it; the index moves on further
        // down.
        Message::Send(ClearGuideAnimMsg{.ClearGuideAnim = MoveGuide()});
        _arrivalFx->SetPosition(msg.ArrivalPos);
        Play(*_arrivalFx);
        // The index is 0, 1 and 2 at the first three arrivals, which place the point anew. At the
        // fourth it is 3, the size of the list, and the chapter is cleared.
        if (_movePosIdx == _nextMovePos.size()) {
            _movePoint->SetActive(false);
            return Message::Send(ClearChapterMsg{.TutorialChapter = MoveCharacter});
        }
        // The position uses the old index and MoveGuide below the new one. The point turns by a
        // further quarter each time, in step with the change of direction.
        _movePoint->SetPose(_nextMovePos[_movePosIdx++], FromYaw(-90) * _movePoint->Rotation());
        Message::Send(StartGuideAnimMsg{.StartGuideAnim = MoveGuide()});
    }

    void OnGetBox(const GetBoxMsg&) { Play(*_getBoxFx); }

    void OnSetTutorialGuidePos(const SetTutorialGuidePosMsg& msg)
    {
        // The gestures are shown by the guide screen at the given point. The potion is shown by
        // the popup instead, which gets the mask's place before it is entered.
        if (msg.TutorialGuide == eTutorialGuidePos::SkillIcon_Swipe) {
            Message::Send(StartGuideAnimMsg{.StartGuideAnim = eTutorialGuideAnim::Swipe, .Pos = msg.GuidePos});
        } else if (msg.TutorialGuide == eTutorialGuidePos::SkillIcon_DoubleTab) {
            Message::Send(StartGuideAnimMsg{.StartGuideAnim = eTutorialGuideAnim::DoubleTab, .Pos = msg.GuidePos});
        } else if (msg.TutorialGuide == eTutorialGuidePos::UsePotionBtn) {
            Message::Send(InitTutorialGuideMsg{.MaskPos = msg.GuidePos, .TutorialGuide = msg.TutorialGuide});
            PopupManager::EnterPopup<TutorialPopup>();
        }
    }

    void OnClickTutorialGuide(const ClickTutorialGuideMsg& msg)
    {
        // A tap on the mask counts as a tap on the potion button. TutorialGameUI uses up a potion
        // and clears the chapter when the cool-down ends.
        if (msg.TutorialGuide == eTutorialGuidePos::UsePotionBtn)
            Message::Send(ClickPotionMsg{});
    }

    // Indices 0 to 3 become MoveRight, MoveUp, MoveLeft and MoveDown, which holds as long as these
    // come first in eTutorialGuideAnim.
    eTutorialGuideAnim MoveGuide() const { return static_cast<eTutorialGuideAnim>(_movePosIdx); }
    static void RequestGuide(eTutorialGuidePos guide)
    {
        // TutorialGameUI replies with SetTutorialGuidePosMsg, and OnSetTutorialGuidePos carries on
        // from there.
        Message::Send(RequestTutorialGuidePosMsg{.TutorialGuide = guide});
    }

    // Particles start afresh when they are shown.
    static void Play(Node& effect)
    {
        // Switching off first matters when the effect is still active from the last time, since
        // showing it again would then change nothing.
        effect.SetActive(false);
        effect.SetActive(true);
    }

    Bound<TutorialWealthBox> _boxObject{this, "_boxObject"};
    Bound<MagneticController> _magneticCtrl{this};
    Bound<NavSurface> _navigationSurface{this};
    Bound<Node> _movePoint{this, "_movePoint"};
    Bound<Node> _arrivalFx{this, "_arrivalFx"};
    Bound<Node> _getBoxFx{this, "_getBoxFx"};
    Bound<Node> _objectRoot{this, "_objectRoot"};
    Ref<TutorialCharacter> _characterUser;
    Ref<TutorialCharacter> _characterAI;

    eTutorialChapter _currChapter = StartTutorial;
    // Counts the places already taken from _nextMovePos, from 0 to 3, and also selects the move
    // guide.
    std::size_t _movePosIdx = 0;
    // Two of the cards zoom the camera, which the matches share.
    float _matchFieldOfView = 0;
    bool _hasEnded = false;
};

VELK_COMPONENT(TutorialMovePoint);
VELK_COMPONENT(TutorialScene);

} // namespace Velk::Mobile
