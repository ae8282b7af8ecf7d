/*
 * Pairs each request with its callbacks, lets a background thread carry out the transfer, and
 * reports back in BeginFrame. A request stays in `pending_` until its end is due, also when Send
 * has failed it at once, so no callback runs inside Send. The transfer's done flag tells when the
 * response may be taken from the other thread.
 */
#include "platform/http/http_client.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/diagnostics.h"
#include "engine/scene/world.h"
#include "platform/device/device.h"
#include "platform/http/internal/transfer_thread.h"

namespace gb::platform {

struct HttpClient::Pending {
  RequestId id;
  std::shared_ptr<Transfer> transfer;
  Lifetime owner;
  std::function<void(const HttpResponse&)> ended;
  std::function<void(float)> progressed;
  float reportedProgress = 0;
};

HttpClient& HttpClient::Current() {
  return World::Current().Get<HttpClient>();
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(Lifetime owner, HttpRequest request,
                                       std::function<void(const HttpResponse&)> ended,
                                       std::function<void(float)> progressed) {
  auto transfer = std::make_shared<Transfer>(std::move(request), servicesAddress_);
  if (Device::Current().IsReachable()) {
    // Started by the first request that finds the network reachable.
    if (!thread_) {
      thread_ = std::make_unique<TransferThread>();
    }
    thread_->Start(transfer);
  } else {
    transfer->Fail(HttpFailure::Network, "The network is unreachable.");
  }
  // Ids count up from 1, so a zero id matches no request.
  const RequestId id{++requestsSent_};
  pending_.push_back(std::make_shared<Pending>(
      Pending{id, std::move(transfer), std::move(owner), std::move(ended), std::move(progressed)}));
  return id;
}

Completion<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
  Completion<HttpResponse> answered;
  Send(this, std::move(request), answered.Callback());
  return answered;
}

void HttpClient::Abort(RequestId id) {
  const auto found = std::ranges::find(pending_, id, &Pending::id);
  // An unknown id, or one whose end was already reported, is ignored.
  if (found == pending_.end()) {
    return;
  }
  (*found)->transfer->Abort();
  // There is no thread yet if every request so far failed as unreachable.
  if (thread_) {
    thread_->Wake();
  }
}

void HttpClient::WaitForTransfers(TimeSpan limit) const {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + duration<double>(limit.TotalSeconds());
  const auto isDone = [](const auto& request) { return request->transfer->IsDone(); };
  while (!std::ranges::all_of(pending_, isDone) && steady_clock::now() < deadline) {
    std::this_thread::sleep_for(microseconds(200));
  }
}

void HttpClient::BeginFrame() {
  // A copy, since callbacks send and abort.
  for (const auto& request : std::vector(pending_)) {
    // Read before the progress. Read after it, a transfer that finished in between would end
    // without its last progress being reported.
    const bool isDone = request->transfer->IsDone();
    RunLogged([&] { ReportProgress(*request); });
    if (isDone) {
      // Removed before the callback runs, so the callback no longer counts this request as in
      // flight and cannot abort it; the copied pointer keeps it alive.
      std::erase(pending_, request);
      RunLogged([&] { ReportEnd(*request); });
    }
  }
}

void HttpClient::ReportProgress(Pending& request) {
  const float progress = request.transfer->Progress();
  // The new value is stored even if nobody is told. Since the stored value starts at 0, a progress
  // of 0 is not reported at first.
  if (std::exchange(request.reportedProgress, progress) != progress && request.owner.IsAlive() &&
      !request.transfer->IsAborted()) {
    CallIfSet(request.progressed, progress);
  }
}

void HttpClient::ReportEnd(Pending& request) {
  // An abort also wins over an answer that arrived before this frame: the response is replaced by
  // the failure.
  if (request.transfer->IsAborted()) {
    request.transfer->FailAsAborted();
  }
  if (request.owner.IsAlive()) {
    CallIfSet(request.ended, request.transfer->TakeResponse());
  }
}

}  // namespace gb::platform
