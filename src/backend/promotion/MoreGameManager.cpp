/*
 * Fetches a list of games and their icons from file storage, then fills a popup with one button
 * per game. Init starts a routine that waits for the list, then for the icons, then builds the
 * popup and reports through the callback. The steps share _appConfigDataList, which first holds
 * the parsed rows and later their textures too. OpenPopup only shows what has been built, so the
 * games appear in it once that routine is done.
 */
#include "backend/promotion/MoreGameManager.h"

#include "data/Util.h"
#include "engine/device/Device.h"
#include "engine/scene/Awaited.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/Services.h"

namespace {

Online::FileStorage& Storage() { return Engine::Get<Online::Services>().Storage(); }

} // namespace

// One game in the list; all of it is a button.
class MoreGameItem final : public Component {
public:
    void Init(const AppConfigData& game, Action onClick)
    {
        _mainImg->SetTexture(game.Sprite);
        // The sprite is null when the row names no icon or its download failed; the game is then
        // shown by name alone and can still be clicked.
        _mainImg->SetEnabled(game.Sprite != nullptr);
        _nameTxt->SetText(game.Name);
        _mainBtn->Clicked.Add(this, std::move(onClick));
        GetNode().SetActive(true);
    }

private:
    Bound<Button> _mainBtn{this, "_mainBtn"};
    Bound<RawImage> _mainImg{this, "_mainImg"};
    Bound<Text> _nameTxt{this, "_nameTxt"};
};
VELK_COMPONENT(MoreGameItem);

// The list of more games. It exists before the popup registry does, so it is simply shown and hidden.
class MoreGamePopup final : public Component {
public:
    void Init(const std::vector<AppConfigData>& games)
    {
        _closeBtn->Clicked.Add(this, &MoreGamePopup::Exit);
        for (const AppConfigData& game : games) {
            MoreGameItem* item = Instantiate(ItemTemplate, {.Parent = _contentRtm}).Find<MoreGameItem>();
            // The click handler holds its own copy of the address, so it does not depend on the
            // list that the items were built from.
            item->Init(game, [address = game.URL] { Device::OpenAddress(address); });
            _itemList.push_back(item);
        }
        _empty->SetActive(_itemList.empty());
    }

    // The texts are set here, because the text table is not loaded yet when the popup is built.
    void Enter()
    {
        _titleTxt->SetText(Util::GetLocalizingText("moregame"));
        _emptyTxt->SetText(Util::GetLocalizingText("moregame_empty"));
        GetNode().SetActive(true);
    }

    void Exit() { GetNode().SetActive(false); }

private:
    static constexpr const char* ItemTemplate = "2D/Slots/MoreGameItem";

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Node> _contentRtm{this, "_contentRtm"};
    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<Text> _emptyTxt{this, "_emptyTxt"};
    Bound<Node> _empty{this, "_empty"};
    std::vector<MoreGameItem*> _itemList;
};
VELK_COMPONENT(MoreGamePopup);

VELK_COMPONENT(MoreGameManager);

MoreGameManager::MoreGameManager() : _popup(this, "_popup") {}

void MoreGameManager::Init(Callback<bool> onComplete)
{
    // An empty list counts as not loaded, so a call after a failed download tries again.
    if (_appConfigDataList.empty())
        StartRoutine(LoadAndBuild(std::move(onComplete)));
    else
        onComplete(true);
}

void MoreGameManager::OpenPopup() { _popup->Enter(); }

Routine MoreGameManager::LoadAndBuild(Callback<bool> onComplete)
{
    co_await LoadList();
    co_await LoadIcons();
    _popup->Init(_appConfigDataList);
    onComplete(!_appConfigDataList.empty());
}

Routine MoreGameManager::LoadList()
{
    Awaited<Result<std::string>> address;
    Storage().Locate(fmt::format("MoreGame/Datas/{}", AppConfigFileName_Android), address);
    co_await address;
    // Giving up here just leaves the list empty; LoadAndBuild still builds the popup, with its
    // empty notice, and reports false.
    if (!*address)
        co_return;

    Awaited<Result<std::string>> text;
    Storage().Download(**address, text);
    co_await text;
    if (*text)
        _appConfigDataList = ParseAppConfig(**text, Engine::GetSettings().Get("store.page_prefix"));
}

Routine MoreGameManager::LoadIcons()
{
    for (std::size_t index = 0; index < _appConfigDataList.size(); ++index)
        if (!_appConfigDataList[index].IconName.empty())
            LoadIcon(index);
    co_await WaitUntil([this] { return _loadingIconCount == 0; });
}

// Two requests run in turn: file name to address, then address to image. Failure lowers the count
// as success does, because LoadIcons waits for 0 and the popup is not built before that.
void MoreGameManager::LoadIcon(std::size_t index)
{
    const auto onDownloaded = Guard([this, index](const Result<std::shared_ptr<Texture>>& icon) {
        if (icon)
            _appConfigDataList[index].Sprite = *icon;
        --_loadingIconCount;
    });
    const auto onLocated = Guard([this, onDownloaded](const Result<std::string>& address) {
        if (address)
            Storage().DownloadImage(*address, onDownloaded);
        else
            --_loadingIconCount;
    });

    // Raised before the request goes out, so that an answer arriving within the call cannot lower
    // the count first.
    ++_loadingIconCount;
    Storage().Locate(fmt::format("MoreGame/Images/{}.png", _appConfigDataList[index].IconName), onLocated);
}
