#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace gb::standins::look {

// The stand-ins' own look: flat and quiet, so that nobody takes them for part of the game.

inline constexpr Color kInk = Color::Hex(0x1F2937);
inline constexpr Color kMuted = Color::Hex(0x64748B);
inline constexpr Color kPale = Color::Hex(0xE2E8F0);
inline constexpr Color kNight = Color::Hex(0x0F172A);
inline constexpr Color kAccent = Color::Hex(0x0D9488);
inline constexpr Color kAmber = Color::Hex(0xFBBF24);

/// Canvas orders, all above the game's.
enum class Depth { Banner = 100, FullScreenAd = 200, Dialog = 300 };
enum class Symbol { Disc, Ring, Cross, Check, Shield, Megaphone, Person };
enum class Emphasis { Primary, Secondary };

/// A canvas that outlives scene loads, until it is dismissed.
ui::Canvas& AddOverlay(std::string name, Depth depth);
void Dismiss(Node& overlay);

/// Dims and blocks the screen, and centres on it a card with a test tag and a title.
ui::Image& AddCard(ui::NodeRef overlay, float height, std::string tag, std::string title);
ui::Image& AddRounded(ui::NodeRef parent, std::string name, Color color, float radius);
ui::Image& AddSymbol(ui::NodeRef parent, Symbol symbol, Color color, float size);
/// A white symbol on a coloured disc.
ui::Image& AddBadge(ui::NodeRef parent, Symbol symbol, Color color, float size);
/// The amber label that marks a view as a test.
ui::Image& AddTestTag(ui::NodeRef parent, std::string text, float width);

ui::Label& AddHeading(ui::NodeRef parent, std::string name, std::string text, float size,
                      Color color = kInk);
ui::Label& AddBody(ui::NodeRef parent, std::string name, std::string text, float size,
                   Color color = kMuted);

ui::Button& AddButton(ui::NodeRef parent, std::string name, std::string text, Emphasis emphasis,
                      float width);
/// A row of that width which flips wherever it is tapped, with its switch on the right.
ui::Toggle& AddSwitchRow(ui::NodeRef parent, std::string name, bool on, float width);

/// The test user's profile picture, as a PNG file.
std::string PortraitPng();

}  // namespace gb::standins::look
