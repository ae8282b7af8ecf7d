/*
 * Measures the laid out labels of the developer and settings screens in five languages. Each round
 * sets the language, opens the screen, compares font sizes within a row and goes back to the game,
 * so that the next round opens the screen afresh. Sizes are compared within one language, not
 * between languages.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "interface/navigation/ui_screen.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

constexpr const char* kLanguages[] = {"en", "de", "es", "pl", "ar"};

/// Labels that stand side by side read at one size, in every language.
class LabelRowsTest : public InterfaceTest {
 protected:
  LabelRowsTest() { PlayIntro(); }

  Node& Open(ScreenId screen) {
    Navigation().ChangeScreen(screen);
    RunFor(1);
    return Panels::Find(screen)->GetNode();
  }

  void Leave() {
    Navigation().ChangeScreen(ScreenId::Game);
    RunFor(1);
  }

  static float SizeOf(ui::Label& label) { return label.Layout().fontSize; }

  // An empty name takes every label that is active in the hierarchy; otherwise the node's name
  // must match in full.
  static std::vector<ui::Label*> Shown(Node& root, std::string_view name = {}) {
    std::vector<ui::Label*> shown;
    for (ui::Label* label : root.GetAllInChildren<ui::Label>()) {
      if (label->GetNode().IsActiveInHierarchy() &&
          (name.empty() || label->GetNode().Name() == name)) {
        shown.push_back(label);
      }
    }
    return shown;
  }

  // Rounding to hundredths lets labels with tiny differences in position share one map key: 1.2341
  // and 1.2339 both give 123.
  static float Height(const Node& node) { return std::round(node.Position().y * 100); }
};

TEST_F(LabelRowsTest, EveryRowOfTheDeveloperScreenHasOneSizeAndOneLine) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    Localization::Current().SetLanguage(language);
    Node& screen = Open(ScreenId::DebugSettings);
    std::map<float, std::vector<ui::Label*>> rows;
    for (ui::Label* label : Shown(screen)) {
      rows[Height(label->GetNode())].push_back(label);
    }
    // Every label is measured against the first of its row, which is there because a row is made
    // when its first label is added.
    for (const auto& [height, row] : rows) {
      for (ui::Label* label : row) {
        EXPECT_EQ(SizeOf(*label), SizeOf(*row.front())) << label->Text();
        EXPECT_EQ(label->Layout().lineCount, 1) << label->Text();
      }
    }
    // Toggles 1 to 3 must stand level with toggle 0, or they would have wrapped onto another row.
    for (int preset = 1; preset < 4; ++preset) {
      const Node& toggle = *screen.Find(fmt::format("buttonsToggleQualityGraphics{}", preset));
      EXPECT_EQ(Height(toggle), Height(*screen.Find("buttonsToggleQualityGraphics0")));
    }
    Leave();
  }
}

TEST_F(LabelRowsTest, TheSettingsKeepTheQualityAtOneSizeAndTheirRowsShareOne) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    Localization::Current().SetLanguage(language);
    Node& screen = Open(ScreenId::Settings);
    ui::Label& quality = *screen.Find("textQuality")->Get<ui::Label>();
    // Taken before the first press, so a text that shrinks to fit after any of the five presses
    // shows up as a difference.
    const float size = SizeOf(quality);
    for (int press = 0; press < 5; ++press) {
      Tap("buttonQuality");
      EXPECT_EQ(SizeOf(quality), size) << quality.Text();
    }
    // The captions form one row and the two buttons the other. Both buttons must hold a label, as
    // the first one is taken without a check.
    const std::vector<std::vector<ui::Label*>> rows = {
        Shown(screen, "caption"),
        {screen.Find("buttonRateMe")->GetAllInChildren<ui::Label>().front(),
         screen.Find("buttonPrivacySettings")->GetAllInChildren<ui::Label>().front()}};
    for (const auto& row : rows) {
      for (ui::Label* label : row) {
        EXPECT_EQ(SizeOf(*label), SizeOf(*row.front())) << label->Text();
      }
    }
    Leave();
  }
}

}  // namespace
}  // namespace gb
