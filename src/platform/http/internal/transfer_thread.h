#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/internal/transfer.h"

namespace gb::platform {

/// The one thread on which all transfers run. It sleeps while there are none.
class TransferThread {
 public:
  TransferThread();
  /// Abandons what is still running.
  ~TransferThread();

  void Start(std::shared_ptr<Transfer> transfer);
  /// Makes the thread notice an abort.
  void Wake();

 private:
  void Run(const std::stop_token& stop);
  void AdmitWaiting();
  void RemoveAborted();
  void RemoveFinished();

  CURLM* multi_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> waiting_;
  /// The thread's own.
  std::map<CURL*, std::shared_ptr<Transfer>> running_;
  std::jthread thread_;
};

}  // namespace gb::platform
