#include "cloud/game_host/game_host_client.h"

#include "base/text.h"
#include "framework/core/core.h"
#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "framework/serialization/json.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::GameHost {

using namespace GameHostRequestError;

void GameHostClient::Describe(TypeBuilder<GameHostClient>& type) {
  // After every configurable service, so that no slow start comes between this client and the
  // services that must hear its first answers.
  type.Name("Vorlen.GameHost.GameHostClient", "GameHost").Bases<AsyncCoreService>();
}

void GameHostClient::Initialize(std::function<void(bool)> callback) {
  configNode_ = Core::Config().GetDeserializedPropertyTree<GameHostClientConfigNode>(
      GameHostClientConfigNode::kKey);
  request_.emplace(configNode_);
  if (configNode_->startSessionOnInitialize) {
    StartSession(std::move(callback));
  } else {
    callback(true);
  }
}

void GameHostClient::Deinitialize(Action callback) {
  AbortRequest();
  request_.reset();
  configNode_.reset();
  resumeHandler_.Disconnect();
  retries_.Reset();
  callback();
}

std::string GameHostClient::StartSessionRequestName() const {
  return configNode_ ? configNode_->startSessionEndpointConfiguration.endpointName : "";
}

std::string GameHostClient::ValidateSessionRequestName() const {
  return configNode_ ? configNode_->validateSessionEndpointConfiguration.endpointName : "";
}

// Requests

std::unique_ptr<GameHostResponse> GameHostClient::Call::Failure(int error) const {
  auto response = createResponse();
  response->error = error;
  response->errorMessage = Message(error);
  return response;
}

void GameHostClient::AbortRequest() {
  if (request_) {
    request_->Abort();
  }
}

void GameHostClient::Send(Call call, Session session) {
  if (!IsInitialized()) {
    Log::Info("Game Host Client cannot send request while it's not initialized.");
    return call.callback(*call.Failure(kInvalidGameHostClientState));
  }
  if (call.args.EndpointName().empty()) {
    return Exceptions::Throw(std::invalid_argument("requestArgs.EndpointName"));
  }
  if (!session) {
    session = call.args.useSeparateSession ? std::make_shared<SessionState>() : sessionState_;
  }
  if (!session->sessionId.empty()) {
    return SendRequestWithSession(std::move(call), *session);
  }
  if (IsStartingSession()) {
    startSessionQueuedRequests_.emplace_back(std::move(call), std::move(session));
    return;
  }
  const auto send = [this, call = std::move(call), session](bool started) {
    started ? SendRequestWithSession(call, *session)
            : call.callback(*call.Failure(kUnableToStartSession));
  };
  StartSession(send, session);
}

void GameHostClient::SendRequestWithSession(Call call, const SessionState& session) {
  call.args.parameters.AddParameter("sessid", session.sessionId);
  SendRequestInternal(std::move(call), true);
}

void GameHostClient::SendRequestInternal(Call call, bool autoRetry) {
  if (!request_) {
    Log::ErrorFormat(
        "Calling GameHostRequest '{0}' after it was deinitialized. This should never happen.",
        call.args.EndpointName());
    return;
  }
  // Only a session's start goes without automatic retry, and it cannot wait for itself.
  if (autoRetry && IsStartingSession()) {
    Log::WarningFormat("Cannot send request '{0}' while session is being started",
                       call.args.EndpointName());
    return call.callback(*call.Failure(kEstablishingSessionError));
  }
  request_->Send(call.args, SettingsOf(call.args.endpointConfiguration).timeoutSeconds,
                 [this, call, autoRetry](const WebResponseData& exchange) {
                   OnExchangeEnded(call, autoRetry, exchange);
                 });
}

const RequestConfiguration& GameHostClient::SettingsOf(
    const EndpointConfiguration& endpoint) const {
  if (endpoint.useCustomConfiguration) {
    return endpoint;
  }
  return configNode_->defaultEndpointConfiguration;
}

void GameHostClient::OnExchangeEnded(const Call& call, bool autoRetry,
                                     const WebResponseData& exchange) {
  const std::string& endpointName = call.args.EndpointName();
  const auto retry = [this, call] {
    Log::InfoFormat("Retry request '{0}'", call.args.EndpointName());
    SendRequestInternal(call, true);
  };
  if (!exchange.IsTransportFailure()) {
    webRequestErrorRetryCounter_ = 0;
  } else if (autoRetry && ScheduleRetry(endpointName, SettingsOf(call.args.endpointConfiguration),
                                        webRequestErrorRetryCounter_, retry)) {
    return;
  }

  const auto response = ReadResponse(call, exchange);
  if (!exchange.error.empty() || response->error != 0) {
    lastFailedWebRequestData_ = exchange;
  }
  call.callback(*response);
  if (response->error == kInvalidSession) {
    SessionExpired.Raise(endpointName);
  } else if (response->error == kWebRequestError) {
    WebRequestError.Raise(endpointName);
  }
}

