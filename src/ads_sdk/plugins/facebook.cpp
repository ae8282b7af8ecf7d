/*
 * Turns calls to the social SDK into the plug-in's events and completion handlers. Requests that
 * await an answer go through Ask, which names the member function that receives it and supplies an
 * empty answer if the SDK is absent. Invitations go out in batches and graph requests one at a
 * time from a queue; in both cases the answer to one send starts the next.
 */
#include "ads_sdk/plugins/facebook.h"

#include <algorithm>

#include "ads_sdk/daroz.h"
#include "base/diagnostics.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::DAROZPlugins {
namespace {

using platform::FindSdk;
using platform::ParseJsonObject;
using platform::SocialSdk;

constexpr const char* kTypeName = "Vorlen.DAROZPlugins.Social.Facebook";
constexpr size_t kMaxTitleLength = 50;
constexpr std::ptrdiff_t kMaxRecipientsPerRequest = 50;

}  // namespace

// The send function runs before Ask returns, so callers may let it capture their locals by
// reference. The answer can come much later, so its callback holds only copies.
template <class Send>
void Facebook::Ask(void (Facebook::*onAnswer)(const Answer&), const Send& send) {
  const SocialSdk::Callback answered =
      Guard(this, [this, onAnswer](const Answer& answer) { (this->*onAnswer)(answer); });
  if (auto* sdk = FindSdk<SocialSdk>()) {
    send(*sdk, answered);
  } else {
    // Posted instead of called directly, so that the receiver runs after the caller has returned.
    // Otherwise, a long request queue without the SDK would nest one call inside another for each
    // entry.
    World::Current().Post(this, [answered] { answered({}); });
  }
}

// Hands out a shared event of DAROZ. Initialize below only logs and does not raise it.
Event<>& Facebook::Initialized() {
  return DAROZ::FbInitComplete;
}

bool Facebook::IsInitialized() const {
  const auto* sdk = FindSdk<SocialSdk>();
  return sdk && sdk->IsInitialized();
}

void Facebook::Initialize() {
  Log::InfoFormat("Initialized {0}", kTypeName);
}

void Facebook::Deinitialize() {
  Log::InfoFormat("Deinitialized {0}", kTypeName);
}

bool Facebook::IsLoggedIn() const {
  const auto* sdk = FindSdk<SocialSdk>();
  return sdk && sdk->IsLoggedIn();
}

std::string Facebook::GetUserId() const {
  return IsLoggedIn() ? FindSdk<SocialSdk>()->UserId() : "";
}

void Facebook::GetUserName() {
  Ask(&Facebook::OnUserName, [](SocialSdk& sdk, const SocialSdk::Callback& answered) {
    sdk.CallGraph("me?fields=name", SocialSdk::Method::Get, {}, answered);
  });
}

// An error or a missing login raises no event. An answer that cannot be parsed or has no name
// raises it with an empty text.
void Facebook::OnUserName(const Answer& answer) {
  const auto user = ParseJsonObject(answer.rawResult);
  if (answer.error.empty() && IsLoggedIn()) {
    FacebookUserNameDownloaded.Raise(user ? platform::FindText(*user, "name").value_or("") : "");
  }
}

void Facebook::Login(const std::vector<std::string>& permissions) {
  Ask(&Facebook::OnLogin, [&](SocialSdk& sdk, const SocialSdk::Callback& answered) {
    sdk.LogIn(permissions, /*publish=*/false, answered);
  });
}

void Facebook::OnLogin(const Answer& answer) {
  // The token alone decides: an answer without one, whatever the reason, counts as a failed login.
  if (const auto& token = answer.accessToken) {
    LoginSuccess.Raise(
        {{token->tokenString, token->userId, token->expirationTime, token->permissions}});
  } else {
    LoginFail.Raise();
  }
}

void Facebook::Logout() {
  platform::TellSdk(&SocialSdk::LogOut);
  LogoutSuccess.Raise();
}

