#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/serialization/json.h"

namespace gb::Vorlen::GameHost {

/// The host sends 100, 102 and 105; the client makes the others itself.
namespace GameHostRequestError {

inline constexpr int kInvalidGameHostClientState = 1;
inline constexpr int kWebRequestError = 50;
inline constexpr int kEstablishingSessionError = 60;
inline constexpr int kInvalidResponseFormat = 70;
inline constexpr int kInvalidRequestParameters = 100;
inline constexpr int kMissingRequestParameters = 102;
inline constexpr int kInvalidSession = 105;
inline constexpr int kUnableToStartSession = 10500;

/// Empty for any other code.
std::string_view Message(int error);

}  // namespace GameHostRequestError

/// A save is tens of kB and one of its chunks at most 262 kB; an answer carries a data point's
/// rows and a few small records. A longer one, also once unpacked, is a failed answer.
inline constexpr std::size_t kMaxAnswerBytes = std::size_t{2} << 20;
/// An envelope, a data point's rows, its aliases and a few records are far below these.
inline constexpr Json::Limits kAnswerLimits{
    .maxBytes = kMaxAnswerBytes, .maxDepth = 16, .maxEntries = 20'000, .refuseDuplicateKeys = true};

/// The envelope of every answer.
struct GameHostResponse {
  bool isSuccessful = false;
  int error = 0;
  std::string errorMessage;
  int info = 0;
  std::string infoMessage;

  virtual ~GameHostResponse() = default;
  virtual void DeserializeFromPropertyTree(const PropertyTree& envelope);

 protected:
  /// These keep and log the text, unless it is empty.
  void UpdateErrorMessage(std::string_view text);
  void UpdateInfoMessage(std::string_view text);
};

struct StartSessionResponse final : GameHostResponse {
  std::string sessionId;

  void DeserializeFromPropertyTree(const PropertyTree& envelope) override;
};

struct ValidateSessionResponse final : GameHostResponse {
  bool isSessionActive = false;

  void DeserializeFromPropertyTree(const PropertyTree& envelope) override;
};

/// Whether the entry at that key or path reads "true", in any case.
bool IsTrue(const PropertyTree& tree, std::string_view key);

}  // namespace gb::Vorlen::GameHost
