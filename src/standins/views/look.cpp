#include "standins/views/look.h"

#include <fmt/core.h>

#include <map>

#include "engine/scene/world.h"

namespace gb::standins::look {
namespace {

constexpr float kCardWidth = 960;
constexpr float kRowHeight = 124;
// Symbols are drawn on a square of this many pixels.
constexpr float kSymbolPixels = 256;

// The shapes lie on a field of 100 by 100. Rasterize puts them in a group that fills with white
// but sets no stroke color, so line drawings must name their own stroke, and an outline such as
// the ring also turns the fill off.
const char* ShapesOf(Symbol symbol) {
  switch (symbol) {
    case Symbol::Disc:
      return R"(<circle cx="50" cy="50" r="49.5"/>)";
    case Symbol::Ring:
      return R"(<circle cx="50" cy="50" r="46" fill="none" stroke="#fff" stroke-width="6"/>)";
    case Symbol::Cross:
      return R"(<path d="M24 24L76 76M76 24L24 76" stroke="#fff" stroke-width="13"/>)";
    case Symbol::Check:
      return R"(<path d="M18 53L41 75L83 28" fill="none" stroke="#fff" stroke-width="14"/>)";
    case Symbol::Shield:
      return R"(<path d="M50 12L82 23V50Q82 76 50 90Q18 76 18 50V23ZM36 50L47 61L65 41"
                      fill="none" stroke="#fff" stroke-width="8"/>)";
    case Symbol::Megaphone:
      return R"(<path d="M14 40H36L70 20V76L36 56H14ZM27 58L32 80H39L35 58Z" stroke="#fff"
                      stroke-width="8"/><path d="M86 38V58" stroke="#fff" stroke-width="8"/>)";
    case Symbol::Person:
      return R"(<circle cx="50" cy="32" r="20"/><path d="M14 88Q14 58 50 58Q86 58 86 88Z"/>)";
  }
  return "";
}

// The view box scales the field of 100 to 256 pixels, so a stroke of 8 comes out about 20 pixels
// wide. `shapes` must be well-formed SVG elements, since the result is used unchecked.
Image Rasterize(std::string_view shapes) {
  return *Image::Decode(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 100 100">
         <g fill="#fff" stroke-linecap="round" stroke-linejoin="round">{1}</g></svg>)",
      kSymbolPixels, shapes));
}

/// Draws each symbol when it is first needed.
class SymbolTextures final : public System {
 public:
  const TexturePtr& Of(Symbol symbol) {
    // The first request adds an empty entry, which is then filled through this reference. Entries
    // of a `std::map` stay in place as others are added, so the returned reference stays good too.
    TexturePtr& texture = textures_[symbol];
    if (!texture) {
      texture = Texture::Make(Rasterize(ShapesOf(symbol)), {.mipmaps = true});
    }
    return texture;
  }

 private:
  std::map<Symbol, TexturePtr> textures_;
};

ui::Sprite SpriteOf(Symbol symbol) {
  return World::Current().Get<SymbolTextures>().Of(symbol);
}

}  // namespace

// Hangs below the persistent root and not in a scene, so it stays until Dismiss is called.
ui::Canvas& AddOverlay(std::string name, Depth depth) {
  return ui::AddCanvas(World::Current().PersistentRoot(), std::move(name), static_cast<int>(depth));
}

void Dismiss(Node& overlay) {
  // Makes the overlay inactive at once, whenever the destruction itself takes place.
  overlay.SetActive(false);
  overlay.Destroy();
}

ui::Image& AddCard(ui::NodeRef overlay, float height, std::string tag, std::string title) {
  // Added before the card, so that it lies behind it.
  ui::AddFill(overlay, "dimmer", kNight.WithAlpha(0.72f)).Blocking();
  ui::Image& card = AddRounded(overlay, "card", kWhite, 56).Size(kCardWidth, height);
  AddTestTag(card, std::move(tag), 340).At(ui::kTop);
  // Standing 320 below the top, the title leaves room for the badge that the dialogs place at 170.
  AddHeading(card, "title", std::move(title), 68).At(ui::kTop, 0, -320).Size(840, 100);
  return card;
}

