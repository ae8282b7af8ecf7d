#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/event.h"
#include "framework/web/web_request_payload.h"
#include "platform/http/http_client.h"

namespace gb::Vorlen::Web {

struct WebResponse {
  /// The body; absent when no answer came, or the answer had none.
  std::optional<std::string> cachedText;
  /// What went wrong; empty on success.
  std::string message;
  /// The HTTP status; 0 when no answer came.
  int code = 0;
  bool success = false;

  std::string Text() const { return cachedText.value_or(""); }
};

/// One HTTP request: configured, sent once and answered once, on the main thread and on a later
/// frame. Destroying it drops the answer.
class WebRequest : public virtual Trackable {
 public:
  static constexpr int kDefaultTimeout = 10'000;

  /// The payload is read here, and need not outlive the call.
  explicit WebRequest(std::string url, const IWebRequestPayload& payload = UrlEncodedPayload());

  Event<> Succeeded;
  Event<> Failed;
  /// Follows either of the two.
  Event<> Executed;

  const std::string& Url() const { return url_; }
  const std::string& FullUrl() const { return request_.url; }

  void SetMethod(std::string method) { request_.method = std::move(method); }
  void SetContentType(std::string type) { SetRequestHeader("Content-Type", std::move(type)); }
  void SetTimeout(int milliseconds);
  void SetAuthorization(std::string value) { authorization_ = std::move(value); }
  void SetAutomaticDecompression(bool enabled) { request_.acceptCompression = enabled; }
  /// Off by default: a redirect is then the answer, and so a failed one. Only a GET follows one.
  void SetFollowRedirects(bool enabled) { request_.followRedirects = enabled; }
  /// A longer answer, also once unpacked, fails.
  void SetMaxResponseBytes(std::size_t bytes) { request_.maxBodyBytes = bytes; }
  void SetRequestHeader(std::string name, std::string value);

  /// The callback follows `Executed`.
  void Send(Action callback = {});
  bool Sent() const { return id_.has_value(); }
  /// Makes a request that is under way end as failed.
  void Abort();

  bool HasResponse() const { return response_.has_value(); }
  /// Only once `HasResponse`.
  const WebResponse& Response() const { return response_.value(); }
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

 private:
  void FinalizeRequest(const platform::HttpResponse& answer, const Action& callback);

  std::string url_;
  std::string authorization_;
  platform::HttpRequest request_;
  std::optional<platform::HttpClient::RequestId> id_;
  std::optional<WebResponse> response_;
  platform::HttpHeaders responseHeaders_;
};

}  // namespace gb::Vorlen::Web
