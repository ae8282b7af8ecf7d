#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace gb {

/// A named place in the scene's tree, with a pose, children and components, all of which it owns.
/// Keep a `Handle` to a node that may die before you do.
///
/// Components added to an active node are created on the spot. To wire several before any of them
/// wakes, build under `AddInactiveChild` and activate it last.
class Node final : public Trackable {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top of the scene down to this node, joined by '/'.
  std::string Path() const;

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  /// From 0 to 31. A new node takes its parent's.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  // Tree

  Node& AddChild(std::string name);
  Node& AddInactiveChild(std::string name);
  /// Null only for the world's two roots.
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  /// The first node of that name below this one, depth first, active or not.
  Node* Find(std::string_view name) const;
  /// Whether this is that node or lies below it.
  bool IsWithin(const Node& ancestor) const;

  /// Becomes the parent's last child.
  void SetParent(Node& parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  /// An index beyond either end means that end.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  /// Destroys the node and all below it at the end of the frame.
  void Destroy();
  bool IsDestroyPending() const { return destroyPending_; }

  // Activity

  /// The node's own switch.
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  /// Creates, enables or disables the components before it returns.
  void SetActive(bool active);

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    SetNodeUnderConstruction(*this);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) {
        return match;
      }
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  /// On this node or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }

  /// On this node and all below it, active or not.
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> matches;
    Visit([&](const Node& node) {
      for (const auto& component : node.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) {
          matches.push_back(match);
        }
      }
    });
    return matches;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Calls the visitor with this node and all below it, parents first.
  template <class Visitor>
  void Visit(const Visitor& visitor) {
    visitor(*this);
    // By index, since the visitor may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
      children_[i]->Visit(visitor);
    }
  }

  // Pose relative to the parent

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return EulerAnglesOf(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalRotation(Quat rotation);
  Node& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
  Node& SetLocalScale(Vec3 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  // Pose in the world

  const Mat4& LocalToWorld() const {
    if (poseIsStale_) {
      UpdateWorldPose();
    }
    return localToWorld_;
  }
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  /// The product of the scales down to here; exact unless a rotation skews it.
  Vec3 Scale() const;
  Node& SetPosition(Vec3 position);
  Node& SetRotation(Quat rotation);
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// Gives the origin where a scale of 0 leaves no answer.
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class Component;
  friend class World;

  Node(std::string name, Node* parent, bool active);

  static void SetNodeUnderConstruction(Node& node);
  static Node& TakeNodeUnderConstruction();
  Node& AddChild(std::string name, bool active);
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> DetachFromParent();
  void RefreshActivity();
  template <class Call>
  void ForEachComponentBelow(const Call& call);
  void Shutdown();
  void MarkPoseStale();
  void UpdateWorldPose() const;

  std::string name_;
  std::string tag_ = "Untagged";
  Node* parent_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  mutable Mat4 localToWorld_{1};
  mutable bool poseIsStale_ = true;
  int layer_;
  bool active_;
  bool activeInHierarchy_;
  bool destroyPending_ = false;
};

}  // namespace gb
