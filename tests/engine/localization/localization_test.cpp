/*
 * Loads a small table of terms in two languages and checks which language is current, what a term
 * translates to and how a label follows both. The fixture fills the shared Localization before
 * each test body, so a test starts from the same three rows.
 */
#include "engine/localization/localization.h"

#include "engine/ui/label.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

class LocalizationTest : public WorldTest {
 protected:
  LocalizationTest() {
    // The empty German cell of "Note" is there for the fallback to English, and its backslash and
    // n must come out as a line break.
    terms
        .LoadTable(
            "Key\tEnglish\tGerman\n"
            "Code\ten\tde\n"
            "Level\tLevel {LEVEL}\tStufe {LEVEL}\n"
            "Note\tOne\\nTwo\t\n")
        .OrThrow();
  }

  LogCapture log;
  Localization& terms = Localization::Current();
};

TEST_F(LocalizationTest, StartsInTheRememberedLanguageElseTheDevicesElseTheFirst) {
  bool chosen = false;
  const Connection connection = terms.Chosen.Connect([&](const Language&) { chosen = true; });
  const char* cases[][3] = {{"", "de_AT.UTF-8", "German"},
                            {"English", "de-DE", "English"},
                            {"Klingon", "de", "German"},
                            {"", "fr-FR", "English"}};
  for (const auto& [remembered, locale, expected] : cases) {
    // An unknown remembered name such as "Klingon" counts as none, and of "de_AT.UTF-8" the
    // language part decides. Restoring must not raise Chosen.
    terms.Restore(remembered, locale);
    EXPECT_EQ(terms.CurrentLanguage().name, expected);
  }
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(terms.SetLanguage("English"));
  EXPECT_TRUE(chosen);
}

TEST_F(LocalizationTest, FallsBackToTheFirstLanguageAndSurvivesADamagedTable) {
  // The row "Level" lacks its English cell, so the whole table is refused and the one loaded
  // before stays in use.
  EXPECT_FALSE(terms.LoadTable("Key\tEnglish\nCode\ten\nLevel\n"));
  EXPECT_FALSE(terms.SetLanguage("Klingon"));
  EXPECT_EQ(terms.Translate("Note", "German"), "One\nTwo");
  EXPECT_EQ(terms.Translate("Level", "German"), "Stufe {LEVEL}");
  EXPECT_EQ(terms.Translate("Unknown"), "");
}

TEST_F(LocalizationTest, ALabelFollowsItsTermUntilItIsGivenAText) {
  ui::Label& label = ui::AddLabel(world.Root(), "label", {}).Term("Level");
  // The value contains its own placeholder, so it must be put in once and not searched again.
  label.SetParameter("LEVEL", "{LEVEL}5");
  terms.SetLanguage("de");
  EXPECT_EQ(label.Text(), "Stufe {LEVEL}5");
  label.SetText("fixed");
  terms.SetLanguage("en");
  EXPECT_EQ(label.Text(), "fixed");
}

}  // namespace
}  // namespace gb
