#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cloud/data_points/data_point_response.h"

namespace gb::Vorlen::DataPoints {

/// Why a download cannot be used.
enum class DownloadFault {
  kNone,
  /// The host, or the way to it, failed the answer.
  kFailedAnswer,
  /// It names no data point in the form of an id, or another than the one asked for.
  kWrongId,
  /// A new data point was asked for, and this one has been saved.
  kNotNew,
  /// It has been saved, and the answer carries no contents.
  kLacksContents,
  /// It lists aliases, and not the one that led to it: it is another account's.
  kOtherAccount,
  /// It holds a row that is no row of the container.
  kForeignRow,
  /// The container cannot read its rows.
  kUnreadable,
  /// It was to be offered or taken, and its rows make a container that holds nothing.
  kHoldsNothing,
};

/// What the one who asked for a download expects of it.
struct DownloadExpectation {
  /// The data point asked for; empty when any may come.
  std::string dataPointId;
  /// A new data point was asked for, which must never have been saved.
  bool isNew = false;
  /// The alias that led to it, which a list of its aliases must hold.
  std::optional<AliasParameters> reachedThrough;
  /// It is to be offered or taken in place of the device's data: it must hold a saved game.
  bool mustHoldData = false;
};

/// How the container that a download is for reads its rows.
struct ContainerRows {
  /// Whether a store key of the contents can be one of the container's rows.
  std::function<bool(const std::string& storeKey)> isRowKey;
  /// Null when the container cannot read the rows; else whether what they make holds anything.
  std::function<std::optional<bool>(const DataPointResponseData& data)> read;
};

/// The one verdict on a download: whether, and why, it cannot be used, and what it holds.
struct DownloadVerdict {
  DownloadFault fault = DownloadFault::kNone;
  /// No upload has ever been applied to it: it has nothing, and is free for the device's data.
  bool isNeverSaved = false;
  /// Its rows were read, and make a container that holds something: a saved game.
  bool holdsData = false;
  /// For the log; empty when it can be used.
  std::string reason;

  bool IsUsable() const { return fault == DownloadFault::kNone; }
};

/// No upload has ever been applied to the data point: it has no mark and no contents.
bool IsNeverSaved(const DataPointResponseData& data);

/// Judges the data of an answer. Without the container's rows, only what the answer says of the
/// data point is judged, and nothing of its contents.
DownloadVerdict JudgeDownload(const DataPointResponseData& data,
                              const DownloadExpectation& expected,
                              const ContainerRows* rows = nullptr);
/// The same for a whole answer, which fails when the host or the transport failed it.
DownloadVerdict JudgeDownload(const DataPointResponse& answer, const DownloadExpectation& expected,
                              const ContainerRows* rows = nullptr);

}  // namespace gb::Vorlen::DataPoints
