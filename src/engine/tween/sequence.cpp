/*
 * Plays tweens by their start times. Whatever is added, apart from pauses, goes through `Insert`,
 * which takes the tween over from the `TweenSystem`. `Show` turns progress into a playhead time
 * and seeks the parts that are due, or leaves it to `MoveBackTo` when time runs backwards.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/scheduler.h"
#include "engine/tween/tween_system.h"

namespace gb {

Sequence& NewSequence(Lifetime owner) {
  std::unique_ptr<Sequence> sequence(new Sequence(std::move(owner)));
  return static_cast<Sequence&>(TweenSystem::Current().Add(std::move(sequence)));
}

Sequence::Sequence(Lifetime owner) : Tween(std::move(owner), 0, Ease::Linear) {}

Sequence& Sequence::Append(Tween& tween) {
  lastAppendTime_ = LoopDuration();
  return Join(tween);
}

Sequence& Sequence::Join(Tween& tween) {
  return Insert(lastAppendTime_, tween);
}

Sequence& Sequence::Insert(float time, Tween& tween) {
  // The delay becomes part of the start, as `Seek` counts from the end of the delay.
  Item item{.start = time + tween.delay_, .tween = TweenSystem::Current().Release(tween)};
  tween.sequence_ = this;
  // An endless part would never let the sequence end.
  tween.loops_ = std::max(1, tween.loops_);
  // Must follow the limit on loops, or an endless tween would add an infinite length. It is read
  // once: loops set on the tween later do not lengthen the sequence.
  ExtendTo(item.start + static_cast<float>(tween.TotalDuration()));
  const auto place = std::ranges::upper_bound(items_, item.start, {}, &Item::start);
  items_.insert(place, std::move(item));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  lastAppendTime_ = LoopDuration();
  ExtendTo(LoopDuration() + seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  for (Item& item : items_) {
    item.start += seconds;
  }
  lastAppendTime_ += seconds;
  ExtendTo(LoopDuration() + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
  lastAppendTime_ = LoopDuration();
  return InsertCallback(LoopDuration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, Action callback) {
  // An empty sequence has no length, so it completes as soon as it is reached.
  return Insert(time, NewSequence(owner_).OnComplete(std::move(callback)));
}

void Sequence::Show(float progress, Playback playback) {
  // Past the end, so that no rounding of the parts' times leaves one of them short.
  const double time = progress >= 1 ? LoopDuration() + 1.0 : progress * LoopDuration();
  if (time < std::exchange(playhead_, time)) {
    MoveBackTo(time);
    return;
  }
  for (Item& item : items_) {
    if (!Scheduler::IsDue(item.start, time)) {
      return;
    }
    item.reached = true;
    item.tween->Seek(std::max(0.0, time - item.start), playback);
  }
}

// Goes from the last part to the first, so that where several moved the same value, the earliest
// writes last and restores its own start.
void Sequence::MoveBackTo(double time) {
  for (Item& item : items_ | std::views::reverse) {
    if (!item.reached) {
      continue;
    }
    item.tween->Seek(std::max(0.0, time - item.start), Playback::Silent);
    if (time <= item.start) {
      item.reached = false;
      // A part without length is at its end even at 0, so `Seek` leaves it completed; clearing the
      // flag lets a callback run again in the next loop.
      item.tween->completed_ = false;
    }
  }
}

void Sequence::Rewind() {
  playhead_ = 0;
  MoveBackTo(0);
}

void Sequence::Rebase() {
  // Otherwise the next loop's first `Show` would count as a move back.
  playhead_ = 0;
  for (Item& item : items_) {
    item.reached = false;
    item.tween->completed_ = false;
    item.tween->loop_ = 0;
    item.tween->Rebase();
  }
}

}  // namespace gb
