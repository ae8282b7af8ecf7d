/*
 * Turns the registered types and the configuration into the ordered list of services to start. The
 * planner's constructor gathers the candidates, `HasRequiredServices` checks what they declare as
 * required, and `Sort` puts them in order. The check has to come first, because sorting passes
 * silently over a dependency that matches nothing. Dependencies are held as pointers into
 * `services_`, which must therefore not change once the constructor is done.
 */
#include "framework/core/service_plan.h"

#include <algorithm>

#include "base/text.h"
#include "framework/core/core_service.h"
#include "framework/logging/log.h"
#include "framework/property/property_tree.h"
#include "framework/types/reflection_utility.h"
#include "framework/utility/extension_methods.h"

namespace gb::Vorlen {
namespace {

using Types = std::vector<const Type*>;
using Services = std::vector<const PlannedService*>;

/// Null for a name that no registered type has, which then matches no service.
const Type* Resolve(const ServiceDependency& dependency) {
  return dependency.type ? &dependency.type() : ReflectionUtility::GetType(dependency.name);
}

Types Resolve(const std::vector<ServiceDependency>& dependencies) {
  Types types;
  for (const ServiceDependency& dependency : dependencies) {
    types.push_back(Resolve(dependency));
  }
  return types;
}

const Type* FindIdentifyingInterface(const Type& type) {
  // Depth first, in the declared order of the bases. With bases A and B, an identifying interface
  // above A wins over B, even if B identifies a service itself.
  for (const Type::Base& base : type.bases) {
    if (base.type->service.identifiesService) {
      return base.type;
    }
    if (const Type* inherited = FindIdentifyingInterface(*base.type)) {
      return inherited;
    }
  }
  return nullptr;
}

const Type* ResolveConfiguredType(const Type& interface, const PropertyTree& config) {
  // A missing value and an empty one both select the default. If the default is not registered,
  // the result is null and the interface just gets no service; only an unknown configured name is
  // logged here.
  const std::string name = config.GetValue(interface.service.typeKey).value_or("");
  if (name.empty()) {
    return ReflectionUtility::GetType(interface.service.defaultType);
  }
  const Type* type = ReflectionUtility::GetType(name);
  if (!type) {
    Log::ErrorFormat(
        "The reflected type {0} was not found in Assembly. This might have happened because of "
        "namespace change. Please verify your 'Services Facade Config'",
        name);
  }
  return type;
}

class Planner {
 public:
  explicit Planner(const PropertyTree& config) {
    const Types discovered = ReflectionUtility::GetInheritingTypes(TypeOf<ICoreService>(), true);
    std::ranges::copy_if(discovered, std::back_inserter(configurable_),
                         [](const Type* type) { return !type->service.typeKey.empty(); });
    for (const Type* type : discovered) {
      // A class behind a configurable interface does not get in by being registered, only by being
      // chosen in the loop below. Of two registered input services, for example, just the
      // configured one is planned.
      if (!type->isAbstract && !ImplementsConfigurable(*type)) {
        const Type* interface = FindIdentifyingInterface(*type);
        // Without an identifying interface, others can depend on the service only by its own
        // class.
        services_.push_back({type, interface ? interface : type});
      }
    }
    for (const Type* interface : configurable_) {
      if (const Type* type = ResolveConfiguredType(*interface, config)) {
        services_.push_back({type, interface});
      }
    }
  }

  bool HasRequiredServices() const {
    // Stops at the first service with a problem, so the log names that one and not those after it.
    return std::ranges::all_of(services_, [this](const auto& each) { return CheckRequired(each); });
  }

  std::vector<PlannedService> Sort() const {
    Services unsorted;
    for (const PlannedService& service : services_) {
      unsorted.push_back(&service);
    }
    std::vector<PlannedService> sorted;
    for (const PlannedService* service : ExtensionMethods::TopologicalSort(
             unsorted, [this](const PlannedService* each) { return DependenciesOf(*each); }, true,
             [](const PlannedService* each) { return each->serviceType->ShortName(); })) {
      // Copied, so that the plan outlives the planner.
      sorted.push_back(*service);
    }
    return sorted;
  }

