#pragma once

#include <string>
#include <string_view>

#include "engine/ui/fwd.h"
#include "game/progression/kilo_format.h"

namespace gb {
class Camera;
class Node;
class ParticleSystem;
}  // namespace gb

namespace gb::ReviviZi::Extensions {

using gb::KiloFormat;

/// Scrolls so that the item comes into view. An axis along which the content is too short for that
/// stays as it is.
void CenterScrollOnItem(ui::ScrollView& scroll, const ui::Box& mask, const ui::Box& item);

/// Loops the particles at that speed, unless they are playing already.
void ParticlePlayWithSetSimulationSpeed(ParticleSystem& particles, float simulationSpeed);
/// Stops playing particles; those in the air run out at that speed.
void ParticleStopWithQuickFade(ParticleSystem& particles, float simulationSpeedEnd);

void SetImageAlpha(ui::Image* image, float alpha);
/// "ContinuousDynamic" gives "Continuous Dynamic".
std::string SplitCamelCase(std::string_view text);
void ClearTransformChildren(Node& node);
bool RandomBoolean();

}  // namespace gb::ReviviZi::Extensions

namespace gb::ReviviZi::RendererExtensions {

int CountCornersVisibleFrom(const ui::Box& box, const Camera& camera);
int CountCornersVisibleIn(const ui::Box& box, const ui::Box& target);

// One corner is enough.
inline bool IsVisibleFrom(const ui::Box& box, const Camera& camera) {
  return CountCornersVisibleFrom(box, camera) > 0;
}
inline bool IsVisibleIn(const ui::Box& box, const ui::Box& target) {
  return CountCornersVisibleIn(box, target) > 0;
}

void SetLayer(int layer, Node& node);

}  // namespace gb::ReviviZi::RendererExtensions
