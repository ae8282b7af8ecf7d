/*
 * Holds the scene as a tree in which a node owns its children and components. Poses are stored
 * relative to the parent; the world matrix is cached and rebuilt on demand after `MarkPoseStale`.
 * Activity is cached too, in `activeInHierarchy_`, and `RefreshActivity` passes changes down the
 * branch and on to the components. Destruction is only queued by `Destroy` and carried out by
 * `Shutdown`.
 */
#include "engine/scene/node.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <stdexcept>

#include "base/diagnostics.h"
#include "engine/scene/world.h"

namespace gb {
namespace {

/// Carries the node from `Node::Add` into the constructor of `Component`, which spares every
/// subclass a parameter that it would only pass on.
Node* nodeUnderConstruction = nullptr;

/// Leaves an axis as it is where the divisor is 0.
Vec3 DivideScale(Vec3 scale, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) {
    scale[axis] /= divisor[axis] == 0 ? 1 : divisor[axis];
  }
  return scale;
}

}  // namespace

Node::Node(std::string name, Node* parent, bool active)
    : name_(std::move(name)),
      parent_(parent),
      layer_(parent ? parent->layer_ : 0),
      active_(active),
      activeInHierarchy_(active && (!parent || parent->activeInHierarchy_)) {}

// Covers this node's own components too. Those added during the calls are not visited.
template <class Call>
void Node::ForEachComponentBelow(const Call& call) {
  // Gathered first, since the calls may change the tree. Nothing is deleted within a frame.
  std::vector<Component*> components;
  Visit([&](const Node& node) {
    for (const auto& component : node.components_) {
      components.push_back(component.get());
    }
  });
  for (Component* component : components) {
    call(*component);
  }
}

// Leaves out the root's name unless the node is the root itself: B under A under the root gives
// "A/B".
std::string Node::Path() const {
  return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_;
}

void Node::SetLayerRecursively(int layer) {
  Visit([layer](Node& node) { node.layer_ = layer; });
}

Node& Node::AddChild(std::string name) {
  return AddChild(std::move(name), true);
}

Node& Node::AddInactiveChild(std::string name) {
  return AddChild(std::move(name), false);
}

Node& Node::AddChild(std::string name, bool active) {
  return *children_.emplace_back(std::unique_ptr<Node>(new Node(std::move(name), this, active)));
}

// Searches depth first and leaves out the node itself. A match deep below the first child wins
// over a second child of that name; null if there is none.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (Node* match = child->name_ == name ? child.get() : child->Find(name)) {
      return match;
    }
  }
  return nullptr;
}

// A node counts as within itself, which lets `SetParent` refuse a node as its own parent.
bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
  if (!parent_ || parent.IsWithin(*this)) {
    throw std::invalid_argument(fmt::format("{} cannot move under {}", Path(), parent.Path()));
  }
  // Worked out while the old parent is still in place, since the world pose is read through it. A
  // node at x = 5 that moves under a plain parent at x = 2 gets the local x 3.
  if (keepWorldPose) {
    position_ = parent.InverseTransformPoint(Position());
    rotation_ = glm::inverse(parent.Rotation()) * Rotation();
    scale_ = DivideScale(Scale(), parent.Scale());
  }
  // Must come before `parent_` changes, because it looks for the node among the old parent's
  // children.
  auto self = DetachFromParent();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  MarkPoseStale();
  RefreshActivity();
  ForEachComponentBelow(
      [](Component& component) { RunLogged([&] { component.OnParentChanged(); }); });
}

// Needs a parent, as do the methods built on it, so none of them may be called on the root.
int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

