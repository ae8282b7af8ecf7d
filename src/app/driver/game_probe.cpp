#include "app/driver/internal/game_probe.h"

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace gb::app {

JsonValue DescribeState() {
  return {{"scene", World::Current().SceneName()}};
}

JsonValue SavedValue(std::string_view /*key*/) {
  return nullptr;
}

void ShowByName(std::string_view name) {
  throw std::invalid_argument(fmt::format("there is nothing called \"{}\" to show", name));
}

}  // namespace gb::app
