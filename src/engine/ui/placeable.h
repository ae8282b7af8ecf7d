#pragma once

#include <utility>

#include "base/math.h"
#include "engine/scene/node.h"

namespace gb::ui {

/// A point of a rectangle, as fractions of its width and height from the lower left.
struct Anchor {
  float x = 0.5f;
  float y = 0.5f;

  operator Vec2() const { return {x, y}; }
};

inline constexpr Anchor kTopLeft{0, 1};
inline constexpr Anchor kTop{0.5f, 1};
inline constexpr Anchor kTopRight{1, 1};
inline constexpr Anchor kMiddleLeft{0, 0.5f};
inline constexpr Anchor kCenter{0.5f, 0.5f};
inline constexpr Anchor kMiddleRight{1, 0.5f};
inline constexpr Anchor kBottomLeft{0, 0};
inline constexpr Anchor kBottom{0.5f, 0};
inline constexpr Anchor kBottomRight{1, 0};

/// An argument that is a node, or any component on one.
class NodeRef {
 public:
  NodeRef(Node& node) : node_(node) {}
  NodeRef(Node* node) : node_(*node) {}
  NodeRef(const Component& component) : node_(component.GetNode()) {}
  NodeRef(const Component* component) : node_(component->GetNode()) {}

  Node& GetNode() const { return node_; }

 private:
  Node& node_;
};

/// The words that layouts are written in, for any component with a `GetBox`. Lengths are canvas
/// units, y up.
///
///     auto& card = ui::AddImage(screen, "card", "panel").At(ui::kTop, 0, -500).Size(900, 600);
///     textTitle = &ui::AddLabel(card, "textTitle", style).Term("Game/Claim").Inset(40);
///     buttonClose = &ui::AddImage(card, "buttonClose", "x").At(ui::kTopRight).With<ui::Button>();
template <class Self>
class Placeable {
 public:
  /// Puts the pivot at an offset from a point of the parent. The size stays.
  Self& At(Anchor anchor, float x = 0, float y = 0) {
    const Vec2 size = Target().Size();
    Target().SetAnchors(anchor, anchor);
    Target().SetSize(size);
    Target().SetAnchoredPosition({x, y});
    return Me();
  }

  /// From the parent's centre.
  Self& At(float x, float y) { return At(kCenter, x, y); }

  /// As `At`, with the pivot at the same point: lies inside that corner or edge of the parent.
  Self& Dock(Anchor anchor, float x = 0, float y = 0) { return Pivot(anchor).At(anchor, x, y); }

  /// The point that `At` places, and that scaling and turning go around. The centre by default.
  Self& Pivot(Anchor pivot) {
    Target().SetPivot(pivot);
    return Me();
  }

  /// Gives a fixed size, and so ends any stretching.
  Self& Size(float width, float height) {
    const Vec2 anchor = glm::mix(Target().AnchorMin(), Target().AnchorMax(), Target().PivotPoint());
    Target().SetAnchors(anchor, anchor);
    Target().SetSize({width, height});
    return Me();
  }

  Self& Size(float side) { return Size(side, side); }

  /// Fills the parent, less these margins; negative ones reach beyond it.
  Self& Inset(float left, float top, float right, float bottom) {
    Target().SetAnchors({0, 0}, {1, 1});
    Target().SetOffsets({left, bottom}, {-right, -top});
    return Me();
  }

  Self& Inset(float sides, float ends) { return Inset(sides, ends, sides, ends); }
  Self& Inset(float margin) { return Inset(margin, margin); }
  Self& Stretch() { return Inset(0); }

  /// Follows the parent's width, less the margins. Use it after `At` and `Size`.
  Self& StretchX(float left, float right) {
    Target().StretchAxis(0, left, right);
    return Me();
  }

  Self& StretchX(float margin = 0) { return StretchX(margin, margin); }

  Self& StretchY(float top, float bottom) {
    Target().StretchAxis(1, bottom, top);
    return Me();
  }

  Self& StretchY(float margin = 0) { return StretchY(margin, margin); }

  Self& Scaled(float scale) {
    Me().GetNode().SetLocalScale(scale);
    return Me();
  }

  /// Anticlockwise.
  Self& Turned(float degrees) {
    Me().GetNode().SetLocalEuler({0, 0, degrees});
    return Me();
  }

  /// Switches the node on or off.
  Self& Show(bool shown = true) {
    Me().GetNode().SetActive(shown);
    return Me();
  }

  Self& Hide() { return Show(false); }
  bool IsShown() const { return static_cast<const Self&>(*this).GetNode().IsActive(); }

  /// Keeps the pointer from what lies behind, as panels and dimmers should.
  Self& Blocking() {
    Target().SetTakesPointer(true);
    return Me();
  }

  /// Shows what is below this node only inside its rectangle.
  Self& Masked(float cornerRadius = 0) {
    Target().SetMask(cornerRadius);
    return Me();
  }

  /// Adds a component to the same node and returns that component.
  template <class T, class... Args>
  T& With(Args&&... args) {
    return Me().GetNode().template Add<T>(std::forward<Args>(args)...);
  }

 private:
  Self& Me() { return static_cast<Self&>(*this); }
  auto& Target() { return Me().GetBox(); }
};

}  // namespace gb::ui
