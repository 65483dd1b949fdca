/*
 * Keeps the links, poses and visibility of nodes consistent. Link and Unlink change both ends of a
 * parent link and tell the parent's components. Pose setters only mark matrices stale, and
 * WorldMatrix rebuilds them when asked. Changes to visibility run through RefreshShown, which
 * settles the flags of the whole branch before components hear of it. Destroy detaches a node and
 * leaves the freeing to NodeTree.
 */
#include "engine/scene/Node.h"

#include "base/Strings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/NodeTree.h"

namespace Velk {

Node& Node::Root() { return Engine::Get<NodeTree>().Root(); }

Node& Node::Create(std::string name, Node* parent)
{
    Node& node = *new Node(std::move(name));
    node.Link(parent ? *parent : Root());
    // Needs the link made above: the layer is taken from the actual parent, which may be the root.
    node._layer = node._parent->_layer;
    node.RefreshShown();
    return node;
}

Node::~Node()
{
    for (Node* child : _children)
        delete child;
    // Components go from last to first, so one added later is gone before those it was added
    // after. Clearing the vector would not promise that order.
    while (!_components.empty())
        _components.pop_back();
}

Node& Node::Clone(Node* parent) const
{
    if (!_blueprint)
        Fatal("{} was not built from a template, so it cannot be cloned", FullName());
    // The name is set after the build, so hooks that run during it still see the template's name.
    Node& copy = NodeBuilder::Build(_blueprint, {.Parent = parent ? parent : _parent, .IsActive = _isActive});
    copy._name = _name;
    return copy;
}

void Node::Destroy()
{
    // A second call does nothing, nor does a call on a node whose ancestor was destroyed, since
    // that has already expired it.
    if (!IsAlive() || std::exchange(_isDestroyed, true))
        return;
    // With _isDestroyed set this hides the branch, and its components are told while the node
    // still has its parent and live Refs.
    RefreshShown();
    Unlink();
    Engine::Get<NodeTree>().Bury(*this);
}

void Node::DestroyChildren()
{
    for (Node* child : Children())
        child->Destroy();
}

// Leaves out the root: B under A under the root is "A/B". A node without a parent gives just its
// own name.
std::string Node::FullName() const { return _parent && _parent->_parent ? _parent->FullName() + '/' + _name : _name; }

void Node::SetLayerOfTree(eLayer layer)
{
    Walk(eSearch::IncludeHidden, [layer](Node& node) { node._layer = layer; });
}

void Node::SetActive(bool isActive)
{
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
    RefreshShown();
}

void Node::SetParent(Node* parent, eKeep keep)
{
    Node& newParent = parent ? *parent : Root();
    if (&newParent == _parent || _isDestroyed || !IsAlive())
        return;
    // Checked before anything is unlinked, because a cycle would cut the branch off the tree and
    // make the walks endless.
    if (newParent.IsWithin(*this))
        Fatal("{} cannot be put under itself", FullName());

    // Must be read before Unlink, as both depend on the old parent. Scale is not carried over, so
    // the size in the world may change even with WorldPose.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Unlink();
    Link(newParent);
    if (keep == eKeep::WorldPose)
        SetPose(position, rotation);
    Notify(&Component::OnParentChanged);
    RefreshShown();
}

bool Node::IsWithin(const Node& ancestorOrSelf) const
{
    return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

int Node::SiblingIndex() const
{
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    std::vector<Node*>& siblings = _parent->_children;
    // Erasing first makes ChildCount one smaller, so the clamp ends exactly at the end of the
    // list: of three siblings, a huge index becomes 2, behind the two that remain.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
    _parent->Notify(&Component::OnChildrenChanged);
}

Node* Node::FindNode(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // A queue that grows while it is read, which gives breadth-first order; the index stays valid
    // when the vector reallocates.
    std::vector<Node*> open = _children;
    for (std::size_t next = 0; next < open.size(); ++next) {
        Node* node = open[next];
        if (node->_name == path.substr(0, slash))
            return slash == path.npos ? node : node->FindNode(path.substr(slash + 1));
        open.insert(open.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_localPosition, position) != position)
        MarkMoved();
}

void Node::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkMoved();
}

void Node::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

void Node::ResetLocalPose()
{
    SetLocalPosition(Vec3(0));
    SetLocalRotation(NoRotation);
}

Quat Node::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Node::SetPosition(Vec3 position)
{
    // Directly under the root the world position is used as the local one, without inverting a
    // matrix. This counts on the root keeping its identity pose.
    const bool isTopLevel = !_parent || !_parent->_parent;
    SetLocalPosition(isTopLevel ? position : _parent->ToLocal(position));
}

void Node::SetRotation(Quat rotation)
{
    // The conjugate inverts a unit quaternion. Normalizing keeps rounding errors from building up
    // over repeated calls.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Node::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

const Mat4& Node::WorldMatrix() const
{
    // The parent's matrix is brought up to date by the recursion, so a fresh node never has a
    // stale ancestor; MarkMoved relies on that. The local matrix scales first, then rotates, then
    // moves.
    if (std::exchange(_isMatrixStale, false)) {
        Mat4 local = glm::scale(glm::mat4_cast(_localRotation), _localScale);
        local[3] = Vec4(_localPosition, 1);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    }
    return _worldMatrix;
}

void Node::Walk(eSearch search, const Callback<Node&>& visit) const
{
    visit(const_cast<Node&>(*this));
    // Tests the child's own flag, not IsShown, so a walk that starts at a hidden node still visits
    // its active children.
    for (const Node* child : _children)
        if (search == eSearch::IncludeHidden || child->_isActive)
            child->Walk(search, visit);
}

Component& Node::Attach(std::unique_ptr<Component> component, std::string_view className)
{
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    // A dead node retires the component at once. During AddComponents it is configured now and
    // created later by Build; otherwise Finish does everything here.
    if (!IsAlive())
        attached.Retire();
    else if (_builder)
        _builder->Configure(attached, className, _blueprint->Fields.Place);
    else
        NodeBuilder::Finish(attached);
    return attached;
}

void Node::Link(Node& parent)
{
    _parent = &parent;
    parent._children.push_back(this);
    MarkMoved();
    parent.Notify(&Component::OnChildrenChanged);
    // The parent's branch was expired before this node joined it, so the newcomer has to be
    // expired separately.
    if (!parent.IsAlive())
        Engine::Get<NodeTree>().Retire(*this);
}

void Node::Unlink()
{
    // The parent is cleared first, so hooks of the old parent already find the node gone.
    if (Node* parent = std::exchange(_parent, nullptr)) {
        std::erase(parent->_children, this);
        parent->Notify(&Component::OnChildrenChanged);
    }
}

// Everything under a stale node is stale too, so the walk can stop there.
void Node::MarkMoved()
{
    if (std::exchange(_isMatrixStale, true))
        return;
    // Counts once for each stale spell: three moves without a reading add 1. That is why
    // PoseVersion calls WorldMatrix first, so that the next move counts again.
    ++_poseVersion;
    for (Node* child : _children)
        child->MarkMoved();
}

// Every flag is settled before any hook runs, because hooks may show, hide and destroy nodes themselves.
void Node::RefreshShown()
{
    std::vector<Node*> changed;
    MarkShown(changed);
    for (Node* node : changed)
        node->Notify(&Component::RefreshWorking);
}

void Node::MarkShown(std::vector<Node*>& changed)
{
    const bool isShown = _isActive && !_isDestroyed && _parent && _parent->_isShown;
    // Children depend on this flag and their own, so when it has not changed nothing below can
    // have changed either.
    if (std::exchange(_isShown, isShown) == isShown)
        return;
    changed.push_back(this);
    if (!isShown)
        for (const std::unique_ptr<Component>& component : _components)
            component->StopRoutines();
    for (Node* child : _children)
        child->MarkShown(changed);
}

// By index, since a hook may add a component.
void Node::Notify(void (Component::*hook)())
{
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; component._isCreated)
            (component.*hook)();
}

} // namespace Velk
