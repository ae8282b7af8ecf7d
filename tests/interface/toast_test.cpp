#include <tuple>

#include "interface/overlays/ui_notification_controller.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

/// In fractions of the display, from its top.
float TopOf(const ui::VisibleNode& node) {
  return node.center.y - node.size.y / 2;
}

bool Overlap(const ui::VisibleNode& a, const ui::VisibleNode& b) {
  const Vec2 reach = (a.size + b.size) / 2.0f;
  const Vec2 apart = glm::abs(a.center - b.center);
  return apart.x < reach.x && apart.y < reach.y;
}

class ToastTest : public InterfaceTest {
 protected:
  ToastTest() { SkipTutorial(); }

  /// The toast, once it has come in, and the texts that it covers.
  static std::pair<ui::VisibleNode, std::vector<std::string>> Toast() {
    const std::vector<ui::VisibleNode> nodes = ui::ListVisibleNodes();
    const auto toast = std::ranges::find(nodes, "textNotificationMsg", &ui::VisibleNode::name);
    EXPECT_NE(toast, nodes.end());
    std::vector<std::string> covered;
    for (const ui::VisibleNode& node : nodes) {
      if (&node != &*toast && !node.text.empty() && Overlap(node, *toast)) {
        covered.push_back(node.name);
      }
    }
    return {*toast, covered};
  }
};

TEST_F(ToastTest, AToastStandsClearOfTheTextUnderIt) {
  PlayIntro();
  ASSERT_TRUE(Shown("textNextItemValue"));
  PressBack();
  RunFor(0.5);
  const auto [quit, covered] = Toast();
  EXPECT_EQ(quit.text, "PRESS BACK AGAIN TO QUIT");
  EXPECT_TRUE(covered.empty()) << covered.front();

  // A part that the screen marks counts as text; the toast goes below it.
  ui::AddBox(Panels::Layer(InterfaceLayer::Hud), "picture")
      .Size(400, 600)
      .Dock(ui::kTop)
      .With<KeepClearOfToasts>();
  UINotificationController::Instance().ShowNotificationMsg("Blades changed");
  RunFor(0.5);
  EXPECT_GT(TopOf(Toast().first), 600 / ui::Canvas::kHeight);

  // A band with room for one line only: a long message takes the width to fit on one.
  for (const auto& [name, anchor, height] :
       {std::tuple{"above", ui::kTop, 900.0f}, std::tuple{"below", ui::kBottom, 998.0f}}) {
    ui::AddBox(Panels::Layer(InterfaceLayer::Hud), name)
        .Size(1000, height)
        .Dock(anchor)
        .With<KeepClearOfToasts>();
  }
  UINotificationController::Instance().ShowNotificationMsg("No tienes suficientes llaves");
  RunFor(0.5);
  const ui::VisibleNode line = Toast().first;
  EXPECT_GT(TopOf(line), 900 / ui::Canvas::kHeight);
  EXPECT_LT(TopOf(line) + line.size.y, 1050 / ui::Canvas::kHeight);
}

}  // namespace
}  // namespace gb