std::unique_ptr<GameHostResponse> GameHostClient::ReadResponse(const Call& call,
                                                               const WebResponseData& exchange) {
  if (exchange.IsTransportFailure()) {
    auto response = call.Failure(kWebRequestError);
    response->errorMessage = exchange.error;
    return response;
  }
  if (!Contains(exchange.contentType, "application/json")) {
    // Nothing tells which parts of an unknown body are credentials.
    Log::ErrorFormat("Invalid response content type '{0}'. Response text is:\n{1}",
                     exchange.contentType, kMasked);
    return call.Failure(kInvalidResponseFormat);
  }
  Log::Info([&] { return "Received data = \n" + MaskCredentials(exchange.responseText); });
  try {
    auto response = call.createResponse();
    response->DeserializeFromPropertyTree(
        *Json::GetPropertyTreeFromJson(exchange.responseText, kAnswerLimits));
    return response;
  } catch (const std::exception&) {
    // The parser's own message may quote the text.
    Log::ErrorFormat("The answer to '{0}' is not valid JSON.", call.args.EndpointName());
    return call.Failure(kInvalidResponseFormat);
  }
}

bool GameHostClient::ScheduleRetry(const std::string& endpointName,
                                   const RequestConfiguration& settings, std::uint32_t& failures,
                                   Action retry) {
  if (!IsInitialized() || !settings.retryRequestOnFailure) {
    return false;
  }
  if (++failures >= settings.retryLimit && settings.retryLimit != 0) {
    failures = 0;
    return false;
  }
  Core::ComponentHost()->InvokeAfterRealtime(retries_, std::move(retry),
                                             settings.retryDelaySeconds);
  WillAutoretryRequest.Raise(endpointName);
  return true;
}

// Sessions

void GameHostClient::StartSession(std::function<void(bool)> callback, Session session) {
  if (!session) {
    session = sessionState_;
  }
  if (!request_) {
    return CallIfSet(callback, false);
  }
  if (session->isStartingSession) {
    Log::Warning("Cannot start session while it's being started.");
    return CallIfSet(callback, false);
  }
  Log::Info("Game Host Client will start session.");
  WillStartSession.Raise();
  ValidateOnResume();
  session->isStartingSession = true;
  StartSessionRequest(session, [this, session, callback](bool started) {
    session->isStartingSession = false;
    CallIfSet(callback, started);
    if (session == sessionState_) {
      ReleaseQueuedRequests(started);
    }
    (started ? SessionStartSucceeded : SessionStartFailed).Raise();
  });
}

void GameHostClient::StartSessionRequest(Session session, std::function<void(bool)> callback) {
  const auto retry = [this, session, callback] {
    Log::Info("Retry StartSession request");
    StartSessionRequest(session, callback);
  };
  const EndpointConfiguration& endpoint = configNode_->startSessionEndpointConfiguration;
  const auto finish = [=, this](const StartSessionResponse& response) {
    if (response.isSuccessful) {
      session->sessionId = response.sessionId;
    } else if (ScheduleRetry(endpoint.endpointName, endpoint, startSessionRetryCounter_, retry)) {
      return;
    }
    startSessionRetryCounter_ = 0;
    callback(response.isSuccessful);
  };
  SendRequestInternal(MakeCall<StartSessionResponse>({endpoint}, finish), false);
}

void GameHostClient::ReleaseQueuedRequests(bool sessionStarted) {
  for (auto& [call, session] : std::exchange(startSessionQueuedRequests_, {})) {
    if (sessionStarted) {
      Send(std::move(call), std::move(session));
    } else {
      call.callback(*call.Failure(kUnableToStartSession));
    }
  }
}

void GameHostClient::ValidateSession(ValidationCallback callback) {
  WillValidateSession.Raise();
  if (!IsInitialized() || isValidatingSession_ || IsStartingSession()) {
    if (IsInitialized()) {
      Log::WarningFormat("Cannot validate session while it's being {0}.",
                         isValidatingSession_ ? "validated" : "started");
    }
    CallIfSet(callback, false, kInvalidGameHostClientState);
    SessionValidationFinished.Raise();
    return;
  }
  isValidatingSession_ = true;
  const auto finish = [this, callback](const ValidateSessionResponse& response) {
    isValidatingSession_ = false;
    CallIfSet(callback, response.isSessionActive, response.error);
    SessionValidationFinished.Raise();
    if (!response.isSessionActive && response.error != kWebRequestError) {
      SessionExpired.Raise(ValidateSessionRequestName());
    }
  };
  SendRequest<ValidateSessionResponse>({configNode_->validateSessionEndpointConfiguration}, finish);
}

void GameHostClient::ValidateOnResume() {
  const auto validate = [this] {
    if (IsInitialized() && !IsStartingSession() && !isValidatingSession_) {
      ValidateSession();
    }
  };
  IPluginsService* plugins = Core::Plugins();
  if (plugins == nullptr) {
    resumeHandler_ = Core::ComponentHost()->ApplicationPause.Connect([validate](bool pause) {
      if (!pause) {
        validate();
      }
    });
  } else if (plugins->System() != nullptr) {
    resumeHandler_ = plugins->System()->BackFromBackground.Connect(validate);
  }
}

}  // namespace gb::Vorlen::GameHost
