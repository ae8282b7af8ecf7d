#pragma once

#include <concepts>
#include <optional>

#include "cloud/game_host/game_host_request.h"
#include "cloud/game_host/game_host_response.h"
#include "framework/core/core_service.h"

namespace gb::Vorlen::GameHost {

struct SessionState {
  /// Empty until a start has succeeded.
  std::string sessionId;
  bool isStartingSession = false;
};

/// Talks to the game host: signed forms out, JSON envelopes back. The first request that needs a
/// session starts one, and those that come meanwhile wait for it. An expired session is not
/// repaired; a restart of the framework brings a new client. Main thread only.
class GameHostClient final : public AsyncCoreService {
 public:
  using Session = std::shared_ptr<SessionState>;
  /// Carries the endpoint's name.
  using EndpointEvent = Event<const std::string&>;
  using ValidationCallback = std::function<void(bool isValid, int error)>;

  Event<> WillStartSession;
  Event<> SessionStartSucceeded;
  Event<> SessionStartFailed;
  Event<> WillValidateSession;
  Event<> SessionValidationFinished;
  EndpointEvent WillAutoretryRequest;
  /// These two follow the request's own callback.
  EndpointEvent SessionExpired;
  EndpointEvent WebRequestError;

  static void Describe(TypeBuilder<GameHostClient>& type);

  /// Answers exactly once, perhaps before returning, unless the client is stopped first. Without a
  /// session, the request's own flag chooses between the client's and a new one.
  template <std::derived_from<GameHostResponse> T>
  void SendRequest(GameHostRequestArgs requestArgs, std::function<void(const T&)> callback,
                   Session session = nullptr) {
    Send(MakeCall<T>(std::move(requestArgs), std::move(callback)), std::move(session));
  }
  /// The exchanges in flight end as transport failures.
  void AbortRequest();

  /// Without a session, starts the client's own.
  void StartSession(std::function<void(bool)> callback = {}, Session session = nullptr);
  void ValidateSession(ValidationCallback callback = {});
  bool IsStartingSession() const { return sessionState_->isStartingSession; }
  bool IsValidatingSession() const { return isValidatingSession_; }

  /// Empty unless the client is running.
  std::string StartSessionRequestName() const;
  std::string ValidateSessionRequestName() const;
  const WebResponseData& LastFailedWebRequestData() const { return lastFailedWebRequestData_; }

 private:
  /// A request with the type of its answer erased.
  struct Call {
    GameHostRequestArgs args;
    std::unique_ptr<GameHostResponse> (*createResponse)();
    std::function<void(const GameHostResponse&)> callback;

    std::unique_ptr<GameHostResponse> Failure(int error) const;
  };

  template <class T>
  static Call MakeCall(GameHostRequestArgs args, std::function<void(const T&)> callback) {
    return {std::move(args),
            []() -> std::unique_ptr<GameHostResponse> { return std::make_unique<T>(); },
            [callback = std::move(callback)](const GameHostResponse& response) {
              CallIfSet(callback, static_cast<const T&>(response));
            }};
  }

  void Initialize(std::function<void(bool)> callback) override;
  void Deinitialize(Action callback) override;

  void Send(Call call, Session session);
  void SendRequestWithSession(Call call, const SessionState& session);
  void SendRequestInternal(Call call, bool autoRetry);
  void OnExchangeEnded(const Call& call, bool autoRetry, const WebResponseData& exchange);
  static std::unique_ptr<GameHostResponse> ReadResponse(const Call& call,
                                                        const WebResponseData& exchange);
  const RequestConfiguration& SettingsOf(const EndpointConfiguration& endpoint) const;
  /// Counts a failure and, if the settings allow another attempt, schedules it.
  bool ScheduleRetry(const std::string& endpointName, const RequestConfiguration& settings,
                     std::uint32_t& failures, Action retry);

  void StartSessionRequest(Session session, std::function<void(bool)> callback);
  void ReleaseQueuedRequests(bool sessionStarted);
  void ValidateOnResume();

  std::shared_ptr<GameHostClientConfigNode> configNode_;
  std::optional<GameHostRequest> request_;
  Session sessionState_ = std::make_shared<SessionState>();
  std::vector<std::pair<Call, Session>> startSessionQueuedRequests_;
  bool isValidatingSession_ = false;
  /// Failures in a row, of all requests together.
  std::uint32_t webRequestErrorRetryCounter_ = 0;
  std::uint32_t startSessionRetryCounter_ = 0;
  WebResponseData lastFailedWebRequestData_;
  LifetimeScope retries_;
  Connection resumeHandler_;
};

}  // namespace gb::Vorlen::GameHost