ui::Image& AddRounded(ui::NodeRef parent, std::string name, Color color, float radius) {
  // A disc whose halves are drawn apart.
  constexpr float kBorder = kSymbolPixels / 2 - 1;
  // A copy of the sprite, so the border set here doesn't reach the plain discs of badges and
  // knobs.
  ui::Sprite sprite = SpriteOf(Symbol::Disc);
  // A border of 127 on each side of 256 pixels leaves 2 in the middle to stretch, so the corners
  // stay round at any size.
  sprite.border = ui::Edges::All(kBorder);
  // Scales the border to the wanted radius: for 56 the factor is 56 / 127, about 0.44.
  return ui::AddImage(parent, std::move(name), sprite).DetailScale(radius / kBorder).Tint(color);
}

ui::Image& AddSymbol(ui::NodeRef parent, Symbol symbol, Color color, float size) {
  return ui::AddImage(parent, "symbol", SpriteOf(symbol)).Size(size).Tint(color);
}

ui::Image& AddBadge(ui::NodeRef parent, Symbol symbol, Color color, float size) {
  ui::Image& disc = AddSymbol(parent, Symbol::Disc, color, size);
  // The symbol is a child of the disc and takes 0.58 of its size: on a badge of 170 it is about 99
  // wide.
  AddSymbol(disc, symbol, kWhite, size * 0.58f);
  return disc;
}

ui::Image& AddTestTag(ui::NodeRef parent, std::string text, float width) {
  ui::Image& tag = AddRounded(parent, "tag", kAmber, 32).Size(width, 64);
  AddHeading(tag, "testTag", std::move(text), 34).Inset(20, 4);
  return tag;
}

ui::Label& AddHeading(ui::NodeRef parent, std::string name, std::string text, float size,
                      Color color) {
  return ui::AddLabel(parent, std::move(name), {.size = size, .color = color, .rich = false},
                      std::move(text));
}

ui::Label& AddBody(ui::NodeRef parent, std::string name, std::string text, float size,
                   Color color) {
  return ui::AddLabel(parent, std::move(name),
                      {.size = size, .color = color, .weight = -0.015f, .rich = false},
                      std::move(text));
}

ui::Button& AddButton(ui::NodeRef parent, std::string name, std::string text, Emphasis emphasis,
                      float width) {
  const bool primary = emphasis == Emphasis::Primary;
  const Color color = primary ? kAccent : kPale;
  ui::Image& face = AddRounded(parent, std::move(name), color, 36).Size(width, kRowHeight);
  AddHeading(face, "text", std::move(text), 46, primary ? kWhite : kInk).Inset(24, 8);
  ui::Button& button = face.With<ui::Button>();
  // Both handlers start from the captured `color`, not from what the face shows, so repeated
  // presses don't darken it further.
  button.Pressed.Subscribe(face, [&face, color] { face.SetColor(color.Shaded(0.85f)); });
  button.Released.Subscribe(face, [&face, color] { face.SetColor(color); });
  return button;
}

ui::Toggle& AddSwitchRow(ui::NodeRef parent, std::string name, bool on, float width) {
  // Half the knob is 27, so at 26 its edge reaches 53 of the track's half width of 60. The gap of
  // 7 equals the one above and below, (68 - 54) / 2.
  constexpr float kKnobTravel = 26;
  ui::Toggle& toggle =
      ui::AddBox(parent, std::move(name)).Size(width, kRowHeight).With<ui::Toggle>();
  ui::AddFill(toggle, "rule", kPale).Dock(ui::kTop).Size(width, 4);
  ui::Image& track = AddRounded(toggle, "track", kPale, 34).Size(120, 68).Dock(ui::kMiddleRight);
  ui::Image& knob = AddSymbol(track, Symbol::Disc, kWhite, 54);
  const auto show = [&track, &knob](bool isOn) {
    track.SetColor(isOn ? kAccent : kPale.Shaded(0.85f));
    knob.At(isOn ? kKnobTravel : -kKnobTravel, 0);
  };
  toggle.Changed.Subscribe(track, show);
  // The direct call to `show` below sets the first look, so it is right whether or not `SetOn`
  // raises an event. Callers subscribe after this and hear only of later changes.
  toggle.SetOn(on, false);
  show(on);
  return toggle;
}

std::string PortraitPng() {
  // The literal needs its own delimiter because `scale(0.8)"` holds the characters that would end
  // a plain raw string. The background names its own fill, while the person takes the group's
  // white. Scaled by 0.8 and moved by 10, the figure stays centered: 50 * 0.8 + 10 = 50.
  return *Rasterize(fmt::format(R"svg(<rect width="100" height="100" fill="#{}"/>
                                      <g transform="translate(10 16) scale(0.8)">{}</g>)svg",
                                kAccent.ToHex(), ShapesOf(Symbol::Person)))
              .EncodePng();
}

}  // namespace gb::standins::look
