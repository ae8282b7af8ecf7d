/*
 * Cuts a script into lines from one buffer and a read position: a file fills the buffer at once,
 * standard input block by block whenever no complete line is left.
 */
#include "app/driver/script_source.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

#include "base/files.h"

namespace gb::app {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ScriptSource::ScriptSource(const std::string& path) : moreMayCome_(path == "-") {
  if (!moreMayCome_) {
    text_ = *ReadFile(path);
  }
}

std::optional<std::string> ScriptSource::NextLine(const std::function<bool()>& keepWaiting) {
  while (keepWaiting()) {
    const auto end = text_.find('\n', position_);
    if (end == text_.npos && moreMayCome_) {
      ReadStandardInput();
      continue;
    }
    if (position_ >= text_.size()) {
      break;
    }
    // The last line may lack its newline: for "ab", `end` is npos and clamps to 2, the position
    // becomes 3, and the next call finds it past the size and stops.
    const auto start = std::exchange(position_, std::min(end, text_.size()) + 1);
    std::string line = text_.substr(start, position_ - 1 - start);
    // Some editors begin a UTF-8 file with a byte-order mark, which is no part of its first line.
    if (std::exchange(firstLine_, false) && line.starts_with(kByteOrderMark)) {
      line.erase(0, kByteOrderMark.size());
    }
    return line;
  }
  return std::nullopt;
}

void ScriptSource::ReadStandardInput() {
  constexpr int kPatienceMs = 100;
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  if (poll(&input, 1, kPatienceMs) <= 0) {
    return;
  }
  std::array<char, 4096> block;
  const ssize_t count = read(STDIN_FILENO, block.data(), block.size());
  if (count > 0) {
    text_.erase(0, std::exchange(position_, 0));
    text_.append(block.data(), count);
  } else {
    // A read of zero ends the input, and unterminated text still in the buffer then goes out as
    // the last line. An interrupted read is tried again.
    moreMayCome_ = count < 0 && errno == EINTR;
  }
}

}  // namespace gb::app
