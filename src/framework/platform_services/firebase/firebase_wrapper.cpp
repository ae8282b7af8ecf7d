/*
 * Finds and creates the implementations of IFirebase and IFirebaseRemoteConfig by reflection, one
 * per interface, and keeps them in the world.
 */
#include "framework/platform_services/firebase/firebase_wrapper.h"

#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::Firebase {
namespace {

// Each interface gives a separate System type, and thus its own slot in the world.
template <class Interface>
struct Kept final : System {
  std::shared_ptr<Interface> implementation;
};

template <class Interface>
Interface& FirstImplementation(const char* errorIfNone) {
  // A reference, so that the assignment below fills the world's slot and later calls skip the
  // search.
  std::shared_ptr<Interface>& kept = World::Current().Get<Kept<Interface>>().implementation;
  if (!kept) {
    const std::vector<const Type*> types =
        ReflectionUtility::GetInheritingTypes(TypeOf<Interface>());
    // Nothing has been kept when this throws, so the next call searches again.
    if (types.empty()) {
      throw std::runtime_error(errorIfNone);
    }
    kept = ReflectionUtility::CreateInstance<Interface>(types.front());
    Log::InfoFormat("Created: {0}", types.front()->fullName);
  }
  return *kept;
}

}  // namespace

IFirebase& FirebaseWrapper::Firebase() {
  return FirstImplementation<IFirebase>("No Firebase implementation found.");
}

IFirebaseRemoteConfig& FirebaseRemoteConfigWrapper::FirebaseRemoteConfig() {
  return FirstImplementation<IFirebaseRemoteConfig>(
      "No Firebase Remote Config implementation found.");
}

}  // namespace gb::Vorlen::Firebase
