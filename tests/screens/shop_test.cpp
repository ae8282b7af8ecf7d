/*
 * Checks the shop's price and text rules as plain functions, then drives the built shop screens as
 * a player would. The screen tests share a fixture that adds every screen to the base scene, skips
 * the tutorial, sets the gold and taps into the shop. From there they tap, let game time run and
 * read back texts, gold and navigation, so each RunFor must outlast the transition before it.
 */
#include "screens/build_screens.h"
#include "screens/shop/shop_card.h"
#include "screens/shop/ui_free_unlock_button.h"
#include "screens/shop/upgrade_terms.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

TEST(UpgradeTerms, PriceFallsBackToTheNearestLowerLevel) {
  const std::map<int, int> whole{{0, 200}, {1, 220}, {2, 240}};
  EXPECT_EQ(UpgradePrice(whole, 1), 220);
  EXPECT_EQ(UpgradePrice(whole, 50), 240);
  const std::map<int, int> gappy{{2, 20}, {4, 40}, {5, 50}, {9, 90}, {10, 100}};
  // Level 3 has no entry, so it takes level 2's 20; level 1 lies below the lowest key and has no
  // price at all.
  EXPECT_EQ(UpgradePrice(gappy, 3), 20);
  EXPECT_EQ(UpgradePrice(gappy, 1), std::nullopt);
  EXPECT_EQ(UpgradePrice({}, 1), std::nullopt);
}

TEST(UpgradeTerms, GainTexts) {
  EXPECT_EQ(UpgradeGainText(UpgradeType::Damage, 0.01f, 1), "+1.0%");
  EXPECT_EQ(UpgradeGainText(UpgradeType::Speed, 0.005f, 1), "+0.5%");
  EXPECT_EQ(UpgradeGainText(UpgradeType::Damage, 0.5f, 40), "+2,000.2%");
  EXPECT_EQ(UpgradeGainText(UpgradeType::Gold, 0.02f, 10), "+20%");
  // The culture's marks, as in the amounts beside them.
  SetDisplaySeparators({",", "."});
  EXPECT_EQ(UpgradeGainText(UpgradeType::Damage, 0.5f, 40), "+2.000,2%");
  // The separators outlive the call that sets them, so they are put back before another test
  // formats a number.
  SetDisplaySeparators({});
}

TEST(FreeItem, TimeTexts) {
  // Seconds are dropped from the longer times: 5420 is 1h 30m 20s and shows as 1h 30m, while 600
  // still shows its 0s.
  for (const auto& [seconds, text] : {std::pair{5420, "1h 30m"},
                                      {3600, "1h 0m"},
                                      {1500, "25m"},
                                      {600, "10m 0s"},
                                      {545, "9m 5s"}}) {
    EXPECT_EQ(FreeItemTimeText(TimeSpan::FromSeconds(seconds)), text);
  }
}

class ShopTest : public InterfaceTest {
 protected:
  void BuildScene(Node& root) override {
    InterfaceTest::BuildScene(root);
    BuildScreens();
  }

  void OpenShop(int gold) {
    SkipTutorial();
    PlayIntro();
    Progression().SetGold(gold);
    Tap("buttonShop");
    RunFor(1);
  }
};

TEST_F(ShopTest, StaysVisibleWhenAnotherPopupFollowsTheUnlock) {
  OpenShop(1000);
  Tap("shopItem - WoodenPlank/buttonUnlock");
  Navigation().ShowPopup(PopupId::AutoShred);
  // The second popup comes up only once Back has closed the first, so the order of this list
  // matters.
  for (const PopupId popup : {PopupId::UnlockedItem, PopupId::AutoShred}) {
    RunFor(4);
    ASSERT_EQ(Navigation().CurrentPopup(), popup);
    PressBack();
  }
  RunFor(1);
  EXPECT_EQ(Navigation().CurrentScreen(), ScreenId::Shop);
  EXPECT_EQ(Shown("textHeaderItems"), "Items (5/85)");
  EXPECT_FALSE(ui::FindTapPoint("shopItem - WoodenPlank/buttonUnlock"));
}

TEST_F(ShopTest, TakesOverPricesThatArriveWhileItIsOpen) {
  OpenShop(1000);
  // The flag takes effect through the three calls after it: the catalogue is read again, the
  // elements are rebuilt from it, and the open shop is handed the result. The plank then costs
  // 600, which leaves 400 of the 1000 gold.
  SetRemote("_GAME_IS_CHEAPER_JSON", "false");
  Catalogue().Init();
  Progression().SetupShreddableElementsData();
  GamePorts::shop->RefreshPrices(Progression().ShreddableElementsData());
  Tap("shopItem - WoodenPlank/buttonUnlock");
  EXPECT_EQ(Progression().Gold(), 400);
}

TEST_F(ShopTest, FollowsACatalogueThatChangesItsLength) {
  OpenShop(0);
  const auto showFirst = [](int count) {
    for (int index = 0; const auto& entry : Progression().ShreddableElementsData()) {
      // Entries from `count` on are marked as belonging to the slots' shop, which takes them out
      // of this one. Each entry is rewritten, so a later call can lengthen the list again.
      entry->isFromSlotsShop = index++ >= count;
    }
    GamePorts::shop->RefreshPrices(Progression().ShreddableElementsData());
  };
  showFirst(2);
  RunFor(1);
  EXPECT_EQ(Shown("textHeaderItems"), "Items (2/2)");
  showFirst(40);
  RunFor(1);
  EXPECT_EQ(Shown("textHeaderItems"), "Items (4/40)");
}

TEST_F(ShopTest, EveryCatalogueHasACardAtTheSamePitch) {
  OpenShop(0);
  PressBack();
  RunFor(1);
  Navigation().ChangeScreen(ScreenId::SlotMachine);
  RunFor(1);
  Navigation().ChangeScreen(ScreenId::SpecialShop);
  RunFor(1);
  std::map<std::string, std::vector<const ShopCard*>> rows;
  for (const ShopCard* card : world.Root().GetAllInChildren<ShopCard>()) {
    const std::string& name = card->GetNode().Name();
    rows[name.substr(0, name.find(" - "))].push_back(card);
  }
  const std::map<std::string, size_t> counts{
      {"shopItem", 85}, {"specialItem", 12}, {"blade", 8}, {"color", 9}, {"sticker", 10}};
  for (const auto& [family, count] : counts) {
    const std::vector<const ShopCard*>& cards = rows[family];
    // A missing family yields an empty row here, and stopping at once keeps the two lookups below
    // in range.
    ASSERT_EQ(cards.size(), count) << family;
    const ui::Box& first = cards[0]->GetBox();
    const ui::Box& second = cards[1]->GetBox();
    // Positions include the card's scale, so dividing by it compares the pitch unscaled: 232 apart
    // at scale 0.5 would also give 464.
    EXPECT_FLOAT_EQ(
        (second.AnchoredPosition().x - first.AnchoredPosition().x) / first.GetNode().LocalScale().x,
        464)
        << family;
  }
}

TEST_F(ShopTest, DoesNotTrapAPlayerWhoCannotPayForTheTutorial) {
  OpenShop(0);
  PressBack();
  RunFor(1);
  // With no gold the unlock this step asks for cannot be bought, so Back has to keep working.
  TutorialManager::Instance().SetStepUnlockItem(TutorialManager::UnlockItem::UnlockItem, false);
  Navigation().ChangeScreen(ScreenId::Shop);
  RunFor(1);
  Tap("buttonBack");
  RunFor(1);
  EXPECT_EQ(Navigation().CurrentScreen(), ScreenId::Game);
}

}  // namespace
}  // namespace gb
