#pragma once

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "platform/http/http_message.h"

namespace gb::platform {

/// One exchange. The transfer thread works on it until `IsDone`; until then other threads may only
/// abort it and read its progress.
class Transfer {
 public:
  /// `servicesAddress` is the HOST:PORT that stands for the services host, if any.
  Transfer(HttpRequest request, std::string servicesAddress);

  /// The handle to run, or null when the request cannot be sent: it has then failed.
  CURL* Prepare();
  void Finish(CURLcode result);
  void Fail(HttpFailure failure, std::string error);
  void FailAsAborted() { Fail(HttpFailure::Aborted, "The request was aborted."); }

  void Abort() { aborted_ = true; }
  bool IsAborted() const { return aborted_; }
  bool IsDone() const { return done_; }
  /// From 0 to 1; stays 0 when the answer does not say how long it is.
  float Progress() const { return progress_; }
  HttpResponse TakeResponse() { return std::move(response_); }

 private:
  using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle_.get(), option, value);
  }

  void SetDestination();
  void SetMethodAndBody();
  void SetHeaders();
  void SetTimeouts();
  void SetReceivers();

  static size_t OnHeaderLine(char* data, size_t, size_t length, void* self);
  static size_t OnBody(char* data, size_t, size_t length, void* self);
  static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);

  HttpRequest request_;
  std::string servicesAddress_;
  HttpResponse response_;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  List headerLines_{nullptr, &curl_slist_free_all};
  List connectTo_{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, &curl_easy_cleanup};
  /// Set on the transfer thread only.
  bool tooLarge_ = false;
  std::atomic<float> progress_ = 0;
  std::atomic<bool> aborted_ = false;
  std::atomic<bool> done_ = false;
};

}  // namespace gb::platform
