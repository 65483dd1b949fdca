/*
 * Pairs each of four component flags with the hook it stands for and a list of members, so that
 * one Run can serve the fixed-step, frame and late-frame passes alike. Starting has no public call
 * of its own, and the nodes waiting to be freed are kept in a separate list.
 */
#pragma once

#include "engine/scene/Node.h"

namespace Velk {

// Owns the root node, runs the components' loops and frees what was destroyed. Only the engine talks to it.
class NodeTree {
public:
    NodeTree();
    ~NodeTree();

    Node& Root() const { return *_root; }

    void RunFixedStep() { Run(_fixedStep); }
    void RunFrame() { Run(_frame); }
    void RunLateFrame() { Run(_lateFrame); }
    void FreeDestroyed();
    void DestroyAll();

    void JoinLoops(Component& component);
    void Retire(Node& node);
    void Bury(Node& node);

private:
    struct Loop {
        Component::eLoopFlag Flag;
        void (Component::*Hook)();
        std::vector<Component*> Members;
    };

    // Gives pointers to the members themselves, so what is changed through the array changes the
    // loops.
    std::array<Loop*, 4> Loops() { return {&_start, &_fixedStep, &_frame, &_lateFrame}; }
    void Run(Loop& loop);
    void RunStarts();
    static void DropIdle(Loop& loop);

    Node* _root;
    Loop _start{Component::Start, &Component::OnStart};
    Loop _fixedStep{Component::FixedStep, &Component::OnFixedStep};
    Loop _frame{Component::Frame, &Component::OnFrame};
    Loop _lateFrame{Component::LateFrame, &Component::OnLateFrame};
    std::vector<Node*> _destroyed;
};

} // namespace Velk
