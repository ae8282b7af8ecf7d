#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/lifetime.h"
#include "engine/tween/ease.h"

namespace gb {

enum class LoopType {
  Restart,
  /// Back and forth.
  Yoyo,
  /// Each loop goes on from where the last one ended, by the same difference.
  Incremental,
};

inline constexpr int kLoopForever = -1;

/// An animation in game time. It starts on the tween update after its creation, whether or not
/// its target's node is active, and tweens update in the order of their creation. When its owner
/// dies it is dropped without any callback.
///
/// The world owns it. Set it up through the reference that made it, and keep a `Handle<Tween>` or
/// an id to find it again; the handle empties when the tween is killed or ends.
class Tween : public Trackable {
 public:
  Tween& SetEase(Ease ease, EaseShape shape = {});
  /// A curve from (0, 0) to (1, 1).
  Tween& SetEase(std::function<float(float)> curve);
  /// Waits once, before the first loop. Set it before adding the tween to a sequence.
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Ids need not be unique.
  Tween& SetId(std::string id);
  /// Puts off the kill callback until the tween is killed.
  Tween& KeepAfterCompletion();

  Tween& OnStart(Action callback);
  Tween& OnUpdate(Action callback);
  /// The tween is no longer running inside this callback.
  Tween& OnComplete(Action callback);
  /// Also follows a normal end.
  Tween& OnKill(Action callback);

  bool IsRunning() const { return !completed_ && IsLive(); }
  /// Stops where it is, without completing.
  void Kill();

 protected:
  /// Whether a move is real playing, or only puts values back without telling anybody.
  enum class Playback { Playing, Silent };

  Tween(Lifetime owner, float duration, Ease ease);

  /// Reads the start values, before the first `Show` and after `Rebase`.
  virtual void Begin() {}
  /// Shows one loop at that eased progress.
  virtual void Show(float progress, Playback playback) = 0;
  /// Between two restarting loops.
  virtual void Rewind() {}
  /// Between two incremental loops.
  virtual void Rebase();

  bool IsLive() const;
  void ExtendTo(float duration);
  float LoopDuration() const { return duration_; }

 private:
  friend class Sequence;
  friend class TweenSystem;

  void Advance(float seconds);
  /// Moves to a time counted from the end of the delay, over all loops.
  void Seek(double time, Playback playback);
  void FinishLoop(Playback playback);
  void ShowLoopAt(float fraction, Playback playback);
  void Notify(const Action& callback, Playback playback) const;
  double TotalDuration() const;

  Lifetime owner_;
  Tween* sequence_ = nullptr;
  std::string id_;
  std::function<float(float)> ease_;
  float duration_;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Action onStart_;
  Action onUpdate_;
  Action onComplete_;
  Action onKill_;

  double elapsed_ = 0;
  int loop_ = 0;
  bool keep_ = false;
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
};

/// Kills every tween with that id.
void KillTweens(std::string_view id);
/// Kills every tween of that owner.
void KillTweensOf(const Lifetime& owner);
bool IsTweening(std::string_view id);
/// An id that is the object's own: the name followed by a number that no other object has.
std::string TweenId(std::string_view name, const Trackable& object);

}  // namespace gb
