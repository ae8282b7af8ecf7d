#pragma once

#include <memory>
#include <vector>

#include "cloud/game_host/request_form.h"
#include "cloud/game_host/web_transports.h"

namespace gb::Vorlen::GameHost {

struct GameHostRequestArgs {
  EndpointConfiguration endpointConfiguration;
  RequestForm parameters;
  bool acceptCompressedResponse = false;
  bool compressRequest = false;
  /// A session is started for this request alone.
  bool useSeparateSession = false;

  const std::string& EndpointName() const { return endpointConfiguration.endpointName; }
};

/// Signs and sends single attempts. Destroying it drops the answers that have not come yet.
class GameHostRequest {
 public:
  explicit GameHostRequest(std::shared_ptr<const GameHostClientConfigNode> configNode);

  /// Without a usable transport type it answers at once, with a network error.
  void Send(const GameHostRequestArgs& args, int timeoutSeconds,
            IWebRequest::Completion completion);
  void Abort();

 private:
  std::string SignedForm(RequestForm form) const;

  std::shared_ptr<const GameHostClientConfigNode> configNode_;
  const Type* webRequestType_;
  std::vector<std::shared_ptr<IWebRequest>> pendingWebRequests_;
};

}  // namespace gb::Vorlen::GameHost
