/*
 * Shows the quests on four tabs and claims their rewards. OnEnter puts each quest in a pooled row
 * of its category's view, sorts the rows and sets the tab badges. A row's button sends
 * GetQuestRewardMsg; the claim is made in memory, sent to the backend, and then either paid and
 * redrawn or rolled back. The same OnEnter serves for opening and for redrawing after a payment.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/badges/RedDotManager.h"
#include "core/elements/APopup.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/RowPool.h"
#include "data/Models.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "progression/quests/QuestInfo.h"

namespace {

eRedDotType TabBadgeOf(eQuestCategory category)
{
    // Carries the category's distance from Login over to the badges: a category two after Login
    // gets the badge two after LoginQuestUI. The four tab badges must therefore be consecutive and
    // in the order of eQuestCategory.
    return static_cast<eRedDotType>(ToInt(eRedDotType::LoginQuestUI) + ToInt(category) - ToInt(eQuestCategory::Login));
}

} // namespace

// The list of one tab.
class QuestView final : public Component {
public:
    eQuestCategory Category() const { return _category; }
    Node& MainContent() const { return *_mainContent; }

    RowPool<QuestInfo> Rows{"2D/Rows/QuestInfo"};

private:
    // The category comes from the scene data and becomes the view's key in QuestPopup, so two
    // views must not share one.
    void Configure(Fields& fields) override { _category = fields.Require<eQuestCategory>("category"); }

    eQuestCategory _category = eQuestCategory::Login;
    Bound<Node> _mainContent{this, "_mainContent"};
};
VELK_COMPONENT(QuestView);

// Every quest, on four tabs, with those that can be claimed first and the finished ones last.
class QuestPopup final : public APopup {
    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, PopupManager::ExitPopup<QuestPopup>);
        // Views of unselected tabs are hidden, so the search has to include them; a category
        // without a view would make the at() lookups throw.
        for (QuestView* view : GetNode().FindAllInTree<QuestView>(eSearch::IncludeHidden))
            _questListTr[view->Category()] = view;

        // Paired with the categories by position in the loop below, so it must list the tabs in
        // the order of eQuestCategory.
        const std::array tabs{_loginQuestTabTg.Get(), _dailyQuestTabTg.Get(), _weeklyQuestTabTg.Get(),
                              _achieveQuestTabTg.Get()};
        for (auto tab = tabs.begin(); const eQuestCategory category : EnumValues<eQuestCategory>()) {
            (*tab++)->Changed.Add(this, [this, category](bool isOn) {
                // A switch also reports the tab that goes off. That report is ignored, since
                // ChangeQuestTab hides the old view itself.
                if (isOn)
                    ChangeQuestTab(category);
            });
        }
    }

    void AddMessage() override { Listen(&QuestPopup::OnGetQuestReward); }

    void OnEnter() override
    {
        // Returns the rows in use to the pools first; otherwise a redraw after a payment would
        // list the quests twice.
        CleanSlot();
        const QuestAdmin& quests = Models::Quests().QuestAdmin();
        std::set<eQuestCategory> waiting;
        for (const auto& [code, quest] : quests.QuestTableDatas()) {
            const eQuestCategory category = QuestAdmin::CodeToCategory(code);
            const MyQuestData& progress = quests.GetMyQuestData(code);
            GetQuestInfo(category).Enter(code, quest, progress);
            if (progress.canGetReward)
                waiting.insert(category);
        }
        for (const auto& [category, view] : _questListTr) {
            QuestInfoSorting(*view);
            // Sent for tabs with nothing waiting too, so that a badge goes out once its last
            // reward is claimed.
            Message::Send(SetActiveRedDotMsg{.Type = TabBadgeOf(category), .IsActive = waiting.contains(category)});
        }
    }

    void OnExit() override { CleanSlot(); }

    // A hidden row of that tab, or a new one.
    QuestInfo& GetQuestInfo(eQuestCategory category) const
    {
        QuestView& view = *_questListTr.at(category);
        return view.Rows.Take(view.MainContent());
    }

    void CleanSlot() const
    {
        for (const auto& [category, view] : _questListTr)
            view->Rows.HideAll();
    }

    static void QuestInfoSorting(const QuestView& view)
    {
        std::vector rows(view.Rows.begin(), view.Rows.end());
        // Compares the state first and then the code: a claimable quest 12 comes before an
        // unfinished quest 3, and equal states run by ascending code.
        std::ranges::sort(rows, {},
                          [](const QuestInfo* row) { return std::pair(row->GetCurrState(), row->GetQuestCode()); });
        // Moving each row to the end in sorted order leaves the siblings in that order.
        for (const QuestInfo* row : rows)
            row->GetNode().MoveToLastSibling();
    }

    void ChangeQuestTab(eQuestCategory category)
    {
        // Hides the old view before showing the new one, so choosing the current tab again still
        // leaves it visible.
        _questListTr.at(std::exchange(_curQuestTab, category))->GetNode().SetActive(false);
        _questListTr.at(category)->GetNode().SetActive(true);
    }

    // The step is claimed in memory first, since that gives the text to store; a failed write takes it back.
    void OnGetQuestReward(const GetQuestRewardMsg& msg)
    {
        QuestAdmin& quests = Models::Quests().QuestAdmin();
        const int code = msg.QuestCode;
        // The claim below is made in memory at once, so a second click on a reward already taken
        // stops here.
        if (!quests.GetMyQuestData(code).canGetReward)
            return;

        const auto onStored = [this](const QuestRewardPacket& packet) { OnRewardPaid(packet); };
        // Copies the whole quest data by value, and has to do so before GetChangeList alters it. A
        // copy made later would already hold the claim, and a failure could not undo it.
        const auto unclaim = [before = quests](const QuestRewardPacket&) {
            Models::Quests().QuestAdmin() = before;
            return FailureAlert{};
        };
        // This is the call that claims the step, and its text is what the backend stores.
        const std::string list = quests.GetChangeList(code);
        BackendManager::Instance()->GetQuestReward(QuestAdmin::CodeToCategory(code), list, quests.GetRewardCode(code),
                                                   quests.GetRewardCount(code),
                                                   BehindOverlay(*this, onStored, unclaim));
    }

    void OnRewardPaid(const QuestRewardPacket& packet)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Sell);
        UserDataModel& user = Models::User();
        user.SetWealth(eWealthID::Gold, packet.Gold, true);
        user.SetWealth(eWealthID::Diamond, packet.Dia, true);
        // A count of 0 means the reward brought no item.
        if (packet.RewardCount > 0)
            user.AddGeneralItem(Models::Items().CreateGeneralItem(packet.GeneralItemCode, packet.RewardCount));
        // The badge for quests as a whole goes out when no tab has a reward left. The tabs' own
        // badges are set in OnEnter.
        if (!Models::Quests().QuestAdmin().HasCanGetRewardQusest())
            RedDotManager::ChangeRedDot(eRedDotType::QuestUI, false);
        OnEnter();
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Toggle> _loginQuestTabTg{this, "_loginQuestTabTg"};
    Bound<Toggle> _dailyQuestTabTg{this, "_dailyQuestTabTg"};
    Bound<Toggle> _weeklyQuestTabTg{this, "_weeklyQuestTabTg"};
    Bound<Toggle> _achieveQuestTabTg{this, "_achieveQuestTabTg"};
    std::map<eQuestCategory, QuestView*> _questListTr;
    // The first switch hides this view, so the Login view is the one that should be visible at the
    // start.
    eQuestCategory _curQuestTab = eQuestCategory::Login;
};
VELK_COMPONENT(QuestPopup);
