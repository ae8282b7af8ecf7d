#pragma once

#include <memory>
#include <utility>

namespace gb {

/// Base of everything that can own a callback or be the target of a `Handle`. Inherit it
/// virtually, so that a class and the interfaces it implements share one life.
class Trackable {
 public:
  Trackable() = default;
  /// A copy is another object, with a life of its own.
  Trackable(const Trackable&) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;

 protected:
  /// Empties every handle and drops every callback tied to this object, for good.
  void EndLifetime() { life_.reset(); }
  /// Drops all that is tied to this object so far; what is tied to it later lives on.
  void RenewLifetime() { life_ = std::make_shared<char>(); }

 private:
  friend class Lifetime;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

/// A life that is not an object's own: `Reset` cancels everything tied to it so far.
class LifetimeScope final : public Trackable {
 public:
  void Reset() { RenewLifetime(); }
};

/// Tells whether an owner still lives. It may be copied on any thread, but its answer only holds
/// on the thread that destroys the owner. The default one has already ended.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Trackable& owner) : life_(owner.life_) {}
  Lifetime(const Trackable* owner) : life_(owner ? owner->life_ : nullptr) {}

  /// For callbacks that refer to nothing that can die.
  static Lifetime Forever() {
    static const Trackable process;
    return process;
  }

  bool IsAlive() const { return !life_.expired(); }

  bool operator==(const Lifetime& other) const {
    return !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
  }

 private:
  std::weak_ptr<char> life_;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto Guard(Lifetime owner, Callback callback) {
  return [owner = std::move(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (owner.IsAlive()) {
      callback(std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace gb
