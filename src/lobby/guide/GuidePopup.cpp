/*
 * Shows help topics as text with a clip that fades in. Loading collects the topic buttons from the
 * popup's tree, and entering looks up the clips' addresses if none are stored. A tap marks the
 * topic, stops the old clip, prepares the new one and sets the text; the player's Prepared event
 * then shows the picture and starts playback. _currVideoName ties these steps together, since it
 * decides which button is marked and whether a late download is still wanted.
 */
#include "core/elements/APopup.h"
#include "data/Util.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/video/VideoPlayer.h"
#include "online/Services.h"
#include "online/storage/FileStorage.h"

// The names are data too, as they build text keys and file names: Move gives guide_btn_Move,
// guide_info_Move and Guide/Video_Tip_Move.mp4. Max is no topic and stands for none chosen.
VELK_ENUM(eVideoName, Move, Attack, ItemEquip, ItemReinforce, CharacterStat, Awakening, Skill, Sell, Crafting, Max);

// Chooses one topic of the guide.
class GuideButton final : public Component {
public:
    eVideoName VideoName() const { return _videoName; }

    void Load(Callback<eVideoName> onClick)
    {
        _mainBtn->Clicked.Add(this, [this, onClick = std::move(onClick)] { onClick(_videoName); });
    }
    void Enter() { _btnLabel->SetText(Util::GetLocalizingText(fmt::format("guide_btn_{}", EnumName(_videoName)))); }
    void Unload() { _mainBtn->Clicked.Clear(); }
    void SetChosen(bool isChosen) { _chosenMark->SetActive(isChosen); }

private:
    void Configure(Fields& fields) override { fields.Read("video", _videoName); }

    eVideoName _videoName = eVideoName::Max;
    Bound<Button> _mainBtn{this};
    Bound<Text> _btnLabel{this, "_btnLabel"};
    Bound<Node> _chosenMark{this, "_chosenMark"};
};

// Explains the game topic by topic, each with a short clip streamed from the file storage. A clip that cannot be had
// leaves its topic with the text alone.
class GuidePopup final : public APopup {
    static constexpr float FadeSeconds = 0.5f;

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<GuidePopup>);
        for (GuideButton* button : GetNode().FindAllInTree<GuideButton>()) {
            button->Load([this](eVideoName video) { OnClickGuideBtn(video); });
            // Each topic should have one button: emplace keeps the first of two with the same
            // topic, and only buttons in the map get a label, a mark and an unload.
            _btnDic.emplace(button->VideoName(), button);
        }
        _vp->Prepared.Add(this, &GuidePopup::OnPrepare);
    }

    void OnUnload() override
    {
        _urlDic.clear();
        for (const auto& [video, button] : _btnDic)
            button->Unload();
        _btnDic.clear();
    }

    void OnEnter() override
    {
        // Addresses outlive a closing of the popup. One stored address is enough to skip the
        // lookup on later entries, until OnUnload clears the map.
        if (_urlDic.empty())
            CacheUrl();
        for (const auto& [video, button] : _btnDic)
            button->Enter();
        SetInfoTxt("guide_info_default");
        SetActiveVideoTargetImg(false);
        // No topic is marked at first, and a tap on the topic that was open last time counts as a
        // change again.
        Choose(eVideoName::Max);
    }

    void OnExit() override
    {
        _fade.Stop();
        _vp->Stop();
    }

    void CacheUrl()
    {
        for (const eVideoName video : EnumValues<eVideoName>())
            if (video != eVideoName::Max)
                LoadUrl(video);
    }

    void LoadUrl(eVideoName video)
    {
        const auto remember = [this, video](Result<std::string> address) {
            if (address)
                _urlDic.emplace(video, *address);
            else
                Log::Warning("{} Error : \n{}", EnumName(video), address.Reason());
        };
        Engine::Get<Online::Services>().Storage().Locate(fmt::format("Guide/Video_Tip_{}.mp4", EnumName(video)),
                                                         Guard(remember));
    }

    void OnClickGuideBtn(eVideoName video)
    {
        if (video == _currVideoName)
            return;
        // The choice is recorded before PrepareVideo runs, because the answer to a download is
        // compared with it.
        Choose(video);
        _vp->Stop();
        SetActiveVideoTargetImg(false);
        PrepareVideo(video);
        SetInfoTxt(fmt::format("guide_info_{}", EnumName(video)));
    }

    void Choose(eVideoName chosen)
    {
        _currVideoName = chosen;
        for (const auto& [video, button] : _btnDic)
            button->SetChosen(video == chosen);
    }

    void PrepareVideo(eVideoName video)
    {
        const auto address = _urlDic.find(video);
        // The lookup may have failed or not answered yet. LoadUrl only stores what arrives, so the
        // clip does not start by itself later; the topic has to be chosen again.
        if (address == _urlDic.end())
            return;
        if (!address->second.starts_with("file://"))
            return _vp->Prepare(VideoAddress{address->second, Online::Services::Authorities()});

        // The player streams only from the web, so a clip that came with the game is read for it.
        const auto play = [this, video](Result<std::string> contents) {
            // By the time the contents arrive, the popup may be closed or another topic chosen.
            // They are dropped then, so that an old clip does not replace the current one.
            if (contents && IsActive() && video == _currVideoName)
                _vp->Prepare(VideoBytes{std::move(*contents)});
        };
        Engine::Get<Online::Services>().Storage().Download(address->second, Guard(play));
    }

    void OnPrepare()
    {
        // The picture can be shown only now, as the texture is taken from the player once it has
        // prepared the clip.
        _videoTarget->SetTexture(_vp->GetTexture());
        SetActiveVideoTargetImg(true);
        _vp->Play();
    }

    void SetInfoTxt(std::string_view key) { _infoTxt->SetText(Util::GetLocalizingText(key)); }

    void SetActiveVideoTargetImg(bool isShown)
    {
        // A fade still running would go on raising the alpha after it was set to 0, so it is
        // stopped in both cases.
        _fade.Stop();
        if (isShown)
            _fade = TweenAlpha(*this, *_videoTarget, 1, FadeSeconds);
        else
            _videoTarget->SetAlpha(0);
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<VideoPlayer> _vp{this};
    Bound<RawImage> _videoTarget{this, "_videoTarget"};
    std::map<eVideoName, std::string> _urlDic;
    std::map<eVideoName, GuideButton*> _btnDic;
    eVideoName _currVideoName = eVideoName::Max;
    TaskHandle _fade;
};

VELK_COMPONENT(GuideButton);
VELK_COMPONENT(GuidePopup);
