#pragma once

#include <utility>

// Outside SDKs are abstract here. Whoever assembles the program provides them, and the layers above
// look them up at the point of use and must cope with finding none. Main thread only.
namespace gb::platform {

/// Makes an SDK the one that `FindSdk` gives, for as long as this object lives. Provisions nest.
template <class Sdk>
class ProvidedSdk {
 public:
  explicit ProvidedSdk(Sdk* sdk) : previous_(std::exchange(current_, sdk)) {}
  ProvidedSdk(const ProvidedSdk&) = delete;
  ProvidedSdk& operator=(const ProvidedSdk&) = delete;
  ~ProvidedSdk() { current_ = previous_; }

  static Sdk* Current() { return current_; }

 private:
  static inline Sdk* current_ = nullptr;
  Sdk* previous_;
};

/// The provided SDK of that kind, or null.
template <class Sdk>
Sdk* FindSdk() {
  return ProvidedSdk<Sdk>::Current();
}

/// Makes a call that nobody waits for; without the SDK, nothing happens.
template <class Sdk, class... Params, class... Args>
void TellSdk(void (Sdk::*call)(Params...), Args&&... args) {
  if (Sdk* sdk = FindSdk<Sdk>()) {
    (sdk->*call)(std::forward<Args>(args)...);
  }
}

}  // namespace gb::platform
