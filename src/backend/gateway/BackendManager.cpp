/*
 * Owns the ranking and attendance admins, acts as the data models' gateway from OnInit to
 * OnRelease, and holds helpers that other gateway methods share: charging a purchase and building
 * equipment and characters. BackendInit has to create _bFunc before a draw from a known table, and
 * Load fills the admins that item and character creation read. The rows built here are only
 * returned, so storing them is up to the caller.
 */
#include "backend/BackendManager.h"

#include "backend/AttendanceAdmin.h"
#include "backend/gateway/BackendFunction.h"
#include "backend/ranking/RankingAdmin.h"
#include "data/DataModelManager.h"

namespace Velk::Mobile {

VELK_COMPONENT(BackendManager);

BackendManager::BackendManager()
    : _rankingAdmin(std::make_unique<Mobile::RankingAdmin>()),
      _attendanceAdmin(std::make_unique<Mobile::AttendanceAdmin>())
{}

BackendManager::~BackendManager() = default;

void BackendManager::OnInit() { DataModelManager::SetGateway(this); }

void BackendManager::OnRelease()
{
    // The admins go first and the gateway is withdrawn last, so the models still have it while the
    // admins release.
    _rankingAdmin->Release();
    _attendanceAdmin->Release();
    DataModelManager::SetGateway(nullptr);
}

void BackendManager::ForgetAccount()
{
    _rankingAdmin->ForgetAccount();
    // The same Release call as at shutdown, so the attendance admin must be usable again after it.
    _attendanceAdmin->Release();
}

void BackendManager::BackendInit(Completion<> completion)
{
    // State of the former account goes before the new BackendFunction replaces the old one.
    ForgetAccount();
    _bFunc = std::make_unique<BackendFunction>(std::move(completion));
}

void BackendManager::Load()
{
    // The flag is set before the loading starts, so a second call returns at once.
    if (std::exchange(_isTableLoadComplete, true))
        return;
    _characterAdmin.Load();
    _itemAdmin.Load();
    _optionAdmin.Load();
    _purchaseAdmin.Load();
    _rewardAdmin.Load();
    _rankingAdmin->LoadRankingRewardData();
}

std::string BackendManager::GetNowDateToString() { return Engine::LocalNow().ToText(); }
std::string BackendManager::GetFirstDateToString() { return Engine::LocalNow().AddMonths(-1).ToText(); }

bool BackendManager::CheckPurchaseID(UserDB& user, const PurchaseAdmin::ShopData& shop, int count)
{
    // Other purchase kinds take nothing from the two purses and pass.
    if (shop.PurchaseID != ePurchaseID::Gold && shop.PurchaseID != ePurchaseID::Diamond)
        return true;
    int& purse = shop.PurchaseID == ePurchaseID::Gold ? user.Gold : user.Diamond;
    // Widened before multiplying: 3 pieces at 1,000,000,000 cost 3,000,000,000, which a 32-bit int
    // can't hold.
    const std::int64_t cost = std::int64_t{count} * shop.Price;
    if (purse < cost)
        return false;
    purse -= static_cast<int>(cost);
    return true;
}

EquipItemDB BackendManager::CreateEquipItem(int itemCode, bool isWear) const
{
    EquipItemDB item = _itemAdmin.CreateEquipItem(itemCode, isWear);
    item.OptionCodeList = _optionAdmin.CreateOptionCodeList(itemCode);
    return item;
}

CharacterPacket BackendManager::CreateCharacter(int characterID) const
{
    CharacterPacket packet;
    CharacterDB& hero = packet.Character = CharacterAdmin::CreateCharacter(characterID);
    // Creates a worn piece and writes its GUID into the hero's slot; hero refers to
    // packet.Character, so both sides of the link end up in the packet.
    const auto wear = [this](int itemCode, std::string& slot) {
        EquipItemDB item = CreateEquipItem(itemCode, true);
        slot = item.GUID;
        return item;
    };
    const auto [weapon, helmet, body, shoes, gloves] = _characterAdmin.GetCharacterInitEquip(characterID);
    packet.Weapon = wear(weapon, hero.WeaponGUID);
    packet.Helmet = wear(helmet, hero.HelmetGUID);
    packet.Body = wear(body, hero.BodyGUID);
    packet.Shoes = wear(shoes, hero.ShoesGUID);
    packet.Gloves = wear(gloves, hero.GlovesGUID);
    return packet;
}

std::optional<std::vector<EquipItemDB>> BackendManager::DrawEquipItems(eProbabilityName table, int count) const
{
    const auto fileID = _probabilityIDs.find(table);
    std::vector<EquipItemDB> items;
    while (std::ssize(items) < count) {
        // An unknown table or a failed draw gives up the whole batch, including pieces already
        // made. With a count of 0 the loop is skipped and the list is empty, even for an unknown
        // table.
        const auto code = fileID == _probabilityIDs.end() ? std::nullopt : _bFunc->GetProbability(fileID->second);
        if (!code)
            return std::nullopt;
        items.push_back(CreateEquipItem(*code, false));
    }
    return items;
}

} // namespace Velk::Mobile
