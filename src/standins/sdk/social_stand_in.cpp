/*
 * Imitates a social network's SDK with a test user. Calls are recorded first, and most answers go
 * through Reply, which puts a network failure in place of the prepared answer when the network
 * switch is off. Logging in goes through a dialog instead, and CompleteLogin stores the user both
 * in userId_ and with Remember, from where Initialize takes it back. An empty userId_ means that
 * nobody is logged in.
 */
#include "standins/sdk/social_stand_in.h"

#include <fmt/core.h>

#include "base/clock.h"
#include "base/text.h"
#include "standins/views/login_dialog.h"
#include "standins/views/look.h"

namespace gb::standins {
namespace {

using Answer = platform::SocialSdk::Answer;
using platform::ToJsonObject;

constexpr int kTokenDays = 60;

std::string NameOf(const std::string& userId) {
  return "Tester " + userId;
}

// Gives the message twice, as plain error text and as JSON of the form
// {"error":{"message":"..."}}. The doubled braces in the format stand for single ones.
Answer Failure(const std::string& message) {
  return {.error = message,
          .rawResult = fmt::format(R"({{"error":{}}})", ToJsonObject({{"message", message}}))};
}

}  // namespace

void SocialStandIn::Initialize(const Settings& settings, std::function<void(bool)> onHide,
                               std::function<void()> onComplete) {
  Record("initialize", {{"appId", settings.appId}, {"locale", settings.locale}});
  onHide_ = std::move(onHide);
  Later([this, onComplete] {
    isInitialized_ = true;
    // The login of an earlier run is restored before onComplete is called, so that the caller can
    // already ask IsLoggedIn there.
    userId_ = platform::FindText(Recall(), "userId").value_or("");
    CallIfSet(onComplete);
  });
}

void SocialStandIn::LogIn(const std::vector<std::string>& permissions, bool publish,
                          Callback ended) {
  Record("logIn", {{"permissions", Join(permissions, ",")}, {"publish", publish}});
  if (!isInitialized_ || !GetSwitches().network) {
    // With the network off this text does not arrive, because Reply replaces it with its own. It
    // is seen when the network is on and the SDK is not initialized.
    Reply(Failure("The SDK is not initialized."), std::move(ended));
    return;
  }
  Later([=, this] { AskToLogIn(permissions, ended); });
}

void SocialStandIn::AskToLogIn(std::vector<std::string> permissions, Callback ended) {
  // onHide_ gets true before the dialog opens and false before ended is called, so the caller
  // handles the result when the hiding is already over.
  CallIfSet(onHide_, true);
  // Taken once, so the name in the dialog and the user logged in stay the same even if the user
  // switch changes while the dialog is open.
  const std::string userId = GetSwitches().user;
  ShowLoginDialog(NameOf(userId), Guard(this, [=, this](bool confirmed) {
                    CallIfSet(onHide_, false);
                    CallIfSet(ended, confirmed ? CompleteLogin(userId, permissions)
                                               : Answer{.cancelled = true,
                                                        .rawResult = R"({"cancelled":true})"});
                  }));
}

Answer SocialStandIn::CompleteLogin(const std::string& userId,
                                    std::vector<std::string> permissions) {
  userId_ = userId;
  Remember({{"userId", userId}});
  // All permissions asked for are granted, and the token expires 60 days from now.
  return {.rawResult = ToJsonObject({{"user_id", userId}}),
          .accessToken = AccessToken{"test-token-" + userId, userId,
                                     Clock::UtcNow().AddDays(kTokenDays), std::move(permissions)}};
}

void SocialStandIn::LogOut() {
  Record("logOut");
  userId_.clear();
  // Overwrites the remembered user, whom the next Initialize would otherwise log in again.
  Remember({});
}

void SocialStandIn::CallGraph(const std::string& query, Method method,
                              const platform::SdkTexts& fields, Callback ended) {
  platform::SdkValues args = platform::ToValues(fields);
  args.Set("query", query);
  args.Set("method", static_cast<int>(method));
  Record("callGraph", std::move(args));
  Reply(AnswerGraph(query), std::move(ended));
}

Answer SocialStandIn::AnswerGraph(std::string_view query) {
  // A prepared answer comes first, even without a login, and the exchange uses it up, so the
  // request after it is answered normally.
  if (nextGraphAnswer_) {
    return {.rawResult = *std::exchange(nextGraphAnswer_, std::nullopt)};
  }
  if (!IsLoggedIn()) {
    return Failure("An access token is required.");
  }
  // A leading slash and everything from the question mark on are dropped, so "/me?fields=name" is
  // read as "me". Without a question mark, find gives npos and substr keeps the whole text.
  query.remove_prefix(query.starts_with('/') ? 1 : 0);
  const std::string_view path = query.substr(0, query.find('?'));
  if (path == "me") {
    return {.rawResult = ToJsonObject({{"name", NameOf(userId_)}, {"id", userId_}})};
  }
  return path == "me/picture" ? Answer{.picture = look::PortraitPng()} : Failure("Unknown path.");
}

void SocialStandIn::ShareLink(const Link& link, Callback ended) {
  Record("shareLink", {{"url", link.url},
                       {"title", link.title},
                       {"description", link.description},
                       {"pictureUrl", link.pictureUrl}});
  Reply({.rawResult = R"({"id":"test-post"})"}, std::move(ended));
}

void SocialStandIn::SendAppRequest(const AppRequest& request, Callback ended) {
  const std::string to = Join(request.recipients, ",");
  Record("sendAppRequest", {{"message", request.message}, {"to", to}, {"title", request.title}});
  Reply({.rawResult = ToJsonObject({{"request", "test-request"}, {"to", to}})}, std::move(ended));
}

void SocialStandIn::Reply(Answer answer, Callback ended) const {
  // Read here and not in the callback, so a switch change after the call does not alter the
  // answer.
  if (!GetSwitches().network) {
    answer = Failure("The network is unreachable.");
  }
  Later([answer = std::move(answer), ended = std::move(ended)] { CallIfSet(ended, answer); });
}

void SocialStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const platform::SdkValues& parameters) {
  platform::SdkValues args = Named(name, parameters);
  // Left out of the record when absent, so that a missing value can be told from zero.
  if (valueToSum) {
    args.Set("valueToSum", *valueToSum);
  }
  Record("logAppEvent", std::move(args));
}

void SocialStandIn::LogPurchase(float amount, const std::string& currency) {
  Record("logPurchase", {{"amount", amount}, {"currency", currency}});
}

void SocialStandIn::SetDataProcessingOptions(const std::vector<std::string>& options) {
  Record("setDataProcessingOptions", {{"options", Join(options, ",")}});
}

void SocialStandIn::SetAutoLogAppEventsEnabled(bool enabled) {
  Record("setAutoLogAppEventsEnabled", {{"enabled", enabled}});
}

void SocialStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
  Record("setAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

}  // namespace gb::standins
