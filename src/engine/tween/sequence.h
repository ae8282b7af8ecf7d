#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace gb {

/// Tweens, pauses and calls on one timeline. It takes over the tweens that it is given, and each
/// of them reads its start value when its turn first comes. Its own ease is linear.
///
///     NewSequence(this)
///         .Append(TweenTo(ScaleOf(node), Vec3(1), 0.25f).SetEase(Ease::OutBack))
///         .Join(TweenTo(LocalEulerOf(node), Vec3(0), 0.25f))
///         .OnComplete([this] { Settle(); });
class Sequence final : public Tween {
 public:
  /// At the end.
  Sequence& Append(Tween& tween);
  /// Together with what was appended last.
  Sequence& Join(Tween& tween);
  Sequence& Insert(float time, Tween& tween);

  Sequence& AppendInterval(float seconds);
  /// Moves all that is there so far.
  Sequence& PrependInterval(float seconds);

  Sequence& AppendCallback(Action callback);
  Sequence& InsertCallback(float time, Action callback);

 private:
  friend Sequence& NewSequence(Lifetime owner);

  struct Item {
    float start = 0;
    std::unique_ptr<Tween> tween;
    /// Whether the playhead has reached it in this loop.
    bool reached = false;
  };

  explicit Sequence(Lifetime owner);

  void Show(float progress, Playback playback) override;
  void Rewind() override;
  void Rebase() override;
  void MoveBackTo(double time);

  /// By start time, and then in the order of adding.
  std::vector<Item> items_;
  float lastAppendTime_ = 0;
  double playhead_ = 0;
};

Sequence& NewSequence(Lifetime owner);

}  // namespace gb
