#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/lifetime.h"

namespace gb {

/// Keeps a subscription for as long as it is itself kept.
class [[nodiscard]] Connection {
 public:
  void Disconnect() { life_.reset(); }
  bool IsConnected() const { return life_ != nullptr; }

 private:
  template <class...>
  friend class Event;
  std::unique_ptr<Trackable> life_;
};

/// What every `Event` shares, whatever its arguments.
class EventBase {
 public:
  EventBase() = default;
  /// Subscribers belong to one event, so a copy starts with none.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }

  /// Ends all of the owner's subscriptions.
  void Unsubscribe(const Lifetime& owner);
  void Clear();
  bool HasSubscribers() const;

 protected:
  struct Slot {
    Lifetime owner;
    bool once = false;
  };

  void Add(std::shared_ptr<Slot> slot);
  std::vector<std::shared_ptr<Slot>> Snapshot() const;
  /// Whether the slot is to be called now; a one-time slot is spent by asking.
  static bool Claim(Slot& slot);

 private:
  std::vector<std::shared_ptr<Slot>> slots_;
};

/// A multicast callback, for one thread. Handlers run in the order of subscription. Raising walks
/// a snapshot and may nest: a handler added meanwhile waits for the next time, one removed
/// meanwhile is skipped, and a handler may destroy the event. Exceptions reach the raiser.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  /// Subscribes until the owner dies or unsubscribes.
  void Subscribe(Lifetime owner, Handler handler) {
    Add(std::make_shared<TypedSlot>(std::move(owner), false, std::move(handler)));
  }

  template <class Owner, class Class, class... Params>
  void Subscribe(Owner* owner, void (Class::*method)(Params...)) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Subscribes for the next raising only.
  void SubscribeOnce(Lifetime owner, Handler handler) {
    Add(std::make_shared<TypedSlot>(std::move(owner), true, std::move(handler)));
  }

  /// Subscribes for as long as the result is kept.
  Connection Connect(Handler handler) {
    Connection connection;
    connection.life_ = std::make_unique<Trackable>();
    Subscribe(*connection.life_, std::move(handler));
    return connection;
  }

  void Raise(Args... args) const {
    for (const auto& slot : Snapshot()) {
      if (Claim(*slot)) {
        static_cast<TypedSlot&>(*slot).handler(args...);
      }
    }
  }

 private:
  struct TypedSlot : Slot {
    TypedSlot(Lifetime life, bool isOnce, Handler function)
        : Slot{std::move(life), isOnce}, handler(std::move(function)) {}
    Handler handler;
  };
};

}  // namespace gb
