/*
 * Loads arena templates into a navigation surface, bakes it and checks that spawners and walkable
 * ground fit together. EveryArena lists the templates with their expected player and team counts,
 * and the parameterised test runs once for each entry. Load has to come first, because it sets the
 * tree that is then searched for spawners.
 */
#include "engine/navigation/NavSurface.h"
#include "match/map/Spawner.h"
#include "support/EngineTest.h"

namespace {

struct Arena {
    std::string Path;
    int Players;
    int Teams;
    // ID expected of the first player spawner: 1 in the survival arenas, 0 in the others.
    int FirstId = 0;
};

void PrintTo(const Arena& arena, std::ostream* out) { *out << arena.Path; }

// Gives ten arenas for each of three themes, 30 in all. Teams counts teams, not members, so 12
// players in 6 teams play in pairs.
std::vector<Arena> EveryArena()
{
    std::vector<Arena> arenas;
    for (const std::string_view theme : {"Dungeon", "Ice", "Jungle"}) {
        for (int number = 1; number <= 4; ++number)
            arenas.push_back({fmt::format("Map/{0}/{0}_{1}", theme, number), 12, 12});
        for (int number = 1; number <= 2; ++number) {
            arenas.push_back({fmt::format("Map/Team/{}_Team_2_{}", theme, number), 12, 6});
            arenas.push_back({fmt::format("Map/Team/{}_Team_3_{}", theme, number), 12, 4});
        }
        arenas.push_back({fmt::format("Map/Team/{}_Team_5_1", theme), 10, 2});
        arenas.push_back({fmt::format("Map/Survival/{}_1", theme), 8, 8, 1});
    }
    return arenas;
}

class MapTest : public EngineTest {
protected:
    const NavMesh& Load(std::string_view path)
    {
        _root = &Build(fmt::format(R"(<NavSurface><Node template="{}"/></NavSurface>)", path));
        EXPECT_TRUE(_root->Get<NavSurface>().Bake());
        return *_root->Get<NavSurface>().Mesh();
    }

    static void ExpectOpenCentre(const NavMesh& mesh, float radius)
    {
        // Covers 36 directions; a radius of 3 tests points 1.5 and 3 from the origin.
        for (float yaw = 0; yaw < 360; yaw += 10) {
            for (const float distance : {radius / 2, radius})
                EXPECT_TRUE(mesh.Connects({}, FromYaw(yaw) * Axis::Forward * distance)) << yaw << " degrees";
        }
    }

    Node* _root = nullptr;
};

class ArenaTest : public MapTest, public testing::WithParamInterface<Arena> {};

TEST_P(ArenaTest, IsNumberedByTeamAndWalkableThroughout)
{
    const Arena& arena = GetParam();
    const NavMesh& mesh = Load(arena.Path);
    const auto points = _root->FindAllInTree<Spawner>();
    ExpectOpenCentre(mesh, 3);

    std::map<eTileSpawnType, int> counts;
    std::vector<Vec3> players;
    for (const Spawner* point : points) {
        const bool isPlayer = point->SpawnType() == eTileSpawnType::Player;
        // IDs must run without gaps in the order the search returns the spawners, counted
        // separately for each type.
        EXPECT_EQ(point->ID, (isPlayer ? arena.FirstId : 1) + counts[point->SpawnType()]++);
        EXPECT_LT(glm::length(point->Pos()), 40);
        if (isPlayer)
            players.push_back(point->Pos());
    }
    // A wrong count ends the test here, since the loops below index players up to arena.Players.
    ASSERT_EQ(std::ssize(players), arena.Players);

    for (int id = 0; id < arena.Players; ++id) {
        EXPECT_TRUE(mesh.NearestPoint(players[id], 0.2f)) << "player " << id << " starts in an obstacle";
        EXPECT_TRUE(mesh.Connects(players[id], {}));
        for (const Spawner* point : points)
            EXPECT_TRUE(mesh.Connects(players[id], point->Pos())) << point->Pos().x << ", " << point->Pos().z;
        for (int other = 0; other < id; ++other) {
            const float distance = glm::distance(players[id], players[other]);
            // Teams are dealt in turn: with 6 teams, players 1 and 7 both give 1 and must start
            // between 1 and 3 apart. With 12 teams no two of the 12 players match, so every pair
            // must be more than 8 apart.
            if (id % arena.Teams == other % arena.Teams)
                EXPECT_THAT(distance, testing::AllOf(testing::Gt(1), testing::Lt(3)));
            else
                EXPECT_GT(distance, 8) << "players " << other << " and " << id << " start within reach";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, ArenaTest, testing::ValuesIn(EveryArena()));

TEST_F(MapTest, TheTrainingYardLeavesRoomForEveryLesson) { ExpectOpenCentre(Load("Map/Tutorial/Tutorial_1"), 8.5f); }

} // namespace
