#pragma once

#include <sys/resource.h>

#include <csignal>

namespace gb::test {

/// While it lives, every write of this process to a file fails.
class FullDisk {
 public:
  FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previousLimit_);
    const rlimit nothing{0, previousLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }

  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previousLimit_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previousLimit_{};
  void (*previousHandler_)(int);
};

}  // namespace gb::test
