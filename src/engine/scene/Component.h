#pragma once

#include "base/Action.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace Velk {

class Binding;
class Fields;
class Node;

// Behaviour attached to a node. Its routines, tweens, delayed calls and guarded completions die with it.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Available from Configure on, not in a constructor.
    Node& GetNode() const { return *_node; }

    // A component works while it is enabled and its node is shown.
    bool IsWorking() const { return _isWorking; }
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    // Runs at once up to its first wait. Hiding the node stops it.
    TaskHandle StartRoutine(Routine routine);
    void StopRoutines() { StopTasks(Task::eKind::Routine); }

    // In game time. Like a tween, it goes on while the node is hidden.
    TaskHandle CallLater(float seconds, Action action);
    void CancelCalls() { StopTasks(Task::eKind::DelayedCall); }

    void StopTweens() { StopTasks(Task::eKind::Tween); }

    TaskHandle StartTask(std::shared_ptr<Task> task);

    // Wraps a completion that may outlive this component; once it is gone, the completion does nothing.
    template <class Function>
    auto Guard(Function function)
    {
        return [owner = Ref<Component>(this), function = std::move(function)](auto&&... args) mutable {
            if (owner)
                function(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    // Reads the template's attributes. The node has its parent, but no children yet.
    virtual void Configure(Fields&) {}
    // Once, shown or not, when the whole template is built and every Bound field is filled; parents first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // At the end of the frame in which the node was destroyed. Bound fields can still be used.
    virtual void OnDestroy() {}

    virtual void OnParentChanged() {}
    // A child was added, removed, moved among its siblings, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Binding;
    friend class Node;
    friend class NodeBuilder;
    friend class NodeTree;

    enum eLoopFlag : unsigned char { Start = 1, FixedStep = 2, Frame = 4, LateFrame = 8 };

    // Override these, but do not call them: a component that reaches one of these bodies leaves that loop for good.
    // OnStart runs once, before the first of the others.
    virtual void OnStart() {}
    virtual void OnFixedStep() { _wantedLoops &= ~FixedStep; }
    virtual void OnFrame() { _wantedLoops &= ~Frame; }
    virtual void OnLateFrame() { _wantedLoops &= ~LateFrame; }

    void Create();
    void RefreshWorking();
    void StopTasks(Task::eKind kind);
    void Retire();

    Node* _node = nullptr;
    std::vector<Binding*> _bindings;
    std::vector<TaskHandle> _tasks;
    unsigned char _wantedLoops = Start | FixedStep | Frame | LateFrame;
    unsigned char _joinedLoops = 0;
    bool _isCreated = false;
    bool _isEnabled = true;
    bool _isWorking = false;
};

// Makes components by the class names that templates use.
namespace ComponentClasses {

using Factory = std::unique_ptr<Component> (*)();

bool Register(std::string_view typeName, Factory factory);

// By bare name; where two classes share one, by the end of the full name, written with points: "Tutorial.KillLog".
// A bare name that is shared means the class in the outer namespace.
Factory Find(std::string_view name);

} // namespace ComponentClasses

} // namespace Velk

#define VELK_JOIN_AGAIN(a, b) a##b
#define VELK_JOIN(a, b) VELK_JOIN_AGAIN(a, b)

// Lets templates name a component class. Goes into the class's .cpp file.
#define VELK_COMPONENT(Class)                                                                                          \
    [[maybe_unused]] static const bool VELK_JOIN(isComponentRegistered, __COUNTER__) =                                 \
        ::Velk::ComponentClasses::Register(::Velk::TypeName<Class>(),                                                  \
                                           [] { return std::unique_ptr<::Velk::Component>(new Class()); })
