/*
 * Keeps an event's slots, where an empty owner marks a slot as ended. Snapshots share the slots,
 * so ending one in place also stops a raising under way from calling it.
 */
#include "base/event.h"

#include <algorithm>

namespace gb {

void EventBase::Unsubscribe(const Lifetime& owner) {
  for (const auto& slot : slots_) {
    if (slot->owner == owner) {
      slot->owner = {};
    }
  }
  std::erase_if(slots_, [](const auto& slot) { return !slot->owner.IsAlive(); });
}

void EventBase::Clear() {
  for (const auto& slot : std::exchange(slots_, {})) {
    slot->owner = {};
  }
}

bool EventBase::HasSubscribers() const {
  return std::ranges::any_of(slots_, [](const auto& slot) { return slot->owner.IsAlive(); });
}

void EventBase::Add(std::shared_ptr<Slot> slot) {
  std::erase_if(slots_, [](const auto& old) { return !old->owner.IsAlive(); });
  slots_.push_back(std::move(slot));
}

std::vector<std::shared_ptr<EventBase::Slot>> EventBase::Snapshot() const {
  return slots_;
}

bool EventBase::Claim(Slot& slot) {
  const bool alive = slot.owner.IsAlive();
  if (slot.once) {
    // Emptied before the handler runs, so that a nested raising does not call it again.
    slot.owner = {};
  }
  return alive;
}

}  // namespace gb
