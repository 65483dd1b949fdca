#pragma once

#include "engine/scene/Template.h"

namespace Velk {

// The template that stands at the top of the tree. Replacing it destroys all that was not moved out of it.
class Stage final : public System {
public:
    static void Open(std::string_view path);

    // Loads the next stage in the background and keeps it waiting until Activate is called.
    static void Prepare(std::string path);
    static bool IsPrepared();
    // Takes effect at the start of a frame, once the stage is prepared.
    static void Activate();

    // Lets the node outlive the stage.
    static void Keep(Node& node) { node.SetParent(nullptr, eKeep::WorldPose); }

    void BeginFrame() override;

private:
    void Replace(const Template& next);

    Ref<Node> _current;
    std::shared_ptr<Template> _prepared;
    bool _isActivationAllowed = false;
};

} // namespace Velk
