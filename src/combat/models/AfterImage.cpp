/*
 * Leaves a trail of fading copies behind meshes by reusing a pool of faders. At every baking cycle
 * the controller takes the fader that has waited longest, or sets up a new one, and wakes it in
 * the current colour. The fader places its copies where the targets stand, fades out by itself,
 * hides and returns to the controller's queue. Targets and copies are matched by index throughout,
 * so their lists must keep the same order.
 */
#include "combat/models/AfterImage.h"

#include "engine/scene/Engine.h"

namespace Velk::Mobile {

VELK_COMPONENT(MeshAfterImage);
VELK_COMPONENT(SkinnedMeshAfterImage);

void AfterImageFaderBase::Setup(std::span<const Ref<MeshVisual>> targets, const AfterImageData& data,
                                AfterImageBase& controller)
{
    Controller = controller;
    for (const Ref<MeshVisual>& target : targets)
        TargetTransformList.emplace_back(&target->GetNode());
    Data = data;
    // All parts of one image fade together, so they share one copy of the material.
    Data.Mat = std::make_shared<Material>(*data.Mat);
    CurrentElapsedTime = 0;
}

Snapshot& AfterImageFaderBase::CreateChildImage()
{
    Snapshot& image = Node::Create("Image", &GetNode()).Add<Snapshot>();
    image.SetMaterial(Data.Mat);
    // Both lists grow together, so that one index finds the node and the snapshot of the same
    // copy.
    ChildrenTransformList.emplace_back(&image.GetNode());
    ChildrenRendererList.emplace_back(&image);
    return image;
}

void AfterImageFaderBase::HideCopiesOfHidden(std::span<const Ref<MeshVisual>> targets)
{
    for (std::size_t i = 0; i < targets.size() && i < ChildrenRendererList.size(); ++i)
        if (ChildrenRendererList[i])
            ChildrenRendererList[i]->SetEnabled(targets[i] && targets[i]->IsWorking());
}

void AfterImageFaderBase::WakeUp(Color color)
{
    GetNode().SetActive(true);
    Data.Mat->SetColor(Data.shaderColorName, color.WithAlpha(1));
    SetAlpha(1);
    CurrentElapsedTime = 0;
    // The copies keep the scale that they were taken with.
    for (std::size_t i = 0; i < TargetTransformList.size() && i < ChildrenTransformList.size(); ++i)
        if (TargetTransformList[i] && ChildrenTransformList[i])
            ChildrenTransformList[i]->SetPose(TargetTransformList[i]->Position(), TargetTransformList[i]->Rotation());
}

void AfterImageFaderBase::OnFrame()
{
    CurrentElapsedTime += Engine::DeltaTime();
    // With a duration of 1 a step is due every 0.1 seconds. The tolerance keeps a frame that falls
    // just short of that from delaying the step by a whole frame.
    if (CurrentElapsedTime < Data.duration * FadeStep - Engine::TimeTolerance)
        return;
    CurrentElapsedTime = 0;
    // Counted in whole steps, so that the tenth one reaches 0 exactly.
    SetAlpha(std::round((CurrentAlpha - FadeStep) / FadeStep) * FadeStep);
    if (CurrentAlpha <= 0) {
        // The image is hidden before it queues, and it stays so until WakeUp shows it with full
        // alpha.
        GetNode().SetActive(false);
        if (Controller)
            Controller->FaderWaitQueue.push_back(this);
    }
}

void AfterImageFaderBase::SetAlpha(float alpha)
{
    CurrentAlpha = alpha;
    Data.Mat->SetFloat(Data.shaderAlphaName, std::max(alpha, 0.f));
}

void MeshAfterImageFader::Setup(std::span<const Ref<MeshVisual>> targets, const AfterImageData& data,
                                AfterImageBase& controller)
{
    // The base makes the material that CreateChildImage hands out, and the target list must be
    // filled before the copies are made from it.
    AfterImageFaderBase::Setup(targets, data, controller);
    TargetMeshList.assign(targets.begin(), targets.end());
    CreateChildImages();
}

void MeshAfterImageFader::CreateChildImages()
{
    for (const Ref<MeshVisual>& target : TargetMeshList)
        CreateChildImage().Capture(*target);
}

void MeshAfterImageFader::WakeUp(Color color)
{
    HideCopiesOfHidden(TargetMeshList);
    AfterImageFaderBase::WakeUp(color);
}

void SkinnedMeshAfterImageFader::Setup(std::span<const Ref<MeshVisual>> targets, const AfterImageData& data,
                                       AfterImageBase& controller)
{
    AfterImageFaderBase::Setup(targets, data, controller);
    TargetSmrList.assign(targets.begin(), targets.end());
    CreateChildImages();
}

void SkinnedMeshAfterImageFader::CreateChildImages()
{
    // The copies start empty, since the pose is only taken in WakeUp.
    for (std::size_t i = 0; i < TargetSmrList.size(); ++i)
        ChildrenFilterList.emplace_back(&CreateChildImage());
}

void SkinnedMeshAfterImageFader::WakeUp(Color color)
{
    // This has to run before the captures: a copy is only enabled if its target exists, and the
    // loop below relies on that when it dereferences the target.
    HideCopiesOfHidden(TargetSmrList);
    for (std::size_t i = 0; i < TargetSmrList.size(); ++i)
        if (ChildrenFilterList[i] && ChildrenFilterList[i]->IsEnabled())
            ChildrenFilterList[i]->Capture(*TargetSmrList[i]);
    AfterImageFaderBase::WakeUp(color);
}

void AfterImageBase::Configure(Fields& fields)
{
    _data.Mat = fields.Require<std::shared_ptr<Material>>("afterImageMaterial");
    fields.Read("gradient", _afterImageGradient);
    fields.Read("colorUpdateSpeed", _colorUpdateSpeed);
    fields.Read("bakingCycle", _bakingCycle);
    fields.Read("duration", _data.duration);
    fields.Read("containChildrenMeshes", _containChildrenMeshes);
    _currentColor = _afterImageGradient.At(0);
}

std::vector<Ref<MeshVisual>> AfterImageBase::FindTargets(bool isStill) const
{
    std::vector<Ref<MeshVisual>> targets;
    // The two kinds of trail split the meshes by IsStill, so that neither copies those of the
    // other.
    for (MeshVisual* mesh : GetNode().FindAllInTree<MeshVisual>())
        if (mesh->IsStill() == isStill && (_containChildrenMeshes || &mesh->GetNode() == &GetNode()))
            targets.emplace_back(mesh);
    return targets;
}

Node& AfterImageBase::CreateFaderContainer()
{
    // Faders still waiting belong to an earlier container and must not be used with the new one.
    FaderWaitQueue.clear();
    // The container gets no parent, so the images stay where they were left when the character
    // moves on.
    _faderContainer = Node::Create(GetNode().Name() + " AfterImage Container");
    return *_faderContainer;
}

void MeshAfterImage::Init()
{
    TargetMeshFilterArray = FindTargets(true);
    CreateFaderContainer().SetLocalScale(GetNode().LocalScale());
}

void SkinnedMeshAfterImage::Init()
{
    TargetSmrArray = FindTargets(false);
    CreateFaderContainer();
}

void AfterImageBase::DestroyImages()
{
    if (_faderContainer)
        _faderContainer->Destroy();
    // The queue holds plain pointers, which would dangle once the faders are destroyed with their
    // container.
    FaderWaitQueue.clear();
}

void AfterImageBase::OnFrame()
{
    _currentElapsedBakeTime += Engine::DeltaTime();
    // At a speed of 1 the gradient is run through in one second, at 2 in half a second. The
    // default gradient ends in the colour it starts with, so the jump back to 0 does not show.
    _currentElapsedColorUpdateTime += Engine::DeltaTime() * _colorUpdateSpeed;
    if (_currentElapsedBakeTime >= _bakingCycle - Engine::TimeTolerance) {
        BakeImage();
        _currentElapsedBakeTime = 0;
    }
    if (_currentElapsedColorUpdateTime > 1)
        _currentElapsedColorUpdateTime = 0;
    _currentColor = _afterImageGradient.At(_currentElapsedColorUpdateTime);
}

void AfterImageBase::BakeImage()
{
    // Setup waits for the first image, and happens again for the first one after DestroyImages.
    if (!_faderContainer)
        Init();
    // A fader is only added when none is waiting, so the pool stops growing once images return as
    // fast as they are needed: with a duration of 1 and a cycle of 0.1, at around ten.
    if (FaderWaitQueue.empty())
        FaderWaitQueue.push_back(&SetupFader());
    AfterImageFaderBase* fader = FaderWaitQueue.front();
    FaderWaitQueue.pop_front();
    fader->WakeUp(_currentColor);
}

} // namespace Velk::Mobile
