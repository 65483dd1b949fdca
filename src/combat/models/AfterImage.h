#pragma once

#include "engine/render/MeshVisual.h"
#include "engine/render/Ramp.h"
#include "engine/scene/Node.h"

#include <deque>

namespace Velk::Mobile {

class AfterImageBase;

// What a trail and its images share.
struct AfterImageData {
    float duration = 1;
    std::string shaderColorName = "_Color";
    std::string shaderAlphaName = "_Alpha";
    std::shared_ptr<Material> Mat;
};

// One image of a trail: a copy of each target under it. It fades in ten steps, and then waits with its controller to
// be used again.
class AfterImageFaderBase : public Component {
public:
    virtual void Setup(std::span<const Ref<MeshVisual>> targets, const AfterImageData& data,
                       AfterImageBase& controller);
    virtual void CreateChildImages() = 0;
    virtual void WakeUp(Color color);

protected:
    Snapshot& CreateChildImage();
    // What is not drawn, such as an enemy out of sight, leaves no trace.
    void HideCopiesOfHidden(std::span<const Ref<MeshVisual>> targets);

    Ref<AfterImageBase> Controller;
    std::vector<Ref<Node>> TargetTransformList;
    std::vector<Ref<Node>> ChildrenTransformList;
    std::vector<Ref<Snapshot>> ChildrenRendererList;
    AfterImageData Data;
    float CurrentAlpha = 0;
    float CurrentElapsedTime = 0;

private:
    static constexpr float FadeStep = 0.1f;

    void OnFrame() override;
    void SetAlpha(float alpha);
};

// The copies take the rigid meshes once, and are only moved to where the targets stand.
class MeshAfterImageFader final : public AfterImageFaderBase {
public:
    void Setup(std::span<const Ref<MeshVisual>> targets, const AfterImageData& data,
               AfterImageBase& controller) override;
    void CreateChildImages() override;
    void WakeUp(Color color) override;

private:
    std::vector<Ref<MeshVisual>> TargetMeshList;
};

// The copies take the pose of the animated meshes afresh at every wake-up.
class SkinnedMeshAfterImageFader final : public AfterImageFaderBase {
public:
    void Setup(std::span<const Ref<MeshVisual>> targets, const AfterImageData& data,
               AfterImageBase& controller) override;
    void CreateChildImages() override;
    void WakeUp(Color color) override;

private:
    std::vector<Ref<MeshVisual>> TargetSmrList;
    std::vector<Ref<Snapshot>> ChildrenFilterList;
};

// While enabled, leaves fading copies of the meshes on and under its node behind, in ever changing colours.
class AfterImageBase : public Component {
public:
    // The next image sets the trail up afresh.
    void DestroyImages();

protected:
    // Gathers the targets and makes the container of the images.
    virtual void Init() = 0;
    virtual AfterImageFaderBase& SetupFader() = 0;

    std::vector<Ref<MeshVisual>> FindTargets(bool isStill) const;
    Node& CreateFaderContainer();

    template <class Fader>
    Fader& CreateFader(std::span<const Ref<MeshVisual>> targets)
    {
        auto& fader = Node::Create(GetNode().Name() + " AfterImage", _faderContainer.Get()).Add<Fader>();
        fader.Setup(targets, _data, *this);
        return fader;
    }

private:
    friend class AfterImageFaderBase;

    void Configure(Fields& fields) override;
    void OnFrame() override;
    void OnDestroy() override { DestroyImages(); }

    void BakeImage();

    Ramp<Color> _afterImageGradient{{0.7f, 0, 1}, {0.3f, 1, 1}, {1, 1, 0}, {0.3f, 1, 1}, {0.7f, 0, 1}};
    float _colorUpdateSpeed = 1;
    float _bakingCycle = 0.1f;
    AfterImageData _data;
    bool _containChildrenMeshes = true;
    Ref<Node> _faderContainer;
    Color _currentColor;
    float _currentElapsedColorUpdateTime = 0;
    float _currentElapsedBakeTime = 0;
    std::deque<AfterImageFaderBase*> FaderWaitQueue;
};

// The trail of rigid meshes.
class MeshAfterImage final : public AfterImageBase {
    void Init() override;
    AfterImageFaderBase& SetupFader() override { return CreateFader<MeshAfterImageFader>(TargetMeshFilterArray); }

    std::vector<Ref<MeshVisual>> TargetMeshFilterArray;
};

// The trail of animated meshes, each image in the pose of its moment.
class SkinnedMeshAfterImage final : public AfterImageBase {
    void Init() override;
    AfterImageFaderBase& SetupFader() override { return CreateFader<SkinnedMeshAfterImageFader>(TargetSmrArray); }

    std::vector<Ref<MeshVisual>> TargetSmrArray;
};

} // namespace Velk::Mobile
