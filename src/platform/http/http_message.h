#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/date_time.h"

namespace gb::platform {

/// In order; names are compared without regard to case.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);
/// Adds the header, or replaces its value.
void SetHeader(HttpHeaders& headers, std::string name, std::string value);

/// The longest bodies that answers of each kind may have, counted after any unpacking.
namespace BodyLimit {
/// Pages, queues of ads, pings and their answers.
inline constexpr std::size_t kAnswer = std::size_t{1} << 20;
/// A downloaded picture, page or video; the creatives of ads are well below it.
inline constexpr std::size_t kFile = std::size_t{8} << 20;
}  // namespace BodyLimit

struct HttpRequest {
  /// Only http and https are fetched, also after a redirect.
  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::optional<std::string> body;
  /// For the whole exchange; zero for none.
  TimeSpan timeout = TimeSpan::FromSeconds(100);
  /// For connecting, and for any stretch in which nothing arrives; zero for none.
  TimeSpan idleTimeout;
  /// Off, the answer that asks for a redirect is the answer. Only a GET or HEAD asks for it, one
  /// that carries nothing a redirect should not take elsewhere: a request with a body never
  /// follows one, since the library would send the body again to wherever it points.
  bool followRedirects = false;
  /// Asks for a compressed answer, and unpacks it.
  bool acceptCompression = false;
  /// A longer body, be it declared or unpacked, stops the transfer, which then fails.
  std::size_t maxBodyBytes = BodyLimit::kAnswer;

  static HttpRequest PostJson(std::string url, std::string json) {
    return {std::move(url), "POST", {{"Content-Type", "application/json"}}, std::move(json)};
  }
};

/// Why no answer came.
enum class HttpFailure { None, InvalidRequest, Network, Timeout, Aborted, TooLarge };

struct HttpResponse {
  HttpFailure failure = HttpFailure::None;
  /// Says what went wrong unless `IsSuccess`, be it the exchange or the status.
  std::string error;
  /// 0 when no answer came.
  int status = 0;
  /// Those of the last answer, when redirects were followed.
  HttpHeaders headers;
  std::string body;

  bool HasAnswer() const { return failure == HttpFailure::None; }
  bool IsSuccess() const { return status >= 200 && status <= 299; }
  std::optional<std::string> Header(std::string_view name) const {
    return FindHeader(headers, name);
  }
};

}  // namespace gb::platform
