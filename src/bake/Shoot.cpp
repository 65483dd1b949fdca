/*
 * Photographs templates and models in an offscreen window with the game's engine. Shoot builds one
 * Studio, expands folders into single paths and has each subject summoned, stepped to its moments,
 * exposed and destroyed in turn. The engine, camera and backdrop are shared by all subjects, and
 * time advances only through the fixed steps taken in Photograph.
 */
#include "bake/Shoot.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelData.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

namespace Velk::Bake {
namespace {

constexpr int Samples = 4;

void ExcuseUnread(const Element& element)
{
    element.IsRead = true;
    for (const Attribute& attribute : element.Attributes)
        attribute.IsRead = true;
    std::ranges::for_each(element.Children, ExcuseUnread);
}

// Dropping even one component excuses all of the node's fields, including those of components that
// stay. Nodes that lose nothing keep their read marks.
void DropUnknownComponents(Blueprint& node)
{
    if (std::erase_if(node.Components, [](const auto& each) { return !ComponentClasses::Find(each.Name); }) > 0)
        ExcuseUnread(node.Fields);
    std::ranges::for_each(node.Children, DropUnknownComponents);
}

Node& Summon(const std::string& path)
{
    // A path that names both a model and a template is shown as the model.
    if (Resources::Exists<ModelData>(path))
        return Template::Parse(fmt::format(R"(<Model source="{}"/>)", path))->Instantiate();
    // The drop edits the blueprint in place, so it works on a new one built from the template's
    // root.
    auto blueprint = std::make_shared<Blueprint>(Resources::Require<Template>(path)->Root());
    DropUnknownComponents(*blueprint);
    return Template(path, blueprint).Instantiate({.IsActive = true});
}

std::vector<std::string> ExpandFolders(const std::vector<std::string>& subjects)
{
    std::vector<std::string> paths;
    for (const std::string& subject : subjects) {
        const std::vector<std::string> contents = Resources::List(subject);
        // A path with nothing listed below it is taken to be a single resource.
        if (contents.empty())
            paths.push_back(subject);
        paths.insert(paths.end(), contents.begin(), contents.end());
    }
    return paths;
}

// A camera in front of a backdrop, with an engine that only runs when a picture is due.
class Studio {
public:
    Studio(const Folders& folders, const ShootPlan& plan)
        : _plan(plan),
          _window(*Window::OpenOffscreen(IVec2(plan.Pixels))),
          _engine({.ResourceRoots = {folders.Assets, folders.Out}, .Clock = _clock}),
          _film(std::make_shared<RenderTexture>(plan.Pixels, plan.Pixels, Samples))
    {
        Engine::Add<Input>();
        Engine::Add<Screen>();
        if (!plan.Backdrop.empty())
            _backdrop = &Summon(plan.Backdrop);
        _camera = &Template::Parse(R"(<Camera far="1000" background="#2b2f63"/>)")->Instantiate().Get<Camera>();
        _camera->SetTarget(_film);
    }

    void Photograph(const std::string& path, std::vector<Image>& pictures)
    {
        Node& subject = Summon(path);
        if (_plan.Speed > 0)
            subject.SetPose(Axis::Up, FromYaw(90));

        float age = 0;
        for (const float moment : _plan.Moments) {
            // Age carries over from one moment to the next and never goes back, so moments should
            // ascend. Half a step of tolerance stops at the nearest step and absorbs rounding: if
            // a step were 0.02 s, a moment of 0.1 would take five steps. A moment of 0 is taken
            // before any step.
            for (; age + Engine::FixedDeltaTime / 2 < moment; age += Engine::FixedDeltaTime) {
                subject.SetPosition(subject.Position() + Axis::Right * _plan.Speed * Engine::FixedDeltaTime);
                _engine.Step(Engine::FixedDeltaTime);
                if (_plan.Speed > 0)
                    Expose(age * _plan.Speed);
            }
            Expose(age * _plan.Speed);
            // PNG bytes carry the picture from the engine's type to the baker's Image.
            pictures.push_back(Image::Decode(_film->ReadPixels().EncodePng()));
        }
        // Otherwise this subject would still stand in the next one's pictures.
        subject.Destroy();
    }

private:
    void Expose(float travelled)
    {
        const Quat facing = FromEuler({_plan.Pitch, _plan.Yaw, 0});
        // Half the height over the tangent of half the angle: a span of 6 at a field of view of 60
        // degrees puts the camera 3 / 0.577 = 5.2 metres from the focus.
        const float distance = _plan.Span / 2 / std::tan(glm::radians(_camera->FieldOfView() / 2));
        const Vec3 focus(_plan.Focus[0] + travelled, _plan.Focus[1], _plan.Focus[2]);
        _camera->GetNode().SetPose(focus - facing * Axis::Forward * distance, facing);
        // The backdrop travels with the camera, so a flying subject does not leave it behind.
        if (_backdrop)
            _backdrop->SetPosition(Axis::Right * travelled);
        _film->MarkAllShown();
        _window->Draw();
    }

    // The plan is held by reference and must outlive the studio. The order of these members
    // matters: the clock and window exist before the engine that is built after them, and are
    // destroyed after it.
    const ShootPlan& _plan;
    ManualClock _clock{DateTime(2025, 1, 1)};
    std::unique_ptr<Window> _window;
    Engine _engine;
    std::shared_ptr<RenderTexture> _film;
    Ref<Node> _backdrop;
    Ref<Camera> _camera;
};

} // namespace

std::vector<Image> Shoot(const Folders& folders, const ShootPlan& plan)
{
    Studio studio(folders, plan);
    std::vector<Image> pictures;
    for (const std::string& path : ExpandFolders(plan.Subjects)) {
        // Printed before the work, so that an error can be matched to the last path shown.
        fmt::print("{}\n", path);
        studio.Photograph(path, pictures);
    }
    return pictures;
}

} // namespace Velk::Bake
