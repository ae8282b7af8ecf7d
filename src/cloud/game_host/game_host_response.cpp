/*
 * Reads the host's answer envelope into response objects and gives error codes their text. Each
 * derived type first lets the base read the common fields, then adds its own from under "Data". A
 * missing or unreadable field falls back to false, 0 or an empty text instead of failing.
 */
#include "cloud/game_host/game_host_response.h"

#include "base/number.h"
#include "base/text.h"
#include "framework/logging/log.h"
#include "framework/property/property_tree.h"

namespace gb::Vorlen::GameHost {

std::string_view GameHostRequestError::Message(int error) {
  switch (error) {
    case kInvalidGameHostClientState:
      return "Invalid Game Host Client State. Cannot send requests at this time.";
    case kWebRequestError:
      return "Web Request Error";
    case kEstablishingSessionError:
      return "Session is being established. Cannot send requests.";
    case kInvalidResponseFormat:
      return "Invalid Response Format";
    case kInvalidRequestParameters:
      return "Invalid Request Parameters";
    case kMissingRequestParameters:
      return "Missing Request Parameters";
    case kInvalidSession:
      return "Invalid session";
    case kUnableToStartSession:
      return "Unable to start session";
    default:
      return {};
  }
}

bool IsTrue(const PropertyTree& tree, std::string_view key) {
  return EqualsIgnoreCase(tree.GetValue(key).value_or(""), "true");
}

void GameHostResponse::DeserializeFromPropertyTree(const PropertyTree& envelope) {
  // The flag and the code are read apart: "Ss" true with "Err" 105 gives a success that still
  // carries and logs "Invalid session". A code without a text, such as 0, leaves errorMessage as
  // it was.
  isSuccessful = IsTrue(envelope, "Ss");
  error = ParseNumber<int>(envelope.GetValue("Err").value_or("")).value_or(0);
  UpdateErrorMessage(GameHostRequestError::Message(error));
  info = ParseNumber<int>(envelope.GetValue("Info").value_or("")).value_or(0);
}

void GameHostResponse::UpdateErrorMessage(std::string_view text) {
  if (!text.empty()) {
    errorMessage = text;
    Log::Error(text);
  }
}

void GameHostResponse::UpdateInfoMessage(std::string_view text) {
  if (!text.empty()) {
    infoMessage = text;
    Log::Info(text);
  }
}

void StartSessionResponse::DeserializeFromPropertyTree(const PropertyTree& envelope) {
  GameHostResponse::DeserializeFromPropertyTree(envelope);
  sessionId = envelope.GetValue("Data/sessid").value_or("");
  // Needs the base's result first, as it can only turn success into failure: "Ss" true without a
  // "sessid" ends unsuccessful, while error keeps what "Err" gave.
  isSuccessful &= !sessionId.empty();
}

void ValidateSessionResponse::DeserializeFromPropertyTree(const PropertyTree& envelope) {
  GameHostResponse::DeserializeFromPropertyTree(envelope);
  isSessionActive = IsTrue(envelope, "Data/active");
}

}  // namespace gb::Vorlen::GameHost
