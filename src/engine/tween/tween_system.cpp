/*
 * Advances, at each update, the tweens that were present when it began. Release hands a tween over
 * and leaves a null in its place. Matching skips such places, and Update erases them along with
 * the tweens that are no longer live.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <stdexcept>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "engine/scene/world.h"

namespace gb {

TweenSystem& TweenSystem::Current() {
  return World::Current().Get<TweenSystem>();
}

Tween& TweenSystem::Add(std::unique_ptr<Tween> tween) {
  return *tweens_.emplace_back(std::move(tween));
}

std::unique_ptr<Tween> TweenSystem::Release(Tween& tween) {
  // A tween that has yet to start tends to be among the latest added, so the search runs from the
  // back.
  const auto place = std::find_if(tweens_.rbegin(), tweens_.rend(),
                                  [&](const auto& owned) { return owned.get() == &tween; });
  if (place == tweens_.rend() || tween.elapsed_ > 0) {
    throw std::logic_error("Only a new tween can join a sequence");
  }
  // Erasing here would shift the places that Update steps through by index, so a null stays behind
  // instead.
  return std::move(*place);
}

template <class Predicate>
std::vector<Tween*> TweenSystem::Matching(const Predicate& matches) const {
  std::vector<Tween*> found;
  for (const auto& tween : tweens_) {
    if (tween && matches(*tween)) {
      found.push_back(tween.get());
    }
  }
  return found;
}

std::vector<Tween*> TweenSystem::WithId(std::string_view id) const {
  return Matching([&](const Tween& tween) { return tween.id_ == id; });
}

std::vector<Tween*> TweenSystem::OwnedBy(const Lifetime& owner) const {
  return Matching([&](const Tween& tween) { return tween.owner_ == owner; });
}

void TweenSystem::Update() {
  // Tweens that callbacks create lie beyond this count, and wait for the next update.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    // A callback may add tweens and make the vector reallocate; the index and the raw pointer
    // survive that.
    if (Tween* tween = tweens_[i].get()) {
      RunLogged([tween] { tween->Advance(Clock::DeltaTime()); });
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween || !tween->IsLive(); });
}

}  // namespace gb
