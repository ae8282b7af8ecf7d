#pragma once

#include "interface/theme/button.h"
#include "interface/widgets/ui_gradient_tweener.h"
#include "interface/widgets/ui_input_field_background.h"
#include "interface/widgets/ui_progress_bar.h"
#include "interface/widgets/ui_tiled_image_tweener.h"

// What things stand on. Each is centred on its parent until it is placed.
namespace gb::theme {

struct Backdrop {
  ui::Gradient& gradient;
  ReviviZi::UIGradientTweener& tweener;
  ui::Image& pattern;
};

/// The patterned ground of a full screen. It stops the pointer.
Backdrop AddBackdrop(ui::NodeRef screen, Tone tone = kDusk);

/// In the top left corner.
Button& AddBackButton(ui::NodeRef screen);

struct ScreenHeader {
  Button& buttonBack;
  ui::Label& title;
};

/// The back button at the top left and a ribbon under the counters; together `kHeaderHeight` high.
ScreenHeader AddScreenHeader(ui::NodeRef screen, std::string titleTerm);

/// Darkens and blocks all behind it. Add a `ui::Button` to make it close something.
ui::Image& AddDimmer(ui::NodeRef parent, std::string name = "imageBackgroundDimmer");

/// The blue, bolted plate of a popup. It stops the pointer. Keep 70 units clear at its edges.
ui::Box& AddPanel(ui::NodeRef parent, std::string name, float width, float height);
/// A red ribbon astride the panel's top edge, reaching 80 units into it. Returns its title.
ui::Label& AddRibbon(ui::NodeRef panel, std::string name = "textHeader");
/// Lets the box that holds a ribbon widen, up to `widest`, for a title that would otherwise shrink.
void WidenForTitle(ui::Box& holder, ui::Label& title, float widest);
/// A dark hollow in a panel or a backdrop.
ui::Image& AddWell(ui::NodeRef parent, std::string name, float width, float height);

struct Card {
  ui::Image& image;
  ui::Gradient& tint;
};

/// A raised tile, as for an item of a shop. Its content goes under `image`.
Card AddCard(ui::NodeRef parent, std::string name, float width, float height, Tone tone = kBlue);

/// A bar from 0 to 1.
ReviviZi::UIProgressBar& AddBar(ui::NodeRef parent, std::string name, float width, float height,
                                Tone tone = kGreen);
/// Stripes that run along the bar's fill once they are activated.
ReviviZi::UITiledImageTweener& AddStripes(ReviviZi::UIProgressBar& bar);

/// A line to type a name into, in a frame that grows with it. `name` is that of the field.
ReviviZi::UIInputFieldBackground& AddNameField(ui::NodeRef parent, std::string name,
                                               std::string placeholderTerm);

}  // namespace gb::theme
