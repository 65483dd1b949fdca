#pragma once

#include "engine/render/MeshVisual.h"
#include "engine/render/Pose.h"

namespace Velk {

// Shows a model file and holds its pose. It draws every part for which no ModelPart under it stands.
class Model final : public MeshVisual {
public:
    const ModelData& Data() const { return *_data; }
    Pose& GetPose() { return *_pose; }

    std::vector<Piece> Pieces() override;
    bool IsStill() const override { return _data->Clips.empty(); }
    bool MayBeSeen(const View& view) const override;

private:
    friend class ModelPart;

    struct PartState {
        bool IsHandedOver = false;
        unsigned PoseRevision = 0;
        std::vector<std::shared_ptr<Mesh>> Posed;
    };

    void Configure(Fields& fields) override;
    void AddPieces(std::size_t index, std::vector<Piece>& pieces);
    void SkinPart(std::size_t index);

    std::shared_ptr<const ModelData> _data;
    std::optional<Pose> _pose;
    std::vector<PartState> _parts;
    Bounds _reach;
};

// One named mesh of the model above it, with a material, a layer and a switch of its own.
class ModelPart final : public MeshVisual {
public:
    std::vector<Piece> Pieces() override;
    bool IsStill() const override { return !_model || _model->IsStill(); }

private:
    void Configure(Fields& fields) override;
    bool MayBeSeen(const View& view) const override { return _model && _model->MayBeSeen(view); }

    Ref<Model> _model;
    std::size_t _part = 0;
};

// Keeps its node on a joint of the model above it. That happens only when the model is drawn, so game rules that read
// the node's pose call Follow first.
class Attachment final : public Visual {
public:
    void Follow();

    void Arrange(const View& view) override;

private:
    void Configure(Fields& fields) override;

    Ref<Model> _model;
    std::size_t _joint = 0;
};

} // namespace Velk
