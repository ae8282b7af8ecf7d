/*
 * Queues impression records in the preferences and posts them to a collector from one coroutine.
 * TrackImpression stamps a record, saves the queue and wakes the sender; SendQueue uploads the
 * front record, drops it on status 200 and saves again. Initialize must come before the first
 * TrackImpression, whose SaveQueue would otherwise overwrite the records left from the last run.
 */
#include "ads_sdk/revenue/ad_impression_tracker.h"

#include <cmath>

#include "ads_sdk/attribution/apps_flyer_provider.h"
#include "ads_sdk/support/remote_values.h"
#include "base/clock.h"
#include "base/diagnostics.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"

namespace gb::ads {
namespace {

using platform::FindText;
using platform::Prefs;

constexpr const char* kQueueKey = "MP_IMP_LIST";
constexpr int kStatusOk = 200;

std::string UnixTimeNow() {
  return std::to_string(Clock::UtcNow().SinceUnixEpoch().ticks / TimeSpan::kTicksPerSecond);
}

Completion<platform::HttpResponse> Upload(platform::SdkValues& record) {
  // Written to the queued record itself and set anew on each attempt, while event_timestamp keeps
  // the time of the impression.
  record.Set("request_timestamp", UnixTimeNow());
  // "MoPub" posts to send-data/v1; another mediation, or none, posts to send-data/ironsource/v1.
  const char* path =
      FindText(record, "ad_mediation") == "MoPub" ? "send-data/" : "send-data/ironsource/";
  auto request = platform::HttpRequest::PostJson(
      DAROZ::GetLocalParameter("impression_server_url") + path + AdImpressionTracker::ServerVersion,
      platform::ToJsonObject(record));
  request.timeout = {};
  return platform::HttpClient::Current().SendAsync(std::move(request));
}

// Only logs. SendQueue drops the record whatever the body says, since the HTTP status alone
// decides.
void LogReply(const std::string& body) {
  // A body that is no JSON object becomes an empty reply and ends in the branch for a missing
  // status.
  const platform::SdkValues reply = platform::ParseJsonObject(body).value_or(platform::SdkValues{});
  const std::optional<std::string> status = FindText(reply, "status");
  if (!status) {
    LogError(
        "AdImpressionTracker :: SendingImpressionData :: Can't Deserialize server response :: "
        "The reply has no status.");
  } else if (*status != "ok") {
    LogError("AdImpressionTracker :: SendingImpressionData :: Server Error :: {}",
             FindText(reply, "message").value_or(""));
  } else {
    LogInfo("AdImpressionTracker :: SendingImpressionData :: OK");
  }
}

}  // namespace

void AdImpressionTracker::Initialize() {
  FollowRemoteConfig(this, [this] { milestones_.ReadSourceLists(); });
  LoadQueue();
  StartSending();
}

void AdImpressionTracker::TrackImpression(platform::SdkValues impression,
                                          const std::string& adMediation,
                                          std::optional<double> revenue) {
  // Counted here and not in SendQueue, so repeated uploads cannot add the same revenue twice.
  milestones_.Add(revenue);
  impression.Set("ad_mediation", adMediation);
  impression.Set("app_id", DAROZ::GetAppId());
  impression.Set("appsflyer_id", AppsFlyerProvider::DeviceId());
  impression.Set("server_version", ServerVersion);
  impression.Set("event_timestamp", UnixTimeNow());
  impressionList_.push_back(std::move(impression));
  SaveQueue();
  // The milestones have put the new lifetime revenue into the preferences by now, so this one save
  // covers both.
  static_cast<void>(Prefs().Save());
  StartSending();
}

void AdImpressionTracker::LoadQueue() {
  const auto entries = platform::ParseJsonArray(Prefs().GetString(kQueueKey, "[]"));
  if (!entries) {
    LogError(
        "AdImpressionTracker :: DeserializeImpressions :: Can't Deserialize impression list :: "
        "The saved text is no JSON array.");
    return;
  }
  for (const platform::SdkValue& entry : *entries) {
    // An entry that does not parse as an object is skipped; the others keep their order.
    if (auto record = platform::ParseJsonObject(platform::ToText(entry))) {
      impressionList_.push_back(std::move(*record));
    }
  }
}

void AdImpressionTracker::SaveQueue() const {
  if (impressionList_.empty()) {
    // LoadQueue reads a missing key as "[]", so an empty queue needs no entry.
    Prefs().DeleteKey(kQueueKey);
    return;
  }
  std::vector<std::string> records;
  records.reserve(impressionList_.size());
  for (const platform::SdkValues& record : impressionList_) {
    records.push_back(platform::ToJsonObject(record));
  }
  Prefs().SetString(kQueueKey, "[" + Join(records, ",") + "]");
}

void AdImpressionTracker::StartSending() {
  // A second sender would upload the same front record again.
  if (!sender_.IsRunning()) {
    sender_ = StartRoutine(SendQueue());
  }
}

Task<> AdImpressionTracker::SendQueue() {
  int failCount = 0;
  while (!impressionList_.empty()) {
    // New impressions may join at the back during the waits below. The front stays the record
    // being sent, as only this loop removes any.
    const auto upload = Upload(impressionList_.front());
    const platform::HttpResponse answer = co_await upload;
    if (answer.status != kStatusOk) {
      ++failCount;
      // Failures in a row wait 1, 8, 27 and then 64 seconds; a success starts over at 1.
      co_await Seconds(std::pow(failCount, 3));
      continue;
    }
    failCount = 0;
    LogReply(answer.body);
    impressionList_.pop_front();
    SaveQueue();
  }
}

}  // namespace gb::ads
