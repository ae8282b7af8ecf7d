#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/system.h"
#include "platform/http/http_message.h"

namespace gb::platform {

class Transfer;
class TransferThread;

/// The device's HTTP client, used from the main thread. Transfers run on a thread of their own,
/// also while the game is paused; every request ends exactly once, at the start of a later frame.
/// Certificates are always verified, and nothing is sent while the device has no network.
class HttpClient final : public System {
 public:
  /// The host by which the configuration names the game's servers.
  static constexpr std::string_view kServicesHost = "services.localhost";

  enum class RequestId : std::uint64_t {};

  static HttpClient& Current();

  HttpClient();
  ~HttpClient() override;

  /// Connects `kServicesHost` to this HOST:PORT, whatever port an address names.
  void SetServicesAddress(std::string address) { servicesAddress_ = std::move(address); }

  /// The owner's death drops the callbacks, either of which may be empty; the request goes on.
  RequestId Send(Lifetime owner, HttpRequest request,
                 std::function<void(const HttpResponse&)> ended = {},
                 std::function<void(float progress)> progressed = {});
  /// Sends now; a routine may await the answer.
  Completion<HttpResponse> SendAsync(HttpRequest request);

  /// A request that has not reported its end yet will report `HttpFailure::Aborted`.
  void Abort(RequestId id);

  /// The requests that have not reported their end yet.
  int RequestsInFlight() const { return static_cast<int>(pending_.size()); }
  /// Blocks until no transfer is running, or for that long at most. Reports nothing.
  void WaitForTransfers(TimeSpan limit) const;

  void BeginFrame() override;

 private:
  struct Pending;

  void ReportProgress(Pending& request);
  void ReportEnd(Pending& request);

  std::string servicesAddress_;
  std::uint64_t requestsSent_ = 0;
  std::vector<std::shared_ptr<Pending>> pending_;
  std::unique_ptr<TransferThread> thread_;
};

}  // namespace gb::platform
