#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

// The driver's view into the game, and its one way of steering it other than by input.
namespace gb::app {

using JsonValue = nlohmann::ordered_json;

JsonValue DescribeState();
/// Null if there is none.
JsonValue SavedValue(std::string_view key);
/// Opens a screen, a popup or a cross-promotion page. Throws for an unknown name.
void ShowByName(std::string_view name);

}  // namespace gb::app
