/*
 * Takes a tween through its delay, loops and easing. `Advance` adds up game time and calls `Seek`,
 * which a sequence calls directly for its parts. `Seek` finishes the loops that were passed, shows
 * the current one through `ShowLoopAt` and sends the callbacks. Any callback may kill the tween,
 * so `IsLive` is asked again before each further step that shows or notifies.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/diagnostics.h"
#include "base/math.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween_system.h"

namespace gb {

Tween::Tween(Lifetime owner, float duration, Ease ease)
    : owner_(std::move(owner)), duration_(std::max(0.0f, duration)) {
  SetEase(ease);
}

Tween& Tween::SetEase(Ease ease, EaseShape shape) {
  return SetEase([ease, shape](float t) { return Evaluate(ease, t, shape); });
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  ease_ = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? kLoopForever : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::KeepAfterCompletion() {
  keep_ = true;
  return *this;
}

Tween& Tween::OnStart(Action callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Action callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Action callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Action callback) {
  onKill_ = std::move(callback);
  return *this;
}

void Tween::Kill() {
  if (!IsLive()) {
    return;
  }
  // Set before the callback, so that a `Kill` from inside it returns at once. With a dead owner
  // the code never gets here, and `onKill_` is not called.
  killed_ = true;
  EndLifetime();
  RunLogged([this] { CallOnce(onKill_); });
}

void Tween::Rebase() {
  begun_ = false;
}

// A part lives no longer than the sequence around it, however deep the nesting.
bool Tween::IsLive() const {
  return !killed_ && owner_.IsAlive() && (!sequence_ || sequence_->IsLive());
}

void Tween::ExtendTo(float duration) {
  duration_ = std::max(duration_, duration);
}

double Tween::TotalDuration() const {
  return loops_ == kLoopForever ? std::numeric_limits<double>::infinity()
                                : static_cast<double>(duration_) * loops_;
}

void Tween::Advance(float seconds) {
  elapsed_ += seconds;
  if (IsRunning() && Scheduler::IsDue(delay_, elapsed_)) {
    Seek(elapsed_ - delay_, Playback::Playing);
  }
  if (completed_ && !keep_) {
    Kill();
  }
}

void Tween::Seek(double time, Playback playback) {
  const bool ends = Scheduler::IsDue(TotalDuration(), time);
  // Seeking past the end again does nothing, so `onComplete_` is not repeated unless `completed_`
  // has been cleared in between.
  if (!IsLive() || (ends && completed_)) {
    return;
  }
  completed_ = false;
  Notify(std::exchange(onStart_, nullptr), playback);

  const int lastLoop = loops_ == kLoopForever ? std::numeric_limits<int>::max() : loops_ - 1;
  // With 3 loops of 0.5 seconds, time 1.25 is halfway through loop 2. Time 1.5 would give loop 3,
  // so it is held at 2 and shown at its end.
  const int loop = duration_ > 0 ? std::min(static_cast<int>(time / duration_), lastLoop) : 0;
  // One long update may pass several loops. Each is run to its end, so that the parts of a
  // sequence get their callbacks and incremental loops their new starts.
  while (loop_ < loop && IsLive()) {
    FinishLoop(playback);
  }
  loop_ = loop;
  const double timeInLoop = time - static_cast<double>(duration_) * loop;
  ShowLoopAt(ends || duration_ == 0 ? 1 : static_cast<float>(timeInLoop / duration_), playback);
  Notify(onUpdate_, playback);
  if (ends) {
    completed_ = true;
    Notify(onComplete_, playback);
  }
}

void Tween::FinishLoop(Playback playback) {
  ShowLoopAt(1, playback);
  // Only after showing the end, as `ShowLoopAt` takes the yoyo direction from `loop_`. A yoyo
  // needs no more than this, since its next loop starts where this one ended.
  ++loop_;
  if (loopType_ == LoopType::Restart) {
    Rewind();
  } else if (loopType_ == LoopType::Incremental) {
    Rebase();
  }
}

void Tween::ShowLoopAt(float fraction, Playback playback) {
  if (!IsLive()) {
    return;
  }
  if (!std::exchange(begun_, true)) {
    Begin();
  }
  // Mirrors the time and not the progress: a quarter into loop 1 shows `ease_(0.75)`.
  const bool backwards = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
  Show(ease_(Clamp01(backwards ? 1 - fraction : fraction)), playback);
}

void Tween::Notify(const Action& callback, Playback playback) const {
  if (callback && playback == Playback::Playing && IsLive()) {
    // A copy, since the callback may replace itself.
    RunLogged(Action(callback));
  }
}

void KillTweens(std::string_view id) {
  for (Tween* tween : TweenSystem::Current().WithId(id)) {
    tween->Kill();
  }
}

void KillTweensOf(const Lifetime& owner) {
  for (Tween* tween : TweenSystem::Current().OwnedBy(owner)) {
    tween->Kill();
  }
}

// A tween that was kept after completion does not count.
bool IsTweening(std::string_view id) {
  return std::ranges::any_of(TweenSystem::Current().WithId(id), &Tween::IsRunning);
}

// The number is the object's address, so the id holds only while the object stays where it is.
std::string TweenId(std::string_view name, const Trackable& object) {
  return fmt::format("{}{}", name, reinterpret_cast<std::uintptr_t>(&object));
}

}  // namespace gb
