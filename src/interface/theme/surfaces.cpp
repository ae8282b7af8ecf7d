/*
 * Builds the surfaces of the interface, such as backdrops, headers, panels, cards, bars and the
 * name field, as small trees of nodes. The Add functions hang their nodes under the given parent,
 * dress them from the theme's constants and return references to the parts a caller goes on to
 * use. Ribbon titles share one path: AddTitle lays out the label, and TitleFit, attached by
 * AddScreenHeader or WidenForTitle, keeps resizing a box to suit it. AddStripes works on the fill
 * of a finished bar, so AddBar comes first.
 */
#include "interface/theme/surfaces.h"

#include <algorithm>

namespace gb::theme {
namespace {

using namespace ReviviZi;

constexpr float kRibbonHeight = 192;
/// The tails at each end of a ribbon.
constexpr float kRibbonTail = 84;
/// The height that the bars' pictures were drawn for, and their outline at that height.
constexpr float kBarHeight = 64;
constexpr float kBarOutline = 6;
constexpr int kLongestName = 16;

/// Between the text and each end of a ribbon.
constexpr float kTitleSide = kRibbonTail + 28;
/// A screen's header: as wide as a long title needs, short of the screen's edges.
constexpr float kHeaderWidth = 860;
// The header is scaled by 0.88, so 1200 comes to 1056 units and leaves 48 at each side of the
// design width of 1152.
constexpr float kWidestHeader = 1200;

// The side insets are 112 each, 84 for the tail and 28 of air, so that the text stays off the
// tails.
ui::Label& AddTitle(ui::Image& ribbon, std::string name) {
  return ui::AddLabel(ribbon, std::move(name), kTitleText)
      .SingleLine()
      .Inset(kTitleSide, 18, kTitleSide, 54);
}

/// Widens its box, from `least` to `most`, for a title that would otherwise shrink far below the
/// size of the others. `margin` lies between the box's edges and the title's ends.
class TitleFit : public ui::Widget {
 public:
  TitleFit(ui::Label& title, float least, float most, float margin)
      : title_(title), least_(least), most_(most), margin_(margin) {}

 private:
  // Measured anew in each late update, so a changed text needs no call. With the header's 860,
  // 1200 and margin of 224, a title 500 wide keeps 860, one of 800 gets 1024, and one of 1100
  // stops at 1200 and has to shrink.
  void OnLateUpdate() override {
    const float wanted = title_.PreferredSize().x + margin_;
    GetBox().SetWidth(std::clamp(wanted, least_, most_));
  }

