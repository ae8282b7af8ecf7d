/*
 * Posts a query and turns the outcome into the body of the reply or nothing. RequestQueue is one
 * loop: a 400, a 204 or a success ends it at once, and other statuses lead to another attempt
 * until these run out. The server argument chooses the log wording and also decides whether a
 * missing answer ends the loop.
 */
#include "crosspromo/sources/queue_request.h"

#include "framework/logging/log.h"
#include "platform/http/http_client.h"

namespace gb::Vorlen::CrossPromo {
namespace {

using platform::HttpResponse;

constexpr int kMaxAttempts = 3;
constexpr int kRetrySeconds = 3;
constexpr int kNoContent = 204;
constexpr int kBadRequest = 400;

// Ploxa's attempts are all logged, the other servers' only from the second on.
void LogAttempt(QueueServer server, const std::string& url, int attempt) {
  if (server == QueueServer::Ploxa) {
    Log::InfoFormat("Querying {0} on attempt {1} of {2}", url, attempt, kMaxAttempts);
  } else if (attempt > 1) {
    Log::InfoFormat("{0} Querying {1} on attempt {2} of {3}", LogPreamble(server), url, attempt,
                    kMaxAttempts);
  }
}

// RequestQueue gives up right after this call, so "attempt 1 of 3" can be the last one made.
void LogNoAnswer(QueueServer server, const std::string& url, int attempt,
                 const std::string& error) {
  const bool isMoreGames = server == QueueServer::MoreGames;
  Log::ErrorFormat(
      isMoreGames
          ? "{0} Http request error: {1}. This usually means there is no connection to the server."
          : "{0} Http request error {1}. This usually means that there is no connection to the "
            "server.",
      LogPreamble(server), error);
  Log::WarningFormat("{0} Could not fetch data from server on attempt {1} of {2}.No response{3}",
                     LogPreamble(server), attempt, kMaxAttempts,
                     isMoreGames ? "." : ", uri=" + url);
}

}  // namespace

// The results are string literals, so a caller may keep the pointer, as the More Games source does
// in a constant.
const char* LogPreamble(QueueServer server) {
  switch (server) {
    case QueueServer::CrossPromo:
      return "[CPWaterfallSource]";
    case QueueServer::MoreGames:
      return "[MoreGames Waterfall Source] ";
    default:
      return "[ploxa]";
  }
}

Task<NullableString> RequestQueue(QueueServer server, std::string url, std::string body) {
  const char* preamble = LogPreamble(server);
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    LogAttempt(server, url, attempt);
    const auto sent =
        platform::HttpClient::Current().SendAsync(platform::HttpRequest::PostJson(url, body));
    const HttpResponse response = co_await sent;

    // For Ploxa a missing answer goes on to the checks below and can reach the retry.
    if (!response.HasAnswer() && server != QueueServer::Ploxa) {
      LogNoAnswer(server, url, attempt, response.error);
      co_return std::nullopt;
    }
    // Every attempt sends the same body, so a request rejected as bad would only be rejected
    // again.
    if (response.status == kBadRequest) {
      Log::ErrorFormat(
          "{0} Bad Request. No retry attempts will be made.\nRequest sent:{1}\nResponse "
          "received:{2}",
          preamble, body, response.body);
      co_return std::nullopt;
    }
    // 204 is itself a 2xx status, so it has to be tested before IsSuccess; otherwise the caller
    // could be given an empty body to parse.
    if (response.status == kNoContent) {
      Log::InfoFormat("{0} queue request was successful, but no content is available for this app.",
                      preamble);
      co_return std::nullopt;
    }
    if (response.IsSuccess()) {
      co_return response.body;
    }
    Log::WarningFormat(
        "{0} Could not fetch data from server on attempt {1} of {2}. Http return code: {3}. "
        "Waiting {4} seconds to retry.",
        preamble, attempt, kMaxAttempts, response.status, kRetrySeconds);
    // No wait follows the last attempt: three attempts have at most two pauses, six seconds in
    // all.
    if (attempt < kMaxAttempts) {
      co_await RealSeconds(kRetrySeconds);
    }
  }
  Log::ErrorFormat("{0} Could not fetch queue data after {1} failed attempts.", preamble,
                   kMaxAttempts);
  co_return std::nullopt;
}

}  // namespace gb::Vorlen::CrossPromo
