/*
 * Sends one encoded form as a POST over either of two HTTP clients and turns both kinds of answer
 * into the same WebResponseData. Both refuse redirects and cap the answer at kMaxAnswerBytes. An
 * object carries one exchange: Send() sets the id_ or request_ that Abort() works on, so it has to
 * come first.
 */
#include "cloud/game_host/web_transports.h"

#include "base/number.h"
#include "cloud/game_host/game_host_response.h"
#include "cloud/game_host/request_form.h"

namespace gb::Vorlen::GameHost {
namespace {

constexpr const char* kContentTypeHeader = "Content-Type";
constexpr const char* kContentEncodingHeader = "Content-Encoding";
constexpr const char* kGzipContentEncoding = "gzip";
constexpr int kFirstErrorStatus = 400;

/// A redirect is never followed: it would carry the session and the signed form, a whole save
/// too, to another host. Its answer, like any other that is not a success, is a failed one.
bool IsNetworkError(bool answered, int status) {
  // 204 gives false and 302 gives true; 404 gives false, as the callers report it through
  // isHttpError. No answer at all gives true, whatever the status.
  return !answered || (status < kFirstErrorStatus && (status < 200 || status > 299));
}

// Offers the form as binary data alone, since it may be gzip bytes; Payload() stays empty, and
// AttachToUri() is false as the form belongs in the body.
class RawWebRequestPayload final : public Web::IWebRequestPayload {
 public:
  explicit RawWebRequestPayload(std::string body) : body_(std::move(body)) {}

  std::string Payload() const override { return {}; }
  std::string ContentType() const override { return RequestForm::kContentType; }
  std::string DefaultMethod() const override { return "POST"; }
  bool AttachToUri() const override { return false; }
  std::optional<std::string> BinaryData() const override { return body_; }

 private:
  std::string body_;
};

}  // namespace

void GameHostEngineWebRequest::Send(FormPost post, Completion completion) {
  platform::HttpRequest request{.url = std::move(post.url),
                                .method = "POST",
                                .headers = {{kContentTypeHeader, RequestForm::kContentType}},
                                .body = std::move(post.body),
                                .timeout = TimeSpan::FromSeconds(post.timeoutSeconds),
                                .followRedirects = false,
                                .maxBodyBytes = kMaxAnswerBytes};
  // The header must go with packed bytes only: it is what tells the host to unpack the body before
  // reading the form.
  if (post.bodyIsGzip) {
    request.headers.emplace_back(kContentEncodingHeader, kGzipContentEncoding);
  }
  const auto finish = [completion = std::move(completion)](const platform::HttpResponse& answer) {
    completion({.isHttpError = answer.status >= kFirstErrorStatus,
                .isNetworkError = IsNetworkError(answer.HasAnswer(), answer.status),
                .responseCode = answer.status,
                .error = answer.error,
                .responseText = answer.body,
                .contentType = answer.Header(kContentTypeHeader).value_or("")});
  };
  id_ = platform::HttpClient::Current().Send(this, std::move(request), finish);
}

void GameHostCoreWebRequest::Send(FormPost post, Completion completion) {
  request_ = std::make_unique<Web::WebRequest>(std::move(post.url),
                                               RawWebRequestPayload(std::move(post.body)));
  // Seconds become milliseconds, 30 to 30000. A plain product of 32-bit ints would overflow above
  // 2,147,483 seconds; this one stops at the limit.
  request_->SetTimeout(SaturatingMultiply(post.timeoutSeconds, 1000));
  request_->SetAutomaticDecompression(post.acceptCompressedResponse);
  request_->SetFollowRedirects(false);
  request_->SetMaxResponseBytes(kMaxAnswerBytes);
  if (post.bodyIsGzip) {
    request_->SetRequestHeader(kContentEncodingHeader, kGzipContentEncoding);
  }
  // The callback reads request_, so this object has to live until it returns; GameHostRequest sees
  // to that by holding the transport while the completion runs.
  request_->Send([this, completion = std::move(completion)] {
    // A code of 0 counts as no answer here, where the other client has HasAnswer().
    const Web::WebResponse& answer = request_->Response();
    completion({.isHttpError = answer.code >= kFirstErrorStatus,
                .isNetworkError = IsNetworkError(answer.code != 0, answer.code),
                .responseCode = answer.code,
                .error = answer.message,
                .responseText = answer.Text(),
                .contentType = request_->GetResponseHeader(kContentTypeHeader).value_or("")});
  });
}

}  // namespace gb::Vorlen::GameHost
