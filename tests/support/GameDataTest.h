#pragma once

#include "base/Csv.h"
#include "core/Config.h"
#include "core/Subscriptions.h"
#include "data/DataGateway.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/items/ItemDataModel.h"
#include "data/player/UserDataModel.h"
#include "data/quests/QuestDataModel.h"
#include "data/rows/BackendPacket.h"
#include "data/rules/CharacterAdmin.h"
#include "data/rules/ItemAdmin.h"
#include "data/rules/RewardAdmin.h"
#include "support/EngineTest.h"

namespace Velk::Mobile {

// Keeps every record of one class that is sent while it lives.
template <class T>
class Inbox {
public:
    Inbox() { _subscriptions.Add(this, &Inbox::OnRecord); }

    std::vector<T> Records;

private:
    void OnRecord(const T& record) { Records.push_back(record); }

    Subscriptions _subscriptions;
};

// A gateway without a backend: it has the shipped reward chart and remembers the saved quest lists.
class OfflineGateway final : public DataGateway {
public:
    void UpdateQuestDB(const std::string& login, const std::string& daily, const std::string& weekly,
                       const std::string& achieve) override
    {
        SavedQuests.push_back({login, daily, weekly, achieve});
    }

    Mobile::RewardAdmin& RewardAdmin() override { return _rewards; }

    void Load()
    {
        const Csv chart = *Csv::Load(Install::AssetFolder() / "Server/Charts/RewardCodeTable.csv");
        Json rows = Json::array();
        for (const CsvRow& row : chart.Rows)
            rows.push_back(
                {{"rewardcode", chart.Cell(row, "rewardcode")}, {"referencecode", chart.Cell(row, "referencecode")}});
        _rewards.Load();
        _rewards.SetRewardData(rows).Require();
    }

    std::vector<std::array<std::string, 4>> SavedQuests;

private:
    Mobile::RewardAdmin _rewards;
};

// The data models over the shipped tables. Call LoadModels, or MakePlayer for a signed-in player as well.
class GameDataTest : public EngineTest {
protected:
    // Stands rows of the test's own, without a header, in for a shipped table: their fields are in the order of the
    // table's declared columns. Call it before loading.
    template <class Table>
    static void UseTable(std::string_view rows)
    {
        auto table = std::make_unique<Table>();
        std::string header;
        for (const EnumTable::Member& column : table->Columns().Members())
            header += fmt::format("{}{}", header.empty() ? "" : ",", column.Name);
        TableShelf::Add(ShortTypeName<Table>(), std::move(table), "test.csv", fmt::format("{}\n{}", header, rows));
    }

    void LoadModels(eLanguage language = eLanguage::English)
    {
        Config::Get().CurrLanguage = language;
        Node::Create("DataModelManager").Add<DataModelManager>();
        DataModelManager::LoadAsyncRegistDataModel({});
        DataModelManager::SetGateway(&_gateway);
        _gateway.Load();
        _items.Load();
        _characters.Load();
    }

    // An account on its first day, with that hero in the starter kit.
    CharacterInfoPtr MakePlayer(eCharacterID heroID = eCharacterID::Rurur)
    {
        if (!DataModelManager::IsInit())
            LoadModels();
        const CharacterInfoPtr hero = MakeHero(heroID);
        User().InitUserData({
            .PlayerName = "Tester",
            .CurrCharacterGUID = hero->GUID,
            .ClearTutorialChapter = 10,
            .CharacterSkinCodeList = "10000,20000,30000,40000,50000,",
        });
        User().AddCharacter(hero->GUID, hero);
        Quests().LoadProgress(nullptr);
        return hero;
    }

    CharacterInfoPtr MakeHero(eCharacterID heroID, int level = 1) const
    {
        const std::array<int, 5> kit = _characters.GetCharacterInitEquip(ToInt(heroID));
        CharacterPacket packet{
            .Character = CharacterAdmin::CreateCharacter(ToInt(heroID)),
            .Weapon = _items.CreateEquipItem(kit[0], true),
            .Helmet = _items.CreateEquipItem(kit[1], true),
            .Body = _items.CreateEquipItem(kit[2], true),
            .Shoes = _items.CreateEquipItem(kit[3], true),
            .Gloves = _items.CreateEquipItem(kit[4], true),
        };
        packet.Character.Level = level;
        return Model<CharacterDataModel>().CreateCharacter(packet);
    }

    EquipItemPtr MakeEquip(int itemCode, int reinforceCount = 0, std::string options = {}) const
    {
        EquipItemDB row = _items.CreateEquipItem(itemCode, false);
        row.ReinforceCount = reinforceCount;
        row.OptionCodeList = std::move(options);
        return Model<ItemDataModel>().CreateEquipItem(row);
    }

    static void GiveItems(int itemCode, int count)
    {
        User().AddGeneralItem(Model<ItemDataModel>().CreateGeneralItem(itemCode, count));
    }

    template <class T>
    static T& Model()
    {
        return DataModelManager::Require<T>();
    }

    static UserDataModel& User() { return Model<UserDataModel>(); }
    static QuestAdmin& Quests() { return Model<QuestDataModel>().QuestAdmin(); }

    OfflineGateway _gateway;
    ItemAdmin _items;
    CharacterAdmin _characters;
};

} // namespace Velk::Mobile
