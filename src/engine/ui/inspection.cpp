/*
 * Reports which nodes can be seen and where a tap would reach them. Both public functions start
 * from `SightBoxes`, which gathers the unclipped part of each visible box in display pixels. They
 * then probe points of that area against the stage's own hit test, so the answer follows what the
 * pointer would really meet.
 */
#include "engine/ui/inspection.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/input/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/stage.h"
#include "engine/ui/text_input.h"

namespace gb::ui {
namespace {

constexpr float kFaintestVisible = 0.01f;
/// The middle first; the edges find a dimmer around the popup that stands on it.
constexpr Anchor kTapPlaces[] = {kCenter,       {0.5f, 0.05f}, {0.5f, 0.95f}, {0.05f, 0.5f},
                                 {0.95f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

struct Sighting {
  Node* node;
  /// Display pixels.
  Rect area;
  int order;
};

std::vector<Sighting> SightBoxes() {
  std::vector<Sighting> sightings;
  for (Canvas* canvas : Stage::Current().Canvases()) {
    const size_t first = sightings.size();
    WalkCanvas(*canvas, Reach::Visible, [&](const Placement& placement) {
      if (!placement.box || placement.alpha < kFaintestVisible) {
        return;
      }
      const Rect seen = placement.toCanvas.Bounds(placement.box->LocalRect())
                            .Intersection(placement.clip->Bounds());
      if (!seen.IsEmpty()) {
        const Rect area{Canvas::ToScreen(seen.min), Canvas::ToScreen(seen.max)};
        sightings.push_back({placement.node, area, placement.order});
      }
    });
    // Sorts only the entries of this canvas, so canvases stay in the order the stage lists them.
    // Being stable, it keeps the walk's order among equals.
    std::ranges::stable_sort(sightings | std::views::drop(first), {}, &Sighting::order);
  }
  return sightings;
}

/// A tap reaches a node by way of a box inside it, or of the control that it is a part of.
bool Reaches(Node* hit, Node& node) {
  // No hit means that nothing covers the node, so it counts as reached. `IsTappable` therefore
  // checks separately that something is hit.
  if (!hit || hit == &node) {
    return true;
  }
  // A node that is its own press target needs the press on the hit to end at it too; merely
  // containing the hit is not enough.
  if (PointerRouter::PressTarget(&node) == &node) {
    return PointerRouter::PressTarget(hit) == &node;
  }
  return hit->IsWithin(node) || node.IsWithin(*hit);
}

std::optional<Vec2> OpenPoint(const Sighting& sighting) {
  for (const Anchor place : kTapPlaces) {
    // For an area from (100, 200) to (300, 400) the first point is (200, 300) and the second (200,
    // 210).
    const Vec2 point = sighting.area.At(place);
    if (Reaches(Stage::Current().NodeAt(point), *sighting.node)) {
      return point;
    }
  }
  return std::nullopt;
}

std::string ShownText(const Node& node) {
  Label* label = node.Get<Label>();
  return label && label->IsEnabled() && label->Alpha() >= kFaintestVisible ? label->Text() : "";
}

std::string Caption(const Node& node) {
  std::string text = ShownText(node);
  for (const auto& child : node.Children()) {
    // Searches depth first and stops at the first text found; inactive children are left out with
    // all below them.
    if (text.empty() && child->IsActive()) {
      text = Caption(*child);
    }
  }
  return text;
}

std::string TextOf(const Node& node) {
  if (const auto* field = node.Get<TextInput>()) {
    return field->Text();
  }
  // Only a button speaks for the labels below it. Other nodes give just their own text, so a panel
  // does not repeat what its children show.
  return node.Get<Button>() ? Caption(node) : ShownText(node);
}

bool IsTappable(const Sighting& sighting, const Control& control) {
  const auto point = control.IsInteractable() ? OpenPoint(sighting) : std::nullopt;
  return point && Stage::Current().NodeAt(*point);
}

bool Matches(const Node& node, std::string_view ending) {
  const std::string path = node.Path();
  // The slash makes the ending start at a whole name: "play" matches "menu/play" but not
  // "menu/display".
  return path == ending || path.ends_with(fmt::format("/{}", ending));
}

}  // namespace

std::vector<VisibleNode> ListVisibleNodes() {
  const Vec2 display = Display::Current().Size();
  std::vector<VisibleNode> nodes;
  for (const Sighting& sighting : SightBoxes()) {
    const Node& node = *sighting.node;
    const Control* control = node.Get<Control>();
    const bool takesTaps = control && control->IsEnabled() && control->GetBox().TakesPointer();
    std::string text = TextOf(node);
    if (!takesTaps && text.empty()) {
      continue;
    }
    const Vec2 center = sighting.area.Center() / display;
    // The vertical position is flipped to count from the top: a centre at a quarter of the height
    // from the bottom becomes 0.75.
    nodes.push_back({.name = node.Name(),
                     .path = node.Path(),
                     .text = std::move(text),
                     .center = {center.x, 1 - center.y},
                     .size = sighting.area.Size() / display,
                     .tappable = takesTaps && IsTappable(sighting, *control)});
  }
  return nodes;
}

Result<Vec2> FindTapPoint(std::string_view nameOrPathEnding) {
  const std::vector<Sighting> sightings = SightBoxes();
  // Goes from front to back, and the first match decides: if it is covered, matches behind it are
  // not tried.
  for (const Sighting& sighting : sightings | std::views::reverse) {
    if (!Matches(*sighting.node, nameOrPathEnding)) {
      continue;
    }
    if (const auto point = OpenPoint(sighting)) {
      return *point;
    }
    // There is a node here: `OpenPoint` has already tried the middle and would have accepted it
    // had nothing been hit.
    const Node* cover = Stage::Current().NodeAt(sighting.area.Center());
    return Error{fmt::format("{} is covered by {}", nameOrPathEnding, cover->Path())};
  }
  return Error{fmt::format("nothing named {} is visible", nameOrPathEnding)};
}

}  // namespace gb::ui
