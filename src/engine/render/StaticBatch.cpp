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
        for (const Square& square : _squares) {
            const Bounds bounds = square.triangles->GetBounds().Transformed(world);
            if (view.Sees(bounds))
                list.Add({square.triangles.get(), &square.look, &square.look, world, view.DepthOf(bounds.Center())});
        }
    }

private:
    struct Square {
        Material look;
        std::shared_ptr<Mesh> triangles;
    };

    struct Draft {
        IVec2 place;
        Material look;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void Configure(Fields& fields) override { fields.Read("square", _squareSize); }

    bool CanMerge(MeshVisual& visual) const
    {
        const auto isPlain = [&](const MeshVisual::Piece& piece) {
            const DrawItem item = visual.ItemFor(piece);
            return item.kind->blend == eBlend::Opaque && !item.kind->picture && item.lightmap < 0;
        };
        return visual.IsWorking() && visual.IsStill() && !visual.GetNode().FindInParents<Motion>() &&
               std::ranges::all_of(visual.Pieces(), isPlain);
    }

    void Merge()
    {
        std::vector<Draft> drafts;
        const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
        for (MeshVisual* visual : GetNode().FindAllInTree<MeshVisual>()) {
            if (!CanMerge(*visual))
                continue;
            for (const MeshVisual::Piece& piece : visual->Pieces())
                Distribute(visual->ItemFor(piece), toLocal * piece.matrix, drafts);
            visual->SetEnabled(false);
        }
        for (Draft& draft : drafts)
            _squares.push_back({draft.look, std::make_shared<Mesh>(std::move(draft.vertices), std::move(draft.indices))});
    }

    static std::size_t DraftFor(IVec2 place, const Material& kind, std::vector<Draft>& drafts)
    {
        const auto found = std::ranges::find_if(
            drafts, [&](const Draft& draft) { return draft.place == place && draft.look.IsSameKind(kind); });
        if (found != drafts.end())
            return found - drafts.begin();
        drafts.push_back({place, {.shading = kind.shading, .isTwoSided = kind.isTwoSided}});
        return drafts.size() - 1;
    }

    void Distribute(const DrawItem& item, const Mat4& matrix, std::vector<Draft>& drafts) const
    {
        const glm::mat3 turn = NormalMatrix(matrix);
        std::vector<Vertex> placed(item.triangles->Vertices().begin(), item.triangles->Vertices().end());
        for (Vertex& vertex : placed) {
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = Normalized(turn * vertex.normal);
            vertex.color = Pixel::From(vertex.color.ToVec4() * item.values->mainColor.ToVec4());
        }

        // Where a vertex was last copied to, so that neighbouring triangles go on sharing it.
        struct Copy {
            std::size_t draft = -1;
            std::uint32_t index = 0;
        };
        std::vector<Copy> copies(placed.size());
        const bool isMirrored = glm::determinant(matrix) < 0;
        const std::span indices = item.triangles->Indices();
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            std::array corners{indices[first], indices[first + 1], indices[first + 2]};
            if (isMirrored)
                std::swap(corners[1], corners[2]);
            const Vec3 center = (placed[corners[0]].position + placed[corners[1]].position + placed[corners[2]].position) / 3.0f;
            const std::size_t target = DraftFor(glm::floor(Vec2(center.x, center.z) / _squareSize), *item.kind, drafts);
            Draft& draft = drafts[target];
            for (const std::uint32_t corner : corners) {
                if (copies[corner].draft != target) {
                    copies[corner] = {target, static_cast<std::uint32_t>(draft.vertices.size())};
                    draft.vertices.push_back(placed[corner]);
                }
                draft.indices.push_back(copies[corner].index);
            }
        }
    }

    float _squareSize = 8;
    bool _isMerged = false;
    std::vector<Square> _squares;
};
VELK_COMPONENT(StaticBatch);

}
