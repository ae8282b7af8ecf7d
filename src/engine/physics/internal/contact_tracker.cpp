/*
 * Compares the pairs touching in this step with those of the step before, and raises the events on
 * both colliders and their bodies. Report leaves touched_ sorted by key and free of duplicates,
 * which the next call's binary searches rely on.
 */
#include "engine/physics/internal/contact_tracker.h"

#include <algorithm>

#include "base/diagnostics.h"
#include "engine/physics/internal/body.h"

namespace gb::physics {

void ContactTracker::AddTouch(const Part& a, const Part& b) {
  touching_.push_back(PairOf(a, b));
}

void ContactTracker::AddOverlap(const Part& trigger, const Part& inside) {
  overlapping_.push_back(PairOf(trigger, inside));
}

void ContactTracker::Report() {
  std::ranges::sort(touching_, {}, &Pair::key);
  touching_.erase(std::ranges::unique(touching_, {}, &Pair::key).begin(), touching_.end());

  // Ends come first, so that whoever changes one support for another is left supported.
  for (const Pair& pair : touched_) {
    if (!std::ranges::binary_search(touching_, pair.key, {}, &Pair::key)) {
      Raise(pair, &ContactEvents::ended);
    }
  }
  for (const Pair& pair : touching_) {
    const bool known = std::ranges::binary_search(touched_, pair.key, {}, &Pair::key);
    Raise(pair, known ? &ContactEvents::stayed : &ContactEvents::began);
  }
  for (const Pair& pair : overlapping_) {
    // Overlaps are neither sorted nor merged: a pair added twice is reported twice.
    Raise(pair, &ContactEvents::triggerStayed);
  }
  touched_.swap(touching_);
  touching_.clear();
  overlapping_.clear();
}

ContactTracker::Pair ContactTracker::PairOf(const Part& a, const Part& b) {
  // The lower id goes first, so (7, 3) and (3, 7) share the key (3, 7) and merge in Report.
  if (a.Id() > b.Id()) {
    return PairOf(b, a);
  }
  const auto sideOf = [](const Part& part) {
    return Side{part.GetCollider(), part.body ? part.body->Source() : nullptr};
  };
  return {{a.Id(), b.Id()}, sideOf(a), sideOf(b)};
}

void ContactTracker::Raise(const Pair& pair, Kind kind) {
  const auto tell = [kind](const Side& own, const Side& other) {
    // Checked anew for each side, as an earlier handler may have destroyed a collider.
    if (!own.collider || !other.collider) {
      return;
    }
    const Contact contact{*own.collider, *other.collider};
    RunLogged([&] { (contact.own.contacts.*kind).Raise(contact); });
    if (own.body) {
      RunLogged([&] { (own.body->contacts.*kind).Raise(contact); });
    }
  };
  tell(pair.first, pair.second);
  tell(pair.second, pair.first);
}

}  // namespace gb::physics
