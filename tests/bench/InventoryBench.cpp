#include "base/Install.h"
#include "bench/Benchmark.h"
#include "core/Message.h"
#include "data/Models.h"
#include "driver/Driver.h"
#include "lobby/Messages.h"

namespace Velk::Bench {
namespace {

using namespace Mobile;

// The first opening builds the cells, and later ones use them again. Each counts the frame that lays them out.
VELK_BENCHMARK("bag")
{
    Drive::Driver driver;
    driver.Include(Install::SourceFolder() / "tests/scenarios/steps/first-lobby.steps");
    Models::User().UserInventory().InventroySlotCount = Constants::MAX_SLOT_CNT;
    while (Models::User().GetInventoryCapacity() > 0) {
        const auto piece = std::make_shared<EquipItemData>(*Models::CurrentHero().WeaponData);
        piece->GUID = std::to_string(Models::User().GetInventoryCapacity());
        Models::User().AddEquipItem(piece);
    }

    const auto open = [&](eLobbyPanelType panel) {
        Message::Send(ClickBtnOpenLobbyPanelMsg{.LobbyPanelType = panel});
        driver.Step();
    };
    for (const char* name : {"bag of 100, first opening", "bag of 100, second opening"}) {
        Report(name, CpuMilliseconds([&] { open(eLobbyPanelType::Inventory); }), "ms", Goal::AtMost(33));
        open(eLobbyPanelType::Main);
    }
}

} // namespace
} // namespace Velk::Bench