void Facebook::Invite(const std::string& subject, const std::string& inviteMessage,
                      const std::string& inviteLink, std::vector<std::string> toFacebookUsers) {
  invite_ = {.message = inviteMessage + inviteLink,
             .recipients = std::move(toFacebookUsers),
             .title = EncodeUtf8(DecodeUtf8(subject).substr(0, kMaxTitleLength))};
  SendInviteBatch();
}

// Takes the next recipients off the waiting list and sends to them: 120 go out as 50, 50 and 20.
// They are removed before the answer arrives, so an empty list tells OnInviteAnswer that the last
// batch has been answered.
void Facebook::SendInviteBatch() {
  std::vector<std::string>& waiting = invite_.recipients;
  const auto batchEnd = waiting.begin() + std::min(std::ssize(waiting), kMaxRecipientsPerRequest);
  const SocialSdk::AppRequest batch{invite_.message, {waiting.begin(), batchEnd}, invite_.title};
  waiting.erase(waiting.begin(), batchEnd);
  Ask(&Facebook::OnInviteAnswer, [&](SocialSdk& sdk, const SocialSdk::Callback& answered) {
    sdk.SendAppRequest(batch, answered);
  });
}

// InviteSuccess comes once, after the last batch. A batch that fails or is cancelled raises
// InviteFail, and the remaining recipients are not asked.
void Facebook::OnInviteAnswer(const Answer& answer) {
  const auto result = ParseJsonObject(answer.rawResult);
  if (!result || result->Contains("cancelled") || !result->Contains("request")) {
    InviteFail.Raise();
  } else if (invite_.recipients.empty()) {
    InviteSuccess.Raise();
  } else {
    SendInviteBatch();
  }
}

void Facebook::GraphRequest(std::string path, CompletionHandler completionHandler,
                            Plugins::HttpMethod httpMethod, const platform::SdkValues& parameters) {
  Request request{std::move(path), httpMethod, std::move(completionHandler)};
  for (const auto& [key, value] : parameters) {
    request.formData.Add(key, platform::ToText(value));
  }
  requestQueue_.push_back(std::move(request));
  // A size of one means the queue was empty and no request is under way. Otherwise OnGraphAnswer
  // sends this one when its turn comes.
  if (requestQueue_.size() == 1) {
    SendNextRequest();
  }
}

void Facebook::SendNextRequest() {
  const Request& request = requestQueue_.front();
  Ask(&Facebook::OnGraphAnswer, [&](SocialSdk& sdk, const SocialSdk::Callback& answered) {
    // The cast relies on both method enumerations giving the same values to the same methods.
    sdk.CallGraph(request.path, static_cast<SocialSdk::Method>(request.httpMethod),
                  request.formData, answered);
  });
}

void Facebook::OnGraphAnswer(const Answer& answer) {
  // The request keeps its place meanwhile, so that what its handler asks for waits its turn.
  const CompletionHandler handler = std::move(requestQueue_.front().completionHandler);
  const auto result = ParseJsonObject(answer.rawResult);
  RunLogged([&] {
    // The handler gets either an empty error text with a result, or an error text with a null
    // result. The result is a local of this method, so a handler must copy whatever it wants to
    // keep.
    if (result && !result->Contains("error")) {
      CallIfSet(handler, "", &*result);
    } else {
      CallIfSet(handler, answer.rawResult.empty() ? "FB_RESULT_IS_EMPTY" : answer.rawResult,
                nullptr);
    }
  });
  requestQueue_.pop_front();
  if (!requestQueue_.empty()) {
    SendNextRequest();
  }
}

void Facebook::Share(const std::string& subject, const std::string& link,
                     const std::string& pictureUrl, const std::string& shareMessage) {
  // No callback is passed, so the outcome of a share is not reported.
  platform::TellSdk(&SocialSdk::ShareLink, SocialSdk::Link{link, subject, shareMessage, pictureUrl},
                    nullptr);
}

}  // namespace gb::Vorlen::DAROZPlugins
