/*
 * Tests the term baker: two small languages are parsed, compared with each other and written as
 * one table. English is the reference for which terms exist and in what order they are written.
 */
#include <gmock/gmock.h>

#include "terms/term_table.h"

namespace gb::baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Language> WithGerman(const std::string& german) {
  return {{"en", "English", "en", ParseTerms("en", "[Game]\nTry It = Try\nLevel = Level {N}\n")},
          {"de", "German", "de", ParseTerms("de", "[Game]\n" + german)}};
}

TEST(TermBaker, MatchesTranslationsByKey) {
  // The German terms are in the other order, yet the table follows the English one. Only the first
  // equals sign divides a line, so the value here is "a = b".
  const auto languages = WithGerman("Level = Stufe {N}\nTry It = a = b\n");
  CheckComplete(languages);
  EXPECT_EQ(WriteTable(languages),
            "Key\tEnglish\tGerman\nCode\ten\tde\n"
            "Game/Try It\tTry\ta = b\nGame/Level\tLevel {N}\tStufe {N}\n");
}

TEST(TermBaker, NamesTheFileLineAndReasonOfAFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"Try It = Los", "en:3: \"Game/Level\" is missing in German"},
      {"Try It = Los\nLevel = Stufe {M}", "de:3: the parameters differ"},
      {"Try It = Los\nTry It = Los", "de:3: \"Game/Try It\" is given twice"},
      {"Tryit = Los", "de:2: \"Game/Tryit\" is not a term of English"},
      {"Try It = ", "de:2: expected"},
  };
  for (const auto& fault : cases) {
    // Parsing and comparing both happen inside the lambda, as either may throw.
    EXPECT_THAT([&] { CheckComplete(WithGerman(fault.first)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace gb::baker
