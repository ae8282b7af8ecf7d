/*
 * Drives all transfers from one loop over a curl multi handle. Start queues a transfer under
 * `mutex_` and wakes the loop, which admits it, drops aborted ones, lets curl work, finishes what
 * is complete and sleeps again. `running_` belongs to the loop; the destructor touches it only
 * after the join.
 */
#include "platform/http/internal/transfer_thread.h"

#include <stdexcept>
#include <utility>

namespace gb::platform {
namespace {

// The library wakes sooner whenever a transfer needs it.
constexpr int kLongestSleepMilliseconds = 60'000;

CURLM* NewMultiHandle() {
  // Initialised once per process; a failure is remembered, so later calls throw too.
  static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = initialized == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) {
    throw std::runtime_error("The HTTP client could not be started");
  }
  return multi;
}

}  // namespace

TransferThread::TransferThread()
    : multi_(NewMultiHandle()), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

TransferThread::~TransferThread() {
  // The stop must be requested before the wake-up, or the loop could wake, see no stop and sleep
  // again for up to a minute.
  thread_.request_stop();
  Wake();
  thread_.join();
  for (const auto& [handle, transfer] : running_) {
    curl_multi_remove_handle(multi_, handle);
  }
  running_.clear();
  curl_multi_cleanup(multi_);
}

void TransferThread::Start(std::shared_ptr<Transfer> transfer) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(transfer));
  Wake();
}

void TransferThread::Wake() {
  curl_multi_wakeup(multi_);
}

void TransferThread::Run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    AdmitWaiting();
    RemoveAborted();
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    RemoveFinished();
    // A wake-up sent before this call makes it return at once, so a Start that came after
    // AdmitWaiting is not missed.
    curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
}

void TransferThread::AdmitWaiting() {
  std::unique_lock lock(mutex_);
  // Takes the whole queue at once, so that Start need not wait while requests are prepared.
  const auto admitted = std::exchange(waiting_, {});
  lock.unlock();
  for (const auto& transfer : admitted) {
    if (CURL* handle = transfer->Prepare()) {
      curl_multi_add_handle(multi_, handle);
      running_.emplace(handle, transfer);
    }
  }
}

void TransferThread::RemoveAborted() {
  std::erase_if(running_, [this](const auto& entry) {
    const auto& [handle, transfer] = entry;
    if (!transfer->IsAborted()) {
      return false;
    }
    // Must come first, since FailAsAborted frees the handle.
    curl_multi_remove_handle(multi_, handle);
    transfer->FailAsAborted();
    return true;
  });
}

void TransferThread::RemoveFinished() {
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    // The message dies with the removal.
    CURL* handle = message->easy_handle;
    const CURLcode result = message->data.result;
    curl_multi_remove_handle(multi_, handle);
    // The extracted entry keeps the transfer alive until Finish returns, even if the client has
    // let go of it.
    running_.extract(handle).mapped()->Finish(result);
  }
}

}  // namespace gb::platform
