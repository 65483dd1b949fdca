/*
 * Dresses the chest cut-scene and lays out what comes out of it. Init picks the chest's pictures,
 * and ShowContents turns coins, gems and draws into one list, best first, and deals it out to a
 * fixed set of loot pieces. Place works out where each piece stands in the fan. Enter and Exit
 * wrap the chest's sound around the base class's own steps.
 */
#include "lobby/cutscenes/BoxDirection.h"

#include "core/atlas/AtlasManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <numeric>

VELK_COMPONENT(LootPiece);
VELK_COMPONENT(BoxDirection);

using namespace Velk::Mobile;

void LootPiece::Show(SpritePtr icon, SpritePtr frame, Color glow, int count)
{
    _iconImg->SetSprite(std::move(icon));
    // The frame has to be tested before the next line moves it away, as a moved-from pointer could
    // no longer tell whether there was a frame.
    _frameImg->SetActive(frame != nullptr);
    _frameImg->SetSprite(std::move(frame));
    _glowImg->SetColor(glow);
    // A count of zero hides the number, which is how ranked pieces are shown.
    _cntTxt->GetNode().SetActive(count > 0);
    if (count > 0)
        _cntTxt->SetText(Format("x {0}", Util::GetIntToThousandOperatorString(count)));
    SetActive(true);
}

void BoxDirection::Configure(Fields& fields)
{
    DirectionView::Configure(fields);
    // Needs at least one colour. A rank beyond the end takes the last one, so with four colours
    // rank 6 uses index 3; with an empty list the lookup in ShowContents would throw.
    _rankColors = fields.Require<std::vector<Color>>("rankColors");
    _plainGlow = fields.Require<Color>("plainGlow");
    _fanRow = fields.Require<int>("fanRow");
    _fanStep = fields.Require<Vec2>("fanStep");
    _fanBend = fields.Require<float>("fanBend");
    _fanTilt = fields.Require<float>("fanTilt");
    _bestScale = fields.Require<float>("bestScale");
    _backScale = fields.Require<float>("backScale");
}

void BoxDirection::Init(int itemCode, Action onComplete)
{
    // One base name leads to all three pictures: the closed chest as it is, the others with _lid
    // and _open added.
    const std::string picture = "direction_" + Models::Items().ItemCodeToName(itemCode);
    _boxImg->SetSprite(AtlasManager::GetSprite(eAtlasID::DirectionTexture, picture));
    _lidImg->SetSprite(AtlasManager::GetSprite(eAtlasID::DirectionTexture, picture + "_lid"));
    _openImg->SetSprite(AtlasManager::GetSprite(eAtlasID::DirectionTexture, picture + "_open"));
    DirectionView::Init(std::move(onComplete));
}

void BoxDirection::ShowContents(const std::vector<BoxDrawData>& draws, int gold, int dia)
{
    struct Shown {
        SpritePtr Icon;
        int Rank = -1; // none for coins, gems and stacks
        int Count = 0;
    };
    std::vector<Shown> shown;
    if (gold > 0)
        shown.push_back({AtlasManager::GetSprite(eAtlasID::Items, "item_icon_gold"), -1, gold});
    if (dia > 0)
        shown.push_back({AtlasManager::GetSprite(eAtlasID::Items, "item_icon_dia"), -1, dia});
    for (const BoxDrawData& draw : draws) {
        const SpritePtr icon = AtlasManager::GetSprite(eAtlasID::Items, Models::Items().ItemCodeToIcon(draw.ItemCode));
        if (ItemDataModel::ItemCodeToCategory(draw.ItemCode) == eItemCategory::General)
            shown.push_back({icon, -1, draw.Cnt});
        else
            shown.push_back({icon, ToInt(ItemDataModel::ItemCodeToRank(draw.ItemCode)), 0});
    }
    // Rank -1 sends coins, gems and stacks behind every ranked piece, and the stable sort keeps
    // equals in the order they were added. When there are more entries than pieces, it is
    // therefore the tail of this order that is left out.
    std::ranges::stable_sort(shown, std::greater{}, &Shown::Rank);

    const int count = int(std::min(shown.size(), _lootPieces.size()));
    // With a row of 5, five pieces stay in one row, while seven split into 4 in front and 3
    // behind; an odd one goes to the front.
    const int front = count <= _fanRow ? count : (count + 1) / 2;
    for (int index = 0; index < int(_lootPieces.size()); ++index) {
        LootPiece& piece = *_lootPieces[index];
        // Pieces left over are hidden explicitly, since an earlier chest may have shown them.
        if (index >= count) {
            piece.SetActive(false);
            continue;
        }
        const Shown& each = shown[index];
        if (each.Rank < 0) {
            piece.Show(each.Icon, nullptr, _plainGlow, each.Count);
        } else {
            const std::string_view rank = EnumName(eItemRank(each.Rank));
            piece.Show(each.Icon, AtlasManager::GetSprite(eAtlasID::UIs, fmt::format("ItemFrame_{}", rank)),
                       _rankColors.at(std::min<std::size_t>(each.Rank, _rankColors.size() - 1)), 0);
        }
        const bool isFront = index < front;
        // Places are counted anew in the second row: with 4 in front, index 5 becomes place 1 of
        // the back row.
        Place(piece, isFront ? index : index - front, isFront ? front : count - front, isFront ? 0 : 1, count > front);
        // Only a ranked piece can be the best find; stacks, coins and gems stand alike.
        const bool isBest = index == 0 && each.Rank >= 0;
        piece.GetNode().SetLocalScale(Vec3(isBest ? _bestScale : isFront ? 1 : _backScale));
    }
}

// The n-th best of a row takes the n-th place counted out from the middle, so a row is even on both sides. One row
// stands on the fan's middle; of two, the first stands half a row above it and the second half a row below.
void BoxDirection::Place(LootPiece& piece, int rank, int columns, int row, bool isTwoRows) const
{
    std::vector<int> places(columns);
    std::iota(places.begin(), places.end(), 0);
    const float middle = float(columns - 1) / 2;
    // For five columns the middle is 2 and the order is 2, 1, 3, 0, 4; for four it is 1.5 and the
    // order is 1, 2, 0, 3. On a tie the left place comes first, because the sort is stable.
    std::ranges::stable_sort(places, {}, [&](int place) { return std::abs(float(place) - middle); });
    const float across = float(places[rank]) - middle;

    Node& node = piece.GetNode();
    const float lift = isTwoRows ? 0.5f - float(row) : 0;
    // The bend grows with the square of the distance, so a piece two places out drops four times
    // as far as its neighbour one place out.
    node.SetLocalPosition({across * _fanStep.x, lift * _fanStep.y - _fanBend * across * across, 0});
    // The sign is turned so that, with a positive tilt, pieces lean outwards: at a tilt of 10, two
    // places to the right gives -20 degrees, which is clockwise.
    node.SetLocalRotation(glm::angleAxis(glm::radians(-across * _fanTilt), Vec3(0, 0, 1)));
}

void BoxDirection::Enter()
{
    SoundManager::PlaySound2D(eSoundName::Effect_Box);
    DirectionView::Enter();
}

void BoxDirection::Exit()
{
    // Stops the sound here as well, in case the scene is left before it has played out.
    SoundManager::StopSoundFX(eSoundName::Effect_Box);
    DirectionView::Exit();
}
