#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/types/type_builder.h"
#include "framework/web/web_request.h"
#include "platform/http/http_client.h"

namespace gb::Vorlen::GameHost {

/// One POST of an encoded form.
struct FormPost {
  std::string url;
  std::string body;
  bool bodyIsGzip = false;
  bool acceptCompressedResponse = false;
  int timeoutSeconds = 0;
};

/// How an exchange ended.
struct WebResponseData {
  /// The status was 400 or more.
  bool isHttpError = false;
  bool isNetworkError = false;
  int responseCode = 0;
  std::string error;
  std::string responseText;
  std::string contentType;

  bool IsTransportFailure() const { return isHttpError || isNetworkError; }
};

/// Carries one exchange, and answers on a later frame unless it is destroyed first.
class IWebRequest : public virtual Trackable {
 public:
  using Completion = std::function<void(const WebResponseData&)>;

  virtual void Send(FormPost post, Completion completion) = 0;
  /// Makes it end in a network error.
  virtual void Abort() = 0;
};

/// Over the device's HTTP client.
class GameHostEngineWebRequest final : public IWebRequest {
 public:
  static void Describe(TypeBuilder<GameHostEngineWebRequest>& type) {
    type.Name("Vorlen.GameHost.GameHostEngineWebRequest", "GameHost").Bases<IWebRequest>();
  }

  void Send(FormPost post, Completion completion) override;
  void Abort() override { platform::HttpClient::Current().Abort(id_); }

 private:
  platform::HttpClient::RequestId id_{};
};

/// Over the framework's `WebRequest`; only this one accepts compressed answers.
class GameHostCoreWebRequest final : public IWebRequest {
 public:
  static void Describe(TypeBuilder<GameHostCoreWebRequest>& type) {
    type.Name("Vorlen.GameHost.GameHostCoreWebRequest", "GameHost").Bases<IWebRequest>();
  }

  void Send(FormPost post, Completion completion) override;
  void Abort() override { request_->Abort(); }

 private:
  std::unique_ptr<Web::WebRequest> request_;
};

}  // namespace gb::Vorlen::GameHost
