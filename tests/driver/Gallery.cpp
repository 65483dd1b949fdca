#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace Velk::Drive {
namespace {

struct Wording {
    std::string_view Key, English, Korean;
};

constexpr Wording Wordings[] = {
    {"gallery", "Widget Gallery", "위젯 모음"},
    {"play", "PLAY", "게임 시작"},
    {"open", "Open", "열기"},
    {"claim", "Claim", "받기"},
    {"long", "Dismantle everything", "선택한 장비 모두 분해하기"},
    {"newest", "Newest", "최신순"},
    {"rank", "Rank", "등급순"},
    {"kind", "Kind", "종류순"},
    {"sound", "Sound", "효과음"},
    {"name", "Your name", "이름을 입력하세요"},
    {"story", "Win a battle to earn <color=gold>500 gold</color> and a chance at a rare weapon.",
     "전투에서 승리하면 <color=gold>500 골드</color>와 희귀 무기를 얻을 수 있습니다."},
    {"quests", "Quests", "퀘스트"},
    {"bag", "Bag", "가방"},
    {"mail", "Mail", "우편함"},
    {"quest", "Win 3 team battles", "팀 전투 3회 승리"},
    {"empty", "Your mailbox is empty.", "우편함이 비어 있습니다."},
    {"yes", "Yes", "예"},
    {"no", "No", "아니요"},
};

// Wires the gallery's widgets to a line of text that says what happened last.
class Gallery final : public Component {
    void Configure(Fields&) override
    {
        Engine::Get<Translator>().Translate = [](std::string_view key) {
            const Wording& wording = *std::ranges::find(Wordings, key, &Wording::Key);
            return std::string(IsKorean() ? wording.Korean : wording.English);
        };
    }

    void OnCreate() override
    {
        for (Text* text : All<Text>())
            text->SetFont(IsKorean() ? eFont::Korean : eFont::Latin);
        for (Button* button : All<Button>())
            button->Clicked.Add(this, [this, button] { OnClick(button->GetNode()); });
        Report<Toggle, bool>();
        Report<Dropdown, int>();
        Report<TextInput, const std::string&>();
        Report<Slider, float>();
        const std::vector<Toggle*> tabs = _tabs->Toggles();
        for (std::size_t i = 0; i < tabs.size(); ++i)
            tabs[i]->Changed.Add(this, [this, i](bool isOn) { _page[i]->SetActive(isOn); });
    }

    void OnFrame() override
    {
        if (const Vec2 direction = _stick->Direction(); direction != Vec2(0))
            _log->SetText(fmt::format("stick {:.1f} {:.1f}", direction.x, direction.y));
    }

    void OnClick(const Node& button)
    {
        _log->SetText(button.Name());
        _popup->SetActive(button.Name() == "_openBtn");
    }

    template <class Source, class Value>
    void Report()
    {
        for (Source* source : All<Source>())
            source->Changed.Add(this, [this, source](Value value) {
                _log->SetText(fmt::format("{} {}", source->GetNode().Name(), value));
            });
    }

    template <class T>
    std::vector<T*> All() const
    {
        return GetNode().FindAllInTree<T>(eSearch::IncludeHidden);
    }

    static bool IsKorean() { return Device::Language() == eLanguage::Korean; }

    Bound<Text> _log{this, "_log"};
    Bound<Node> _popup{this, "_popup"};
    Bound<Joystick> _stick{this, "_stick"};
    Bound<ToggleGroup> _tabs{this};
    BoundList<Node> _page{this, "_page"};
};

} // namespace

VELK_COMPONENT(Gallery);

} // namespace Velk::Drive
