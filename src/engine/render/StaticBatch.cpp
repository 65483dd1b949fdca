/*
 * Replaces many small meshes by a few merged ones, sorted by ground square and kind of material.
 * The first Arrange runs Merge, which asks CanMerge about each visual below the node, lets
 * Distribute copy its triangles into drafts and turns the drafts into squares. Collect then offers
 * the squares that the view sees. Merged vertices are kept in the node's own space, so the batch
 * still follows its node.
 */
#include "engine/render/MeshVisual.h"
#include "engine/render/Motion.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {

// When it is first drawn, merges the solid, still meshes under its node into a few large ones and switches their own
// visuals off. The ground plan is cut into squares, so that cameras can still leave out what they do not see.
class StaticBatch final : public Visual {
public:
    void Arrange(const View&) override
    {
        if (!std::exchange(_isMerged, true))
            Merge();
    }

    void Collect(const View& view, DrawList& list) override
    {
        const Mat4& world = GetNode().WorldMatrix();
        // The items point into _squares, which does not change after the merge. Look appears twice
        // because the colours of the merged meshes are already in their vertices.
        for (const Square& square : _squares) {
            const Bounds bounds = square.Triangles->GetBounds().Transformed(world);
            if (view.Sees(bounds))
                list.Add({square.Triangles.get(), &square.Look, &square.Look, world, view.DepthOf(bounds.Center())});
        }
    }

private:
    struct Square {
        Material Look;
        std::shared_ptr<Mesh> Triangles;
    };

    struct Draft {
        IVec2 Place;
        Material Look;
        std::vector<Vertex> Vertices;
        std::vector<std::uint32_t> Indices;
    };

    void Configure(Fields& fields) override { fields.Read("square", _squareSize); }

    // A merged mesh has one material, so pieces with a picture, a lightmap or blending stay out.
    // One such piece keeps out the whole visual, because visuals are switched off as a whole.
    bool CanMerge(MeshVisual& visual) const
    {
        const auto isPlain = [&](const MeshVisual::Piece& piece) {
            const DrawItem item = visual.ItemFor(piece);
            return item.Kind->Blend == eBlend::Opaque && !item.Kind->Picture && item.Lightmap < 0;
        };
        return visual.IsWorking() && visual.IsStill() && !visual.GetNode().FindInParents<Motion>() &&
               std::ranges::all_of(visual.Pieces(), isPlain);
    }

    void Merge()
    {
        std::vector<Draft> drafts;
        // Cancels the world matrix that Collect applies again, so the node's matrix must be
        // invertible.
        const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
        for (MeshVisual* visual : GetNode().FindAllInTree<MeshVisual>()) {
            if (!CanMerge(*visual))
                continue;
            for (const MeshVisual::Piece& piece : visual->Pieces())
                Distribute(visual->ItemFor(piece), toLocal * piece.Matrix, drafts);
            // Its triangles are in the drafts now and would otherwise be drawn twice.
            visual->SetEnabled(false);
        }
        for (Draft& draft : drafts)
            _squares.push_back(
                {draft.Look, std::make_shared<Mesh>(std::move(draft.Vertices), std::move(draft.Indices))});
    }

    // Returns an index and not a reference, since adding a draft may move the others in memory.
    static std::size_t DraftFor(IVec2 place, const Material& kind, std::vector<Draft>& drafts)
    {
        const auto found = std::ranges::find_if(
            drafts, [&](const Draft& draft) { return draft.Place == place && draft.Look.IsSameKind(kind); });
        if (found != drafts.end())
            return found - drafts.begin();
        // Takes over just these two properties; MainColor stays at its default, as Distribute
        // multiplies it into the vertices.
        drafts.push_back({place, {.Shading = kind.Shading, .IsTwoSided = kind.IsTwoSided}});
        return drafts.size() - 1;
    }

    void Distribute(const DrawItem& item, const Mat4& matrix, std::vector<Draft>& drafts) const
    {
        const glm::mat3 turn = NormalMatrix(matrix);
        std::vector<Vertex> placed(item.Triangles->Vertices().begin(), item.Triangles->Vertices().end());
        for (Vertex& vertex : placed) {
            vertex.Position = matrix * Vec4(vertex.Position, 1);
            vertex.Normal = Normalized(turn * vertex.Normal);
            vertex.Color = Pixel::From(vertex.Color.ToVec4() * item.Values->MainColor.ToVec4());
        }

        // Where a vertex was last copied to, so that neighbouring triangles go on sharing it.
        struct Copy {
            // Wraps to the largest value, which matches no draft, so a vertex is copied the first
            // time it is met.
            std::size_t Draft = -1;
            std::uint32_t Index = 0;
        };
        std::vector<Copy> copies(placed.size());
        // A mirroring matrix, such as a scale of -1 along x, turns triangles inside out; swapping
        // two corners turns them back.
        const bool isMirrored = glm::determinant(matrix) < 0;
        const std::span indices = item.Triangles->Indices();
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            std::array corners{indices[first], indices[first + 1], indices[first + 2]};
            if (isMirrored)
                std::swap(corners[1], corners[2]);
            const Vec3 center =
                (placed[corners[0]].Position + placed[corners[1]].Position + placed[corners[2]].Position) / 3.0f;
            // The centre picks one square for the whole triangle, which may stick out over the
            // edge. With squares of 8, a centre at x = -3, z = 10 goes to (-1, 1). Rounding
            // towards zero instead would put x = -3 and x = 3 in the same column.
            const std::size_t target = DraftFor(glm::floor(Vec2(center.x, center.z) / _squareSize), *item.Kind, drafts);
            Draft& draft = drafts[target];
            for (const std::uint32_t corner : corners) {
                // Only the latest copy is remembered, so a vertex whose triangles alternate
                // between two drafts is copied again at each change. The indices stay right, at
                // the cost of some extra vertices.
                if (copies[corner].Draft != target) {
                    copies[corner] = {target, static_cast<std::uint32_t>(draft.Vertices.size())};
                    draft.Vertices.push_back(placed[corner]);
                }
                draft.Indices.push_back(copies[corner].Index);
            }
        }
    }

    float _squareSize = 8;
    bool _isMerged = false;
    std::vector<Square> _squares;
};
VELK_COMPONENT(StaticBatch);

} // namespace Velk
