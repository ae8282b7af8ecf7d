/*
 * Checks how a tutorial step takes hold of scene elements and lets them go. The fixture builds the
 * parts of a hint on one canvas and hands them to the tutorial manager, which the tests reach as a
 * singleton. A test then registers targets that record what is done to them, activates a step,
 * lets frames pass, and reads the targets, the hand and the drag flag.
 */
#include <deque>

#include "engine/ui/ui.h"
#include "game/tutorial/tutorial_hint.h"
#include "rules_fixture.h"

namespace gb {
namespace {

using Type = TutorialManager::TutorialType;

struct Target : TutorialTarget {
  explicit Target(Node& node) : node(node) {}

  void SetElement(bool active) override { isLifted = active; }
  Node& IndicatorParent() override { return node; }
  Vec2 PosIndicator() const override { return {0, 0}; }
  Action ActionOnClickIndicator() const override { return action; }

  Node& node;
  // Filled in by the test after the target is registered but before its step is activated.
  Action action;
  bool isLifted = false;
};

class TutorialTest : public RulesTest {
 protected:
  void BuildScene(Node& root) override {
    RulesTest::BuildScene(root);
    canvas = &ui::AddCanvas(root, "canvas").GetNode();
    Node& dimmer = ui::AddFill(*canvas, "dimmer").GetNode();
    hand = &ui::AddBox(*canvas, "hand").Size(200).GetNode();
    Node& pulse = ui::AddBox(*hand, "pulse").GetNode();
    Node& button = ui::AddButton(pulse, "button").GetNode();
    Node& image = ui::AddFill(button, "image").GetNode();
    Tutorial().SetHint(canvas->Add<TutorialHint>(
        TutorialHint::Parts{dimmer, *hand, pulse, button, image, *canvas}));
  }

  static TutorialManager& Tutorial() { return TutorialManager::Instance(); }

  Target& AddTarget(Type type, int step) {
    Target& target = targets.emplace_back(ui::AddBox(*canvas, "target").GetNode());
    Tutorial().AddTutorialElement(type, step, target);
    return target;
  }

  Node* canvas = nullptr;
  Node* hand = nullptr;
  // A deque, because emplace_back leaves references to earlier targets valid. The tests hold on to
  // such references while they add more, and a growing vector would move the targets away.
  std::deque<Target> targets;
};

TEST_F(TutorialTest, AHintLiftsItsElementsPointsAtTheLastAndKeepsOtherHintsOut) {
  StartGame();
  int clicks = 0;
  const Target& first = AddTarget(Type::UnlockItem, 1);
  Target& last = AddTarget(Type::UnlockItem, 1);
  last.action = [&clicks] { ++clicks; };
  const Target& other = AddTarget(Type::SlotMachine, 11);

  Tutorial().ActiveElementsByStep(Type::UnlockItem, 1);
  // Asked for while the first hint is still up, so `other` must stay down.
  Tutorial().ActiveElementsByStep(Type::SlotMachine, 11);
  RunFor(1);
  EXPECT_TRUE(first.isLifted && last.isLifted && !other.isLifted);
  EXPECT_EQ(hand->Parent(), &last.node);
  EXPECT_FALSE(GameManager::IsDragElementsEnabled());
  Tap("button");
  EXPECT_EQ(clicks, 1);

  Tutorial().DisableLastElements(true);
  RunFor(0.5);
  EXPECT_FALSE(first.isLifted || last.isLifted || hand->IsActive());
  EXPECT_TRUE(GameManager::IsDragElementsEnabled());
}

TEST_F(TutorialTest, AStepThatEndsBeforeItsHandHasComeLeavesNoHand) {
  StartGame();
  AddTarget(Type::UnlockItem, 1);
  Tutorial().ActiveElementsByStep(Type::UnlockItem, 1);
  // A single frame, so the step is ended while its hand is still on the way.
  Step();
  Tutorial().DisableLastElements(false);
  RunFor(1);
  EXPECT_FALSE(hand->IsActive());
  EXPECT_TRUE(Tutorial().IsActiveTutorialIndicator());
}

}  // namespace
}  // namespace gb
