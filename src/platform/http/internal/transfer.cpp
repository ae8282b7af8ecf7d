#include "platform/http/internal/transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/url.h"
#include "platform/http/http_client.h"

namespace gb::platform {
namespace {

constexpr long kMaxRedirects = 20;

/// Such a character would end the line or the text early, and let the rest pass for a header.
bool BreaksLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool Posts(const HttpRequest& request) {
  return request.body || request.method == "POST";
}

bool IsSendable(const HttpRequest& request) {
  return !BreaksLine(request.url) && !BreaksLine(request.method) &&
         std::ranges::none_of(request.headers, [](const auto& header) {
           return BreaksLine(header.first) || BreaksLine(header.second);
         });
}

/// Servers hand out addresses with blanks and accents in them, which a request line cannot carry.
std::string WithWireCharacters(std::string_view url) {
  const size_t hostEnd = std::min(url.find_first_of("/?", url.find("//") + 2), url.size());
  std::string escaped(url.substr(0, hostEnd));
  for (const char c : url.substr(hostEnd)) {
    const bool isVisibleAscii = c >= '!' && c <= '~';
    escaped += isVisibleAscii ? std::string(1, c) : EscapeUrl({&c, 1});
  }
  return escaped;
}

HttpFailure FailureOf(CURLcode result) {
  switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::Timeout;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpFailure::InvalidRequest;
    default:
      return HttpFailure::Network;
  }
}

long Milliseconds(TimeSpan span) {
  return std::max(0L, Truncate<long>(span.TotalMilliseconds()));
}

}  // namespace

Transfer::Transfer(HttpRequest request, std::string servicesAddress)
    : request_(std::move(request)), servicesAddress_(std::move(servicesAddress)) {}

CURL* Transfer::Prepare() {
  if (!IsWebUrl(request_.url)) {
    Fail(HttpFailure::InvalidRequest, "Only http and https addresses can be fetched.");
    return nullptr;
  }
  if (!IsSendable(request_)) {
    Fail(HttpFailure::InvalidRequest, "The address, the method or a header holds a line break.");
    return nullptr;
  }
  handle_.reset(curl_easy_init());
  if (!handle_) {
    Fail(HttpFailure::Network, "The request could not be created.");
    return nullptr;
  }
  SetDestination();
  SetMethodAndBody();
  SetHeaders();
  SetTimeouts();
  SetReceivers();
  return handle_.get();
}

void Transfer::SetDestination() {
  Set(CURLOPT_URL, WithWireCharacters(request_.url).c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  const bool follows = request_.followRedirects && !Posts(request_) &&
                       (request_.method == "GET" || request_.method == "HEAD");
  Set(CURLOPT_FOLLOWLOCATION, follows ? 1L : 0L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // Stops at once a body that declares itself too long; the rest is counted as it comes.
  Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBodyBytes));
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  // "localhost" covers its subdomains, and so the services host.
  Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  if (!servicesAddress_.empty()) {
    const std::string rule = fmt::format("{}::{}", HttpClient::kServicesHost, servicesAddress_);
    connectTo_.reset(curl_slist_append(nullptr, rule.c_str()));
    Set(CURLOPT_CONNECT_TO, connectTo_.get());
  }
}

void Transfer::SetMethodAndBody() {
  const bool posts = Posts(request_);
  if (posts) {
    const std::string& body = request_.body ? *request_.body : request_.body.emplace();
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_POSTFIELDS, body.data());
  }
  if (request_.method == "HEAD") {
    Set(CURLOPT_NOBODY, 1L);
  } else if (request_.method != (posts ? "POST" : "GET")) {
    Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  }
  // A kept-alive connection that closes before any answer makes the library send the request again
  // on a new one, though the server may have carried it out already. So only a request that may be
  // repeated goes over a connection that has served another.
  const bool isRepeatable = !posts && (request_.method == "GET" || request_.method == "HEAD");
  if (!isRepeatable) {
    Set(CURLOPT_FRESH_CONNECT, 1L);
    Set(CURLOPT_FORBID_REUSE, 1L);
  }
}

void Transfer::SetHeaders() {
  // Without this, a large body waits for the server's leave before it is sent.
  curl_slist* lines =
      FindHeader(request_.headers, "Expect") ? nullptr : curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request_.headers) {
    const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
    lines = curl_slist_append(lines, line.c_str());
  }
  headerLines_.reset(lines);
  Set(CURLOPT_HTTPHEADER, lines);
  if (request_.acceptCompression) {
    Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  }
}

void Transfer::SetTimeouts() {
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeout));
  if (request_.idleTimeout > TimeSpan{}) {
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.idleTimeout));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, Truncate<long>(std::ceil(request_.idleTimeout.TotalSeconds())));
  }
}

void Transfer::SetReceivers() {
  Set(CURLOPT_ERRORBUFFER, errorText_.data());
  Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
  Set(CURLOPT_XFERINFODATA, this);
  Set(CURLOPT_NOPROGRESS, 0L);
}

void Transfer::Finish(CURLcode result) {
  if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
    Fail(HttpFailure::TooLarge,
         fmt::format("The answer is longer than the {} bytes allowed.", request_.maxBodyBytes));
    return;
  }
  if (result != CURLE_OK) {
    Fail(FailureOf(result), errorText_[0] ? errorText_.data() : curl_easy_strerror(result));
    return;
  }
  long status = 0;
  curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  handle_.reset();
  response_.status = static_cast<int>(status);
  if (!response_.IsSuccess()) {
    response_.error = fmt::format("The server answered with status {}.", status);
  }
  done_ = true;
}

void Transfer::Fail(HttpFailure failure, std::string error) {
  handle_.reset();
  response_ = {.failure = failure, .error = std::move(error)};
  done_ = true;
}

size_t Transfer::OnHeaderLine(char* data, size_t, size_t length, void* self) {
  HttpHeaders& headers = static_cast<Transfer*>(self)->response_.headers;
  const std::string_view line(data, length);
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return length;
}

size_t Transfer::OnBody(char* data, size_t, size_t length, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  std::string& body = transfer.response_.body;
  // The library hands over unpacked bytes, so this also stops a small body that unpacks to a huge
  // one.
  if (length > transfer.request_.maxBodyBytes - body.size()) {
    transfer.tooLarge_ = true;
    return 0;
  }
  body.append(data, length);
  return length;
}

int Transfer::OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                         curl_off_t) {
  if (total > 0) {
    static_cast<Transfer*>(self)->progress_ =
        std::min(1.0f, static_cast<float>(received) / static_cast<float>(total));
  }
  return 0;
}

}  // namespace gb::platform
