/*
 * Joins steps that answer through callbacks into one answer. `RunInSequence` drives a `Sequence`
 * that the pending step's callback keeps alive, while `RunTogether` counts answers down in a
 * shared tally. Neither locks, so answers must not arrive on several threads at once.
 */
#include "data/async_steps.h"

#include <memory>

#include "base/callback.h"

namespace gb::Vorlen::Data {
namespace {

class Sequence : public std::enable_shared_from_this<Sequence> {
 public:
  Sequence(std::size_t count, IndexedStep step, ResultCallback done)
      : count_(count), step_(std::move(step)), done_(std::move(done)) {}

  // Steps that answer at once are looped over, so a long list does not deepen the stack.
  void Continue() {
    while (succeeded_ && next_ < count_) {
      answered_ = false;
      insideStep_ = true;
      step_(next_++, [self = shared_from_this()](bool success) { self->OnAnswer(success); });
      insideStep_ = false;
      // The step will answer later, and `OnAnswer` then resumes the loop.
      if (!answered_) {
        return;
      }
    }
    CallOnce(done_, succeeded_);
  }

 private:
  void OnAnswer(bool success) {
    succeeded_ = success;
    answered_ = true;
    // During the step, the loop in `Continue` picks the answer up itself.
    if (!insideStep_) {
      Continue();
    }
  }

  std::size_t count_;
  IndexedStep step_;
  ResultCallback done_;
  std::size_t next_ = 0;
  bool succeeded_ = true;
  bool answered_ = false;
  bool insideStep_ = false;
};

}  // namespace

void RunInSequence(std::size_t count, IndexedStep step, ResultCallback done) {
  std::make_shared<Sequence>(count, std::move(step), std::move(done))->Continue();
}

void RunTogether(std::size_t count, const IndexedStep& step, ResultCallback done) {
  // Without steps, no answer would ever bring the count to zero.
  if (count == 0) {
    CallIfSet(done, true);
    return;
  }
  struct Tally {
    std::size_t awaited;
    bool allSucceeded;
    ResultCallback done;
  };
  // The full count is set before the first step starts: of three steps, one answering at once
  // leaves two awaited.
  const auto tally = std::make_shared<Tally>(Tally{count, true, std::move(done)});
  for (std::size_t index = 0; index < count; ++index) {
    step(index, [tally](bool success) {
      tally->allSucceeded &= success;
      if (--tally->awaited == 0) {
        CallOnce(tally->done, tally->allSucceeded);
      }
    });
  }
}

}  // namespace gb::Vorlen::Data
