#pragma once

namespace Velk {

// Systems take their turns in this order within each phase of a frame.
enum class eSystemOrder { Device, Network, Default, Navigation, Physics, Animation, Audio, World, Screens };

// A part of the engine that works every frame. Engine::Get makes it on first use, and it outlives every node.
class System {
public:
    virtual ~System() = default;
    virtual eSystemOrder Order() const { return eSystemOrder::Default; }

    // The phases of a frame, in order. The two fixed-step phases run as often as the elapsed time asks for.
    virtual void BeginFrame() {}
    virtual void BeforeFixedStep() {} // then the components' OnFixedStep
    virtual void AfterFixedStep() {}  // then, once, OnFrame, routines, tweens and delayed calls
    virtual void AfterFrame() {}      // then the components' OnLateFrame
    virtual void EndFrame() {}        // then destroyed nodes are freed

    // Run between frames, only when there is something to draw on, with its GL context current. Every system prepares
    // before any draws, so that what one finds out (what the screens hide, say) can spare another work.
    virtual void PrepareDraw() {}
    virtual void Draw() {}
};

} // namespace Velk
