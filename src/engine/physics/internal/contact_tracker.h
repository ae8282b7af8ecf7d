#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace gb::physics {

class Part;

/// Turns the pairs that touch in each step into beginnings, stays and ends.
class ContactTracker {
 public:
  /// The same pair may be added many times, either way round.
  void AddTouch(const Part& a, const Part& b);
  void AddOverlap(const Part& trigger, const Part& inside);
  /// Raises the events of all that was added since the last call, in the order in which the
  /// colliders were enabled. Handlers may change the scene freely.
  void Report();

 private:
  struct Side {
    Handle<Collider> collider;
    Handle<RigidBody> body;
  };

  struct Pair {
    std::pair<std::uint64_t, std::uint64_t> key;
    Side first;
    Side second;
  };

  using Kind = Event<const Contact&> ContactEvents::*;

  static Pair PairOf(const Part& a, const Part& b);
  static void Raise(const Pair& pair, Kind kind);

  std::vector<Pair> touching_;
  std::vector<Pair> touched_;
  std::vector<Pair> overlapping_;
};

}  // namespace gb::physics
