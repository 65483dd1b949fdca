#include "combat/models/AfterImage.h"

#include "engine/scene/Engine.h"

namespace Velk::Mobile {

VELK_COMPONENT(MeshAfterImage);
VELK_COMPONENT(SkinnedMeshAfterImage);

void AfterImageFader::Setup(std::span<const Ref<MeshVisual>> targets, const AfterImageData& data,
                            AfterImageBase& controller)
{
    _controller = controller;
    _data = data;
    // All parts of one image fade together, so they share one copy of the material.
    _data.Mat = std::make_shared<Material>(*data.Mat);
    for (const Ref<MeshVisual>& target : targets) {
        Snapshot& image = Node::Create("Image", &GetNode()).Add<Snapshot>();
        image.SetMaterial(_data.Mat);
        _copies.push_back({target, &image});
    }
}

void AfterImageFader::WakeUp(Color color)
{
    for (const auto& [target, image] : _copies) {
        // What is not drawn, such as an enemy out of sight, leaves no trace.
        image->SetEnabled(target && target->IsWorking());
        if (image->IsEnabled())
            image->Capture(*target);
    }
    _data.Mat->SetColor(_data.ShaderColorName, color.WithAlpha(1));
    SetStepsLeft(FadeSteps);
}

void AfterImageFader::OnFrame()
{
    _currentElapsedTime += Engine::DeltaTime();
    if (_currentElapsedTime < _data.Duration / FadeSteps - Engine::TimeTolerance)
        return;
    SetStepsLeft(_stepsLeft - 1);
    if (_stepsLeft == 0 && _controller)
        _controller->_faderWaitQueue.push_back(this);
}

void AfterImageFader::SetStepsLeft(int steps)
{
    _stepsLeft = steps;
    _currentElapsedTime = 0;
    _data.Mat->SetFloat(_data.ShaderAlphaName, static_cast<float>(steps) / FadeSteps);
    GetNode().SetActive(steps > 0);
}

void AfterImageBase::Configure(Fields& fields)
{
    _data.Mat = fields.Require<std::shared_ptr<Material>>("afterImageMaterial");
    fields.Read("gradient", _afterImageGradient);
    fields.Read("colorUpdateSpeed", _colorUpdateSpeed);
    fields.Read("bakingCycle", _bakingCycle);
    fields.Read("duration", _data.Duration);
    fields.Read("containChildrenMeshes", _containChildrenMeshes);
    _currentColor = _afterImageGradient.At(0);
}

void AfterImageBase::Init()
{
    for (MeshVisual* mesh : GetNode().FindAllInTree<MeshVisual>())
        if (IsTarget(*mesh) && (_containChildrenMeshes || &mesh->GetNode() == &GetNode()))
            _targets.emplace_back(mesh);
    _faderContainer = Node::Create(GetNode().Name() + " AfterImage Container");
}

void AfterImageBase::DestroyImages()
{
    if (_faderContainer)
        _faderContainer->Destroy();
    _targets.clear();
    _faderWaitQueue.clear();
}

void AfterImageBase::OnFrame()
{
    _currentElapsedBakeTime += Engine::DeltaTime();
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
    if (!_faderContainer)
        Init();
    if (_faderWaitQueue.empty())
        _faderWaitQueue.push_back(&SetupFader());
    _faderWaitQueue.front()->WakeUp(_currentColor);
    _faderWaitQueue.pop_front();
}

AfterImageFader& AfterImageBase::SetupFader()
{
    auto& fader = Node::Create(GetNode().Name() + " AfterImage", _faderContainer.Get()).Add<AfterImageFader>();
    fader.Setup(_targets, _data, *this);
    return fader;
}

} // namespace Velk::Mobile