  // Held by reference, so the label must live as long as this component.
  ui::Label& title_;
  float least_;
  float most_;
  float margin_;
};

}  // namespace

Backdrop AddBackdrop(ui::NodeRef screen, Tone tone) {
  auto& ground = ui::AddFill(screen, "backdrop").Blocking();
  auto& pattern =
      ui::AddImage(ground, "pattern", "pattern").Tiled().Tint(kWhite.WithAlpha(0.07f)).Stretch();
  auto& gradient = ground.With<ui::Gradient>(tone.top, tone.bottom);
  // The tweener gets the same gradient that is returned, so colours set directly on it and the
  // tweener's work meet in one object.
  return {gradient, ground.With<UIGradientTweener>(gradient), pattern};
}

Button& AddBackButton(ui::NodeRef screen) {
  return AddRoundButton(screen, "buttonBack", "back", kOrange).At(ui::kTopLeft, 96, -104);
}

ScreenHeader AddScreenHeader(ui::NodeRef screen, std::string titleTerm) {
  auto& ribbon = ui::AddImage(screen, "ribbon", "ribbon").Size(kHeaderWidth, kRibbonHeight);
  ribbon.At(ui::kTop, 0, -282).Scaled(0.88f);
  ui::Label& title = AddTitle(ribbon, "textHeader").Term(std::move(titleTerm));
  ribbon.With<TitleFit>(title, kHeaderWidth, kWidestHeader, 2 * kTitleSide);
  return {AddBackButton(screen), title};
}

ui::Image& AddDimmer(ui::NodeRef parent, std::string name) {
  const Color color = kDimmer.WithAlpha(ProjectConstants::alphaPopupBgDimmer);
  return ui::AddFill(parent, std::move(name), color).Blocking();
}

ui::Box& AddPanel(ui::NodeRef parent, std::string name, float width, float height) {
  auto& panel = ui::AddBox(parent, std::move(name)).Size(width, height).Blocking();
  // Only the part that shows, since large translucent layers are dear without a GPU.
  ui::AddImage(panel, "shadow", "shadow")
      .Tint(kBlack.WithAlpha(0.45f))
      .Size(width, 200)
      .At(ui::kBottom, 0, 30)
      .StretchX(-30);
  // Added after the shadow, which it has to cover.
  ui::AddImage(panel, "plate", "panel").Stretch();
  return panel;
}

ui::Label& AddRibbon(ui::NodeRef panel, std::string name) {
  auto& ribbon = ui::AddImage(panel, "ribbon", "ribbon").Size(kPanelWidth, kRibbonHeight);
  return AddTitle(ribbon.At(ui::kTop, 0, 4).StretchX(-24), std::move(name));
}

void WidenForTitle(ui::Box& holder, ui::Label& title, float widest) {
  // Read once, so the holder must have its resting width before the call; it never gets narrower
  // than that.
  const float least = holder.Width();
  // The max keeps the upper bound from falling below the lower one, which std::clamp does not
  // allow.
  holder.With<TitleFit>(title, least, std::max(least, widest), 2 * kTitleSide + 24);
}

ui::Image& AddWell(ui::NodeRef parent, std::string name, float width, float height) {
  return ui::AddImage(parent, std::move(name), "well").Size(width, height);
}

Card AddCard(ui::NodeRef parent, std::string name, float width, float height, Tone tone) {
  auto& image = ui::AddImage(parent, std::move(name), "card").Size(width, height);
  ui::AddImage(image, "trim", "card_trim").Stretch();
  return {image, image.With<ui::Gradient>(tone.top, tone.bottom)};
}

UIProgressBar& AddBar(ui::NodeRef parent, std::string name, float width, float height, Tone tone) {
  // The outline grows with the bar: a height of 32 gives a scale of 0.5 and an inset of 3, so the
  // fill stays inside the track's outline.
  const float scale = height / kBarHeight;
  auto& track = ui::AddImage(parent, std::move(name), "bar_track").DetailScale(scale);
  auto& area = ui::AddBox(track.Size(width, height), "fillArea").Inset(kBarOutline * scale);
  auto& fill = ui::AddImage(area, "fill", "bar_fill").DetailScale(scale).Stretch();
  return track.With<UIProgressBar>(fill.Shaded(tone.top, tone.bottom).GetBox());
}

UITiledImageTweener& AddStripes(UIProgressBar& bar) {
  // The fill's height is read once, here, so size the bar before adding stripes.
  auto& window = ui::AddBox(bar.Fill(), "stripes").Masked(bar.Fill().Height() / 2);
  return ui::AddImage(window, "tile", "stripes")
      .Tiled()
      .Tint(kWhite.WithAlpha(0.3f))
      .Stretch()
      .With<UITiledImageTweener>();
}

UIInputFieldBackground& AddNameField(ui::NodeRef parent, std::string name,
                                     std::string placeholderTerm) {
  auto& frame = AddWell(parent, "inputFieldBackground", 560, 124);
  auto& border = ui::AddImage(frame, "imageBorder", "rounded_frame").DetailScale(0.9f).Stretch();
  auto& area = ui::AddBox(frame, std::move(name));
  auto& placeholder = ui::AddLabel(area, "textPlaceholder", Lettering(46, kPaleBlue));
  placeholder.Term(std::move(placeholderTerm)).SingleLine().Inset(kMargin, 0);
  auto& text = ui::AddLabel(area, "textInput", kButtonText).SingleLine().Inset(kMargin, 0);
  auto& field = area.With<ui::TextInput>(text, &placeholder, kLongestName);
  // The pencil is a second way into the field: a click on it begins the edit.
  ui::AddImage(frame, "buttonInputActivation", "pencil")
      .Size(100)
      .At(ui::kTopRight, -6, -10)
      .With<ui::Button>()
      .Clicked.Subscribe(&field, &ui::TextInput::BeginEdit);
  // With no fill image in the look, selection shows on the border and the text.
  auto& background = frame.With<UIInputFieldBackground>(field, placeholder,
                                                        SelectionLook{&border, nullptr, &text});
  background.minimalWidth = 520;
  background.maximalWidth = 780;
  background.additionalWidth = 150;
  return background;
}

}  // namespace gb::theme
