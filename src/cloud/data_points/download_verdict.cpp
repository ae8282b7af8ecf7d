#include "cloud/data_points/download_verdict.h"

#include <fmt/core.h>

#include <algorithm>

namespace gb::Vorlen::DataPoints {
namespace {

DownloadVerdict Refused(DownloadVerdict verdict, DownloadFault fault, std::string reason) {
  verdict.fault = fault;
  verdict.reason = std::move(reason);
  return verdict;
}

bool HasContents(const PropertyTree& contents) {
  return !contents.Properties().empty() || !contents.PropertyTrees().empty();
}

}  // namespace

bool IsNeverSaved(const DataPointResponseData& data) {
  return data.lastUpdateTimestamp == 0 && !HasContents(*data.contents);
}

DownloadVerdict JudgeDownload(const DataPointResponseData& data,
                              const DownloadExpectation& expected, const ContainerRows* rows) {
  const std::string& id = data.dataPointId;
  DownloadVerdict verdict{.isNeverSaved = IsNeverSaved(data)};
  // The host's ids name what the device stores, downloads and uploads.
  if (!IsDataPointIdForm(id) || (!expected.dataPointId.empty() && id != expected.dataPointId)) {
    return Refused(
        verdict, DownloadFault::kWrongId,
        fmt::format("The host's answer names the data point '{0}', which it cannot be.", id));
  }
  // Another would be somebody's progress.
  if (expected.isNew && !verdict.isNeverSaved) {
    return Refused(verdict, DownloadFault::kNotNew,
                   fmt::format("The host gives the data point '{0}' for a new one, and it has "
                               "been saved.",
                               id));
  }
  // A host that lists no aliases at all tells nothing either way.
  if (expected.reachedThrough && !data.aliases.empty() &&
      std::ranges::count(data.aliases, *expected.reachedThrough) == 0) {
    return Refused(verdict, DownloadFault::kOtherAccount,
                   fmt::format("The data point '{0}' carries other aliases than '{1}': it is not "
                               "the account's.",
                               id, expected.reachedThrough->aliasId));
  }
  if (rows == nullptr) {
    return verdict;
  }
  if (data.lacksItsContents) {
    return Refused(verdict, DownloadFault::kLacksContents,
                   fmt::format("The data point '{0}' has been saved, and the answer carries none "
                               "of it.",
                               id));
  }
  const PropertyTree& contents = *data.contents;
  if (contents.HasSequentialLayout() && HasContents(contents)) {
    return Refused(verdict, DownloadFault::kUnreadable,
                   fmt::format("The contents of the data point '{0}' are a list, not rows.", id));
  }
  std::vector<std::string> keys = contents.Properties().Keys();
  std::ranges::copy(contents.PropertyTrees().Keys(), std::back_inserter(keys));
  for (const std::string& key : keys) {
    if (!rows->isRowKey(key)) {
      return Refused(verdict, DownloadFault::kForeignRow,
                     fmt::format("The data point '{0}' holds '{1}', which is no row of this "
                                 "container.",
                                 id, key));
    }
  }
  const std::optional<bool> holdsData = rows->read(data);
  if (!holdsData) {
    return Refused(verdict, DownloadFault::kUnreadable,
                   fmt::format("The rows of the data point '{0}' cannot be read.", id));
  }
  verdict.holdsData = *holdsData;
  // Rows that read as no data at all would empty the device's progress.
  if (expected.mustHoldData && !verdict.holdsData) {
    return Refused(verdict, DownloadFault::kHoldsNothing,
                   fmt::format("The data point '{0}' holds no data of this container.", id));
  }
  return verdict;
}

DownloadVerdict JudgeDownload(const DataPointResponse& answer, const DownloadExpectation& expected,
                              const ContainerRows* rows) {
  if (!answer.isSuccessful) {
    return {.fault = DownloadFault::kFailedAnswer,
            .reason = fmt::format("The host's answer failed: {0} {1}", answer.error,
                                  answer.errorMessage)};
  }
  return JudgeDownload(answer.data, expected, rows);
}

}  // namespace gb::Vorlen::DataPoints
