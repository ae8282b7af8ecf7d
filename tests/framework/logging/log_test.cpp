/*
 * Checks which log messages get through the configured category rules, and that a dropped message
 * costs nothing to build. Roll logs from inside a namespace, a template and a lambda, so its
 * category has several levels for rules to match.
 */
#include "framework/logging/log.h"

#include <gmock/gmock.h>

#include "framework/config/config_tools.h"
#include "framework/logging/logger_configurator.h"
#include "support/core_fixture.h"

namespace gb::Vorlen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace Mill {

template <class T>
struct Roll {
  static std::vector<int> Turn(uint32_t priority) {
    Log::Warning("turn", priority);
    // The category is still that of Turn although the call sits in a lambda, as the rule for
    // "Vorlen.Mill.Roll.Turn" shows.
    [] { Log::ErrorFormat("{1} {0}", true, NullableString("stuck")); }();
    return {};
  }
};

}  // namespace Mill

std::string LoggerNode(std::string_view body) {
  return fmt::format(R"({{"{}": {}}})",
                     JsonConfigNode::GetConfigKey<LoggerConfiguratorConfigNode>(), body);
}

class LogTest : public CoreTest {
 protected:
  LogTest() { SetVerboseLog(true); }
  // The verbose switch outlives the fixture, so it is turned off again for later tests.
  ~LogTest() override { SetVerboseLog(false); }

  LogCapture log;
};

TEST_F(LogTest, AFilteredMessageIsNeverMade) {
  int made = 0;
  // Counts its own calls, which shows whether a message was built at all.
  const auto make = [&] { return std::to_string(++made); };
  ASSERT_TRUE(StartCore(LoggerNode("{}")));
  Log::Info(make);
  EXPECT_EQ(made, 0);

  ASSERT_TRUE(StartCore());
  Log::Info(make);
  EXPECT_EQ(made, 1);
}

TEST_F(LogTest, TheMostSpecificRuleDecidesAndPatchesAddRules) {
  ASSERT_TRUE(StartCore(LoggerNode(R"({"customCategories": [
      {"category": "Vorlen", "logTypeFilter": 4}, {"category": "Vorlen.Mi", "logTypeFilter": 0},
      {"category": "Vorlen.Mill", "minimumPriority": 5}]})")));
  ASSERT_TRUE(RestartCore());
  Log::Warning("elsewhere");
  // Priority 4 is below the minimum of 5 set for Vorlen.Mill, so just the next call logs "turn".
  Mill::Roll<int>::Turn(4);
  Mill::Roll<int>::Turn(5);
  EXPECT_THAT(log.lines, ElementsAre("turn"));

  log.lines.clear();
  ConfigTools::ApplyPatch(LoggerNode(R"({"groupedCategories": [{"categories": [
      {"category": "Vorlen.Mill.Roll.Turn", "logTypeFilter": 4}, {"category": "Vorlen"}]}]})"),
                          false);
  Mill::Roll<int>::Turn(5);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("duplicate categories:\nVorlen\n"), "stuck True"));
}

}  // namespace
}  // namespace gb::Vorlen
