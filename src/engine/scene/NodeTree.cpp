/*
 * Owns the root, keeps destroyed nodes until they can be freed, and runs component hooks loop by
 * loop. A component's _wantedLoops says what it asks for and _joinedLoops which lists hold it, so
 * it is never listed twice in one loop. The lists hold bare pointers, which is why idle members
 * are dropped before nodes are deleted.
 */
#include "engine/scene/NodeTree.h"

#include "engine/scene/Engine.h"

namespace Velk {

// The root has no parent to be shown by, so its flag is set by hand.
NodeTree::NodeTree() : _root(new Node("Root")) { _root->_isShown = true; }

NodeTree::~NodeTree()
{
    for (Node* node : _destroyed)
        delete node;
    delete _root;
}

void NodeTree::FreeDestroyed()
{
    std::vector<Node*> finished;
    // OnDestroy may destroy further nodes, so this repeats until none are left. Nothing is deleted
    // before all of these hooks have run.
    while (!_destroyed.empty()) {
        for (Node* node : std::exchange(_destroyed, {})) {
            finished.push_back(node);
            for (Component* component : node->FindAllInTree<Component>(eSearch::IncludeHidden))
                if (component->_isCreated)
                    component->OnDestroy();
        }
    }

    // Stopped routines go first: their locals may still point at their owners.
    Engine::Get<Scheduler>().FreeStopped();
    if (!finished.empty())
        for (Loop* loop : Loops())
            DropIdle(*loop);
    for (Node* node : finished)
        delete node;
}

// The youngest go first, so that what was there before them can still serve them.
void NodeTree::DestroyAll()
{
    // Each pass frees what is buried, then buries the last child of the root. It ends when a pass
    // leaves nothing buried.
    do {
        FreeDestroyed();
        if (!_root->_children.empty())
            _root->_children.back()->Destroy();
    } while (!_destroyed.empty());
}

void NodeTree::JoinLoops(Component& component)
{
    for (Loop* loop : Loops()) {
        // Wanting 0b110 with 0b010 joined leaves 0b100, so only that loop takes the component.
        if (component._wantedLoops & ~component._joinedLoops & loop->Flag) {
            component._joinedLoops |= loop->Flag;
            loop->Members.push_back(&component);
        }
    }
}

void NodeTree::Retire(Node& node)
{
    node.Walk(eSearch::IncludeHidden, [](Node& member) {
        member.Expire();
        for (const std::unique_ptr<Component>& component : member._components)
            component->Retire();
    });
}

void NodeTree::Bury(Node& node)
{
    Retire(node);
    _destroyed.push_back(&node);
}

void NodeTree::Run(Loop& loop)
{
    RunStarts();
    // Whoever joins during the loop waits for the next one.
    for (std::size_t i = 0, count = loop.Members.size(); i < count; ++i)
        if (Component& component = *loop.Members[i];
            component._isWorking && !(component._wantedLoops & Component::Start))
            (component.*loop.Hook)();
    DropIdle(loop);
}

void NodeTree::RunStarts()
{
    while (!_start.Members.empty()) {
        // The list is taken out whole, since OnStart may bring in new components; those are
        // started in the next round. One that is not working keeps its wish for Start and can join
        // again later.
        for (Component* component : std::exchange(_start.Members, {})) {
            component->_joinedLoops &= ~Component::Start;
            if (component->_isWorking) {
                component->_wantedLoops &= ~Component::Start;
                component->OnStart();
            }
        }
    }
}

void NodeTree::DropIdle(Loop& loop)
{
    std::erase_if(loop.Members, [&loop](Component* component) {
        const bool isIdle = !component->_isWorking || !(component->_wantedLoops & loop.Flag);
        // Clearing the bit lets JoinLoops add the component again once it is wanted.
        if (isIdle)
            component->_joinedLoops &= ~loop.Flag;
        return isIdle;
    });
}

} // namespace Velk