// The index counts the siblings without this node, as it is taken out first. In A, B, C, moving A
// to 1 gives B, A, C, and any index above 2 puts it last.
void Node::SetSiblingIndex(int index) {
  auto self = DetachFromParent();
  auto& siblings = parent_->children_;
  const int place = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + place, std::move(self));
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Leaves `parent_` as it was. The caller must put the result into a list of children, or the node
// is deleted with it.
std::unique_ptr<Node> Node::DetachFromParent() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void Node::Destroy() {
  // The root cannot be destroyed this way, and a second call does not queue the node again.
  if (parent_ && !std::exchange(destroyPending_, true)) {
    World::Current().doomedNodes_.emplace_back(this);
  }
}

void Node::Shutdown() {
  // Inactive first, so that nothing added by a dying component gets created.
  Visit([](Node& node) {
    node.active_ = false;
    node.activeInHierarchy_ = false;
  });
  // The flags above were written directly, so no component has heard of the change yet;
  // `Component::Shutdown` makes the `OnDisable` call.
  ForEachComponentBelow([](Component& component) { component.Shutdown(); });
  // Only now, so that the components could still reach each other while they went.
  ForEachComponentBelow([](Component& component) { component.EndLifetime(); });
  Visit([](Node& node) { node.EndLifetime(); });
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  const auto shouldBeActive = [](const Node& node) {
    return node.active_ && (!node.parent_ || node.parent_->activeInHierarchy_);
  };
  // Activating a node below an inactive parent stores its wish in `active_` and changes nothing
  // else for now.
  if (shouldBeActive(*this) == activeInHierarchy_) {
    return;
  }
  // The whole branch changes before any component hears of it.
  Visit([&](Node& node) { node.activeInHierarchy_ = shouldBeActive(node); });
  ForEachComponentBelow([](Component& component) {
    // Asked anew for each component, since an earlier callback may have switched the node again.
    // Routines are stopped here because a disabled component can have some too, and `Synchronize`
    // sees no change in it.
    if (!component.node_->activeInHierarchy_) {
      component.StopRoutines();
    }
    component.Synchronize();
  });
}

void Node::SetNodeUnderConstruction(Node& node) {
  nodeUnderConstruction = &node;
}

Node& Node::TakeNodeUnderConstruction() {
  if (!nodeUnderConstruction) {
    throw std::logic_error("A component must be made by Node::Add");
  }
  // Emptied as it is taken, so one announcement serves one component, and a constructor may go on
  // to add others.
  return *std::exchange(nodeUnderConstruction, nullptr);
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Stored before it is synchronized, so `OnCreate` already finds the component on its node. The
  // reference survives growth of the list, which holds only pointers.
  Component& attached = *components_.emplace_back(std::move(component));
  attached.attached_ = true;
  attached.Synchronize();
}

Node& Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkPoseStale();
  return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
  // Normalized, so that rounding in repeated turns does not build up into a distortion.
  rotation_ = glm::normalize(rotation);
  MarkPoseStale();
  return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkPoseStale();
  return *this;
}

Quat Node::Rotation() const {
  return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

// Multiplies axis by axis and ignores rotations, so it is only an approximation below a turned
// parent with an uneven scale.
Vec3 Node::Scale() const {
  return parent_ ? parent_->Scale() * scale_ : scale_;
}

Node& Node::SetPosition(Vec3 position) {
  return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Node& Node::SetRotation(Quat rotation) {
  return SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Mat3 axes(LocalToWorld());
  // A scale of 0 on an axis cannot be undone, so such a node maps every point to its origin. With
  // a scale of 2 and a position of x = 1, the world's x = 5 becomes 2.
  return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

// Must follow every change to the local pose or the parent, or the cached matrices of the branch
// stay in use.
void Node::MarkPoseStale() {
  // Below a stale node everything is stale already.
  if (std::exchange(poseIsStale_, true)) {
    return;
  }
  for (const auto& child : children_) {
    child->MarkPoseStale();
  }
}

void Node::UpdateWorldPose() const {
  const Mat4 local = Compose(position_, rotation_, scale_);
  // The parent's matrix comes first: a node marked fresh below a stale parent would be missed by
  // the early return in `MarkPoseStale`.
  localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
  poseIsStale_ = false;
}

}  // namespace gb
