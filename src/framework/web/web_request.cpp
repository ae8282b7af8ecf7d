/*
 * Builds an HTTP request from a payload, hands it to the shared client and passes the answer on.
 * The constructor settles address, body and defaults, which the setters may still change until
 * `Send` passes the request to the client. The answer comes back through `FinalizeRequest`, which
 * stores it before it raises the events.
 */
#include "framework/web/web_request.h"

#include <stdexcept>

#include "base/url.h"

namespace gb::Vorlen::Web {

UrlEncodedPayload UrlEncodedPayload::CreateFromDictionary(
    const OrderedMap<std::string, std::string>& fields) {
  UrlEncodedPayload form;
  for (const auto& [key, value] : fields) {
    // The first pair opens the query and later ones extend it: a=1 and b=2 give "?a=1&b=2". An
    // empty map leaves the text empty and the address unchanged.
    form.payload_ += (form.payload_.empty() ? "?" : "&") + EscapeUrl(key) + "=" + EscapeUrl(value);
  }
  return form;
}

WebRequest::WebRequest(std::string url, const IWebRequestPayload& payload) : url_(std::move(url)) {
  request_.url = payload.AttachToUri() ? url_ + payload.Payload() : url_;
  request_.body = payload.BinaryData();
  SetMethod(payload.DefaultMethod());
  SetContentType(payload.ContentType());
  SetTimeout(kDefaultTimeout);
}

void WebRequest::SetTimeout(int milliseconds) {
  request_.timeout = {milliseconds * TimeSpan::kTicksPerMillisecond};
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  platform::SetHeader(request_.headers, std::move(name), std::move(value));
}

void WebRequest::Send(Action callback) {
  // `id_` marks the request as sent and is not cleared here, so a second call throws even after
  // the answer.
  if (Sent()) {
    throw std::logic_error("A web request can be sent only once");
  }
  if (!authorization_.empty()) {
    SetRequestHeader("Authorization", authorization_);
  }
  id_ = platform::HttpClient::Current().Send(
      this, request_, [this, callback = std::move(callback)](const platform::HttpResponse& answer) {
        FinalizeRequest(answer, callback);
      });
}

void WebRequest::Abort() {
  if (id_) {
    platform::HttpClient::Current().Abort(*id_);
  }
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  return platform::FindHeader(responseHeaders_, name);
}

void WebRequest::FinalizeRequest(const platform::HttpResponse& answer, const Action& callback) {
  // Headers and response are stored first, so that handlers can already read them.
  responseHeaders_ = answer.headers;
  response_ = {.cachedText = answer.body.empty() ? std::nullopt : std::optional(answer.body),
               .message = answer.error,
               .code = answer.status,
               .success = answer.IsSuccess()};
  // Any handler may destroy the request.
  const Lifetime life = this;
  (answer.IsSuccess() ? Succeeded : Failed).Raise();
  if (life.IsAlive()) {
    Executed.Raise();
  }
  if (life.IsAlive()) {
    CallIfSet(callback);
  }
}

}  // namespace gb::Vorlen::Web
