#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/result.h"
#include "engine/render/image.h"
#include "engine/scene/system.h"

namespace gb {

/// Decodes pictures from outside (`Image::DecodeDownloaded`) on a thread of its own, one after
/// another, so that no frame waits for one, and hands each result to its owner at the start of a
/// frame, on the main thread. A decode that is still running after `kBudget` is given up and
/// fails; so is one whose owner has died, as soon as the decoder next looks.
class DownloadedPictures final : public System {
 public:
  using Done = std::function<void(Result<Image>)>;

  static constexpr std::chrono::milliseconds kBudget = DecodeBudget::kDownloaded;

  /// Of the current world.
  static DownloadedPictures& Current();

  DownloadedPictures();
  ~DownloadedPictures() override;

  /// Reads the file and decodes it; `done` follows in a later frame, if the owner still lives.
  void Decode(std::string path, Lifetime owner, Done done);
  void DecodeBytes(std::string bytes, Lifetime owner, Done done);

  /// Blocks until every decode asked for so far has finished; the next frame hands them out.
  /// Lets tests step frames that repeat exactly.
  void WaitUntilIdle();
  /// The same, for at most that long; tells whether they have.
  bool WaitUntilIdle(std::chrono::steady_clock::duration most);

  void BeginFrame() override;

 private:
  struct Job {
    std::string path;
    std::optional<std::string> bytes;
    Lifetime owner;
    Done done;
    std::optional<Result<Image>> result;
  };

  void Enqueue(Job job);
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> waiting_;
  std::vector<Job> finished_;
  bool isDecoding_ = false;
  /// Last, so that it stops and is joined before the rest goes.
  std::jthread worker_;
};

}  // namespace gb
