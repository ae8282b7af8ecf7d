#include "cloud/data_points/download_verdict.h"

#include <gmock/gmock.h>

#include "framework/serialization/json.h"

namespace gb::Vorlen::DataPoints {
namespace {

constexpr const char* kId = "0123abcd";
const AliasParameters kAlias{"type", "alias_1_player"};

/// A container whose rows are "chunk_1_..." and whose texts tell how they read.
const ContainerRows kRows{
    .isRowKey = [](const std::string& storeKey) { return storeKey.starts_with("chunk_1_"); },
    .read = [](const DataPointResponseData& data) -> std::optional<bool> {
      const auto text = data.contents->GetValue("chunk_1_0");
      if (text == "unreadable") {
        return std::nullopt;
      }
      return text.has_value() && *text != "nothing";
    }};

struct Case {
  const char* what;
  DownloadExpectation expected;
  std::string contents = "{}";
  std::int64_t lastUpdate = 0;
  std::string id = kId;
  std::vector<AliasParameters> aliases = {};
  bool lacksItsContents = false;
  bool withRows = true;
  DownloadFault fault = DownloadFault::kNone;
  bool holdsData = false;
  bool isNeverSaved = false;
};

TEST(DownloadVerdict, SaysWhetherAndWhyADownloadCannotBeUsed) {
  const std::string saved = R"({"chunk_1_0": "saved"})";
  const Case cases[] = {
      {.what = "a saved game",
       .expected = {},
       .contents = saved,
       .lastUpdate = 5,
       .holdsData = true},
      {.what = "never saved", .expected = {.isNew = true}, .isNeverSaved = true},
      {.what = "never saved, for any", .expected = {}, .isNeverSaved = true},
      {.what = "no id",
       .expected = {},
       .id = "",
       .fault = DownloadFault::kWrongId,
       .isNeverSaved = true},
      {.what = "a path for an id",
       .expected = {},
       .id = "../../prefs",
       .fault = DownloadFault::kWrongId,
       .isNeverSaved = true},
      {.what = "another data point",
       .expected = {.dataPointId = "other"},
       .contents = saved,
       .fault = DownloadFault::kWrongId},
      {.what = "a saved one for a new one",
       .expected = {.isNew = true},
       .lastUpdate = 5,
       .fault = DownloadFault::kNotNew},
      {.what = "rows without a mark for a new one",
       .expected = {.isNew = true},
       .contents = saved,
       .fault = DownloadFault::kNotNew},
      {.what = "another account's",
       .expected = {.reachedThrough = kAlias},
       .contents = saved,
       .aliases = {{"type", "alias_1_stranger"}},
       .fault = DownloadFault::kOtherAccount},
      {.what = "no aliases at all",
       .expected = {.reachedThrough = kAlias},
       .contents = saved,
       .holdsData = true},
      {.what = "saved, without contents",
       .expected = {},
       .lastUpdate = 5,
       .lacksItsContents = true,
       .fault = DownloadFault::kLacksContents},
      {.what = "ids alone",
       .expected = {},
       .lastUpdate = 5,
       .lacksItsContents = true,
       .withRows = false},
      {.what = "a list for rows",
       .expected = {},
       .contents = R"(["AQUB"])",
       .fault = DownloadFault::kUnreadable},
      {.what = "a foreign row",
       .expected = {},
       .contents = R"({"chunk_1_0": "saved", "x": ""})",
       .fault = DownloadFault::kForeignRow},
      {.what = "unreadable rows",
       .expected = {},
       .contents = R"({"chunk_1_0": "unreadable"})",
       .fault = DownloadFault::kUnreadable},
      {.what = "rows of nothing", .expected = {}, .contents = R"({"chunk_1_0": "nothing"})"},
      {.what = "rows of nothing to take",
       .expected = {.mustHoldData = true},
       .contents = R"({"chunk_1_0": "nothing"})",
       .fault = DownloadFault::kHoldsNothing},
      {.what = "nothing to take",
       .expected = {.mustHoldData = true},
       .fault = DownloadFault::kHoldsNothing,
       .isNeverSaved = true},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.what);
    DataPointResponseData data{.dataPointId = tried.id,
                               .lastUpdateTimestamp = tried.lastUpdate,
                               .contents = Json::GetPropertyTreeFromJson(tried.contents),
                               .lacksItsContents = tried.lacksItsContents,
                               .aliases = tried.aliases};
    const DownloadVerdict verdict =
        JudgeDownload(data, tried.expected, tried.withRows ? &kRows : nullptr);
    EXPECT_EQ(verdict.fault, tried.fault);
    EXPECT_EQ(verdict.holdsData, tried.holdsData);
    EXPECT_EQ(verdict.isNeverSaved, tried.isNeverSaved);
    EXPECT_EQ(verdict.reason.empty(), verdict.IsUsable());
  }

  DataPointResponse failed;
  failed.error = 802;
  EXPECT_EQ(JudgeDownload(failed, {}, &kRows).fault, DownloadFault::kFailedAnswer);
}

}  // namespace
}  // namespace gb::Vorlen::DataPoints