 private:
  bool ImplementsConfigurable(const Type& type) const {
    return std::ranges::any_of(configurable_,
                               [&](const Type* each) { return type.InheritsOrImplements(*each); });
  }

  void AppendMatching(const Types& types, Services& found) const {
    for (const PlannedService& service : services_) {
      for (const Type* type : types) {
        // Compares for identity, not inheritance: a dependency on some other base of the service
        // does not match it.
        if (type == service.serviceType || type == service.identifyingType) {
          found.push_back(&service);
        }
      }
    }
  }

  Services DependenciesOf(const PlannedService& service) const {
    const ServiceTraits& traits = service.serviceType->service;
    Services found;
    // The two lists order alike. They differ when nothing matches: here that is ignored, while
    // `CheckRequired` fails the plan for a required service.
    if (traits.initializeAfter) {
      AppendMatching(Resolve(*traits.initializeAfter), found);
    }
    if (traits.required) {
      AppendMatching(Resolve(*traits.required), found);
    }
    // A service that declares neither list follows all configurable ones, itself excepted, since
    // that would be a cycle of one. Two configurable services that both declare nothing would wait
    // for each other and fail the plan, so such a service should declare a list, even an empty
    // one.
    if (!traits.initializeAfter && !traits.required) {
      AppendMatching(configurable_, found);
      std::erase(found, &service);
    }
    return found;
  }

  bool CheckRequired(const PlannedService& service) const {
    const auto& required = service.serviceType->service.required;
    std::vector<std::string> missing;
    std::string redundant;
    for (const ServiceDependency& dependency :
         required.value_or(std::vector<ServiceDependency>())) {
      const Type* type = Resolve(dependency);
      const std::string name = fmt::format("'{}'", type ? type->ShortName() : dependency.name);
      Services matches;
      AppendMatching({type}, matches);
      // Exactly one match is accepted. With none the name goes to the missing ones, and with two
      // or more all the candidates are listed.
      if (matches.empty()) {
        missing.push_back(name);
      } else if (matches.size() > 1) {
        redundant += '\n' + name + ": ";
        for (const PlannedService* match : matches) {
          redundant += fmt::format("'{}', ", match->serviceType->ShortName());
        }
      }
    }
    if (missing.empty() && redundant.empty()) {
      return true;
    }
    Log::ErrorFormat(
        "Cannot Initialize Core. Services required by '{0}' are not set up correctly.{1}{2}\nCheck "
        "Service Facade Config Node, install missing services or remove redundant implementations "
        "of services.",
        service.serviceType->fullName,
        missing.empty() ? "" : "\nMissing required services: " + Join(missing, ", ") + ".",
        redundant.empty()
            ? ""
            : "\nRedundant implementations found of required service types:" + redundant);
    return false;
  }

  Types configurable_;
  std::vector<PlannedService> services_;
};

}  // namespace

bool PlannedService::IsEssential() const {
  // The interface's setting wins over the class's: true on the interface and false on the class
  // gives true. With neither set, a failure is tolerated.
  return identifyingType->service.failCoreInitializationOnServiceInitializationFail.value_or(
      serviceType->service.failCoreInitializationOnServiceInitializationFail.value_or(false));
}

std::optional<std::vector<PlannedService>> PlanServices(const PropertyTree& config) {
  const Planner planner(config);
  if (!planner.HasRequiredServices()) {
    return std::nullopt;
  }
  try {
    return planner.Sort();
  } catch (const std::runtime_error& error) {
    Log::ErrorFormat(
        "Core initialization failed. Cyclic dependency between services found. Details can be "
        "found in inner exception:\n'{0}'",
        error.what());
    return std::nullopt;
  }
}

}  // namespace gb::Vorlen
