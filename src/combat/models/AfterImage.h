#pragma once

#include "engine/render/MeshVisual.h"
#include "engine/render/Ramp.h"
#include "engine/scene/Node.h"

#include <deque>

namespace Velk::Mobile {

class AfterImageBase;

// What a trail and its images share.
struct AfterImageData {
    float Duration = 1;
    std::string ShaderColorName = "_Color";
    std::string ShaderAlphaName = "_Alpha";
    std::shared_ptr<Material> Mat;
};

// One image of a trail. It fades in ten steps, and then waits with its controller to be used again.
class AfterImageFader final : public Component {
public:
    void Setup(std::span<const Ref<MeshVisual>> targets, const AfterImageData& data, AfterImageBase& controller);
    void WakeUp(Color color);

private:
    static constexpr int FadeSteps = 10;

    struct Copy {
        Ref<MeshVisual> Target;
        Snapshot* Image;
    };

    void OnFrame() override;
    void SetStepsLeft(int steps);

    Ref<AfterImageBase> _controller;
    std::vector<Copy> _copies;
    AfterImageData _data;
    int _stepsLeft = 0;
    float _currentElapsedTime = 0;
};

// While enabled, leaves fading copies of the meshes on and under its node behind, in ever changing colours.
class AfterImageBase : public Component {
public:
    // The next image sets the trail up afresh.
    void DestroyImages();

protected:
    virtual bool IsTarget(const MeshVisual& mesh) const = 0;

private:
    friend class AfterImageFader;

    void Configure(Fields& fields) override;
    void OnFrame() override;
    void OnDestroy() override { DestroyImages(); }

    void Init();
    void BakeImage();
    AfterImageFader& SetupFader();

    Ramp<Color> _afterImageGradient{{0.7f, 0, 1}, {0.3f, 1, 1}, {1, 1, 0}, {0.3f, 1, 1}, {0.7f, 0, 1}};
    float _colorUpdateSpeed = 1;
    float _bakingCycle = 0.1f;
    AfterImageData _data;
    bool _containChildrenMeshes = true;
    std::vector<Ref<MeshVisual>> _targets;
    Ref<Node> _faderContainer;
    Color _currentColor;
    float _currentElapsedColorUpdateTime = 0;
    float _currentElapsedBakeTime = 0;
    std::deque<AfterImageFader*> _faderWaitQueue;
};

// The trail of rigid meshes.
class MeshAfterImage final : public AfterImageBase {
    bool IsTarget(const MeshVisual& mesh) const override { return mesh.IsStill(); }
};

// The trail of animated meshes, each image in the pose of its moment.
class SkinnedMeshAfterImage final : public AfterImageBase {
    bool IsTarget(const MeshVisual& mesh) const override { return !mesh.IsStill(); }
};

} // namespace Velk::Mobile
