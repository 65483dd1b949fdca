#pragma once

#include "backend/AttendanceAdmin.h"
#include "backend/gateway/BackendFunction.h"
#include "backend/ranking/RankingAdmin.h"
#include "data/Models.h"
#include "data/rewards/BattlepassDataModel.h"
#include "online/Services.h"
#include "server/Backend.h"
#include "support/GameDataTest.h"

namespace Velk::Mobile {

// The gateway on the embedded services, without screens. Call SignIn for an empty account, or MakeAccount for a
// player who has a hero. Whatever stores something for the test also brings the models up to date.
class BackendTest : public GameDataTest {
protected:
    template <class Packet>
    static Packet PacketOf(Completion<Packet>);

    static BackendManager& Gateway() { return *BackendManager::Instance(); }
    static Online::BackendClient& Client() { return BackendFunction::Client(); }

    // Starts something that takes a completion and gives the packet, which must come exactly once.
    template <class Packet = BackendPacket>
    Packet Await(const auto& start)
    {
        const auto packets = std::make_shared<std::vector<Packet>>();
        start(Completion<Packet>([packets](const Packet& packet) { packets->push_back(packet); }));
        RunUntil([&] { return !packets->empty(); });
        Step();
        if (packets->size() != 1)
            Fatal("The completion ran {} times", packets->size());
        return packets->front();
    }

    // Await for an operation of the gateway: Ask(&BackendManager::AddInventorySlot, 2).TotalSlotCount
    template <class... Parameters>
    auto Ask(void (BackendManager::*operation)(Parameters...), const auto&... arguments)
    {
        using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
        return Await<decltype(PacketOf(Last()))>([&](Last done) { (Gateway().*operation)(arguments..., done); });
    }

    template <class Packet>
    static Packet Succeeded(Packet packet)
    {
        if (!packet.IsSuccess())
            Fatal("The operation failed: {}", packet.StatusCode);
        return packet;
    }

    // As the device's guest, up to where the player's rows would be read.
    void Connect()
    {
        if (!BackendManager::Instance()) {
            LoadModels();
            Node::Create("BackendManager").Add<BackendManager>();
        }
        Succeeded(Ask(&BackendManager::BackendInit));
        EXPECT_TRUE(Client().SignInAsGuest());
        Succeeded(Ask(&BackendManager::GetAllChartAndSave));
        Gateway().Load();
        Succeeded(Ask(&BackendManager::LoadProbabilityList));
    }

    void SignIn()
    {
        Connect();
        ReloadPlayer();
        DataModelManager::LoadAsyncDataModel<BattlepassDataModel>([] {});
        RunUntil(DataModelManager::IsExistDataModel<BattlepassDataModel>);
        EXPECT_TRUE(Gateway().LoadQuestDB());
        Succeeded(Gateway().LoadRewardTimeDB());
        Gateway().RankingAdmin().LoadRankingUUID();
    }

    void MakeAccount(int gold = 0, int diamonds = 0)
    {
        SignIn();
        Succeeded(Ask(&BackendManager::TutorialSelectCharacter, eCharacterID::Rurur));
        Store<UserDB>({{"Gold", gold}, {"Diamond", diamonds}});
    }

    void ReloadPlayer()
    {
        DataModelManager::UnloadDataModel<UserDataModel>();
        DataModelManager::LoadAsyncDataModel<UserDataModel>([] {});
        RunUntil(DataModelManager::IsExistDataModel<UserDataModel>);
        User().InitUserData(Succeeded(Ask(&BackendManager::LoadUserDB)).UserDB);
        for (const CharacterPacket& hero : Succeeded(Dress(StoredRows<CharacterDB>())).ArrCharacterPacket)
            User().AddCharacter(hero.Character.GUID, Model<CharacterDataModel>().CreateCharacter(hero));
        for (const EquipItemDB& item : StoredRows<EquipItemDB>({{"IsWear", false}}))
            User().AddEquipItem(Models::Items().CreateEquipItem(item));
        for (const GeneralItemDB& stack : StoredRows<GeneralItemDB>())
            User().AddGeneralItem(Models::Items().CreateGeneralItem(stack));
    }

    LoadCharacterPacket Dress(const std::vector<CharacterDB>& heroes)
    {
        return Await<LoadCharacterPacket>(
            [&](auto done) { Gateway().StartRoutine(Gateway().LoadCharacterEquipItemDBProcess(heroes, done)); });
    }

    // Sets those columns in all of the player's rows of the table.
    template <class Row>
    void Store(Json columns)
    {
        EXPECT_TRUE(Client().Call(Protocol::UpdateRows{TableOf<Row>(), OnlyRow(), std::move(columns)}));
        ReloadPlayer();
    }

    void StoreItems(const std::map<int, int>& countByCode)
    {
        Transaction transaction;
        for (const auto& [itemCode, count] : countByCode)
            transaction.AddGeneralItemCount(itemCode, count);
        EXPECT_TRUE(BackendFunction::TransactionWrite(transaction));
        ReloadPlayer();
    }

    EquipItemPtr StoreEquip(int itemCode, int reinforceCount = 0)
    {
        EquipItemDB row = Gateway().CreateEquipItem(itemCode, false);
        row.ReinforceCount = reinforceCount;
        EXPECT_TRUE(Client().Call(Protocol::InsertRow{TableOf<EquipItemDB>(), row.ToParam()}));
        const EquipItemPtr item = Models::Items().CreateEquipItem(row);
        User().AddEquipItem(item);
        return item;
    }

    static void SendMail(const Server::Letter& letter)
    {
        for (const Protocol::eProject name : Protocol::AllProjects) {
            Server::Project& project = Engine::Get<Online::Services>().EmbeddedBackend().Open(name);
            Server::Transaction transaction(project.Store);
            for (const Server::AccountId account : project.Accounts.All())
                project.Mail.Send(account, letter, Engine::UtcNow());
            transaction.Commit();
        }
    }

    template <class Row>
    static std::vector<Row> StoredRows(Json where = OnlyRow())
    {
        return *BackendFunction::GetRowsFromDB<Row>(std::move(where));
    }

    template <class Row>
    static Row Stored(Json where = OnlyRow())
    {
        return StoredRows<Row>(std::move(where)).at(0);
    }

    // Nothing when the player has no row for the item.
    static std::optional<int> StoredCount(int itemCode)
    {
        const std::vector<GeneralItemDB> stacks = StoredRows<GeneralItemDB>(ByItemCode(itemCode));
        EXPECT_LE(stacks.size(), 1u) << "Item " << itemCode << " has several rows";
        return stacks.empty() ? std::nullopt : std::optional(stacks.front().Count);
    }

    // All that the service keeps for the player, to compare before and after.
    static Json StoredState()
    {
        Json state;
        for (const eDBName name : EnumValues<eDBName>()) {
            const std::string table(EnumName(name));
            state[table] = Client().Call(Protocol::ReadRows{.Table = table, .Limit = Protocol::MaxRowsPerRead})->Rows;
        }
        state["Mail"] = Gateway().GetPostList().size();
        return state;
    }
};

} // namespace Velk::Mobile
