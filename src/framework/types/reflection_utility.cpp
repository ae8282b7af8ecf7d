/*
 * Keeps one process-wide registry of type descriptors and finds them by name, including names they
 * used to have. Register walks from a type to its bases, its key and element and its fields, so
 * whatever is reachable gets registered too. Lookups first strip assembly details and split off
 * the module. GetType then wants a current name, while GetTypeIncludingFormerNames goes through
 * Resolve, which takes generic and array names apart, resolves the pieces and looks up the name
 * rebuilt from them.
 */
#include "framework/types/reflection_utility.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/core/exceptions.h"
#include "framework/logging/log.h"

namespace gb::Vorlen {
namespace {

/// Real names nest two or three deep; stored data may claim any depth.
constexpr int kMaxGenericDepth = 16;
constexpr std::string_view kArraySuffix = "[]";

using TypesByName = std::map<std::string, const Type*, std::less<>>;

// Descriptors are held by plain pointer and must outlive the registry's use of them. The visited
// set also holds types that have no name or lost theirs to an earlier type; those are absent from
// the list and the name maps.
struct Registry {
  std::set<const Type*> visited;
  std::vector<const Type*> types;
  TypesByName byFullName;
  TypesByName byFormerName;
};

Registry& TheRegistry() {
  // Built on first use, so registration works even while other static objects are being
  // initialised.
  static Registry registry;
  return registry;
}

const Type* Find(const TypesByName& types, std::string_view name) {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

struct NameParts {
  std::string_view type;
  std::string_view module;
};

NameParts SplitOffModule(std::string_view name) {
  // If the last of these characters is a bracket, any comma lies inside generic arguments and
  // there is no module. "Box`1[[A, M]], N" splits into "Box`1[[A, M]]" and "N", while "Box`1[[A,
  // M]]" stays whole. The parts are views into the caller's text, which must outlive them.
  const size_t comma = name.find_last_of(",]");
  if (comma == std::string_view::npos || comma == 0 || name[comma] != ',') {
    return {name, {}};
  }
  const size_t module = std::min(name.find_first_not_of(' ', comma + 1), name.size());
  return {name.substr(0, comma), name.substr(module)};
}

std::string WithModule(std::string_view type, std::string_view module) {
  return module.empty() ? std::string(type) : fmt::format("{}, {}", type, module);
}

const Type* FindCurrent(NameParts name) {
  const Type* type = Find(TheRegistry().byFullName, name.type);
  // A module in the name must agree with the type's own; a name without one matches whatever the
  // module.
  return type && (name.module.empty() || name.module == type->module) ? type : nullptr;
}

/// "`2[[a],[b]]" gives "a" and "b".
std::optional<std::vector<std::string_view>> SplitGenericArguments(std::string_view text) {
  std::vector<std::string_view> arguments;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size() && depth >= 0; ++i) {
    // Depth 1 is the outer list and depth 2 an argument, so deeper brackets stay inside their
    // argument: "[[a[]]]" gives "a[]". The loop stops once a bracket closes too often, and the
    // depth test at the end rejects that and unclosed lists.
    if (text[i] == '[' && ++depth == 2) {
      start = i + 1;
    } else if (text[i] == ']' && --depth == 1) {
      arguments.push_back(text.substr(start, i - start));
    }
  }
  return depth == 0 ? std::optional(arguments) : std::nullopt;
}

const Type* Resolve(std::string_view name, int depth);

const Type* ResolveGeneric(NameParts name, size_t backquote, int depth) {
  const std::string_view argumentsText = name.type.substr(backquote);
  const auto argumentNames = SplitGenericArguments(argumentsText);
  if (!argumentNames) {
    Log::ErrorFormat("'{0}' is not a valid generic arguments format.", argumentsText);
    return nullptr;
  }
  if (argumentNames->empty()) {
    Log::ErrorFormat(
        "Invalid generic arguments format for type '{0}'. Passed arguments string was: '{1}'",
        name.type, argumentsText);
    return nullptr;
  }
  std::vector<const Type*> arguments;
  for (const std::string_view argumentName : *argumentNames) {
    // Arguments are resolved one by one, so a renamed type is found inside a generic name as well.
    const Type* argument = Resolve(argumentName, depth + 1);
    if (!argument) {
      Log::ErrorFormat("Unknown type '{0}' while resolving generic type.", argumentName);
      return nullptr;
    }
    arguments.push_back(argument);
  }

  std::string_view baseName = name.type.substr(0, backquote);
  if (const Type* renamed = Find(TheRegistry().byFormerName, WithModule(baseName, name.module))) {
    // A former name stands for the whole template, whichever instantiation registered it. Only the
    // part before the backquote is taken over; the arguments come from the name being resolved.
    baseName = std::string_view(renamed->fullName).substr(0, renamed->fullName.find('`'));
    name.module = renamed->module;
  }
  // Instantiations are not made on demand: the rebuilt name must belong to a registered type, or
  // the result is null.
  return FindCurrent({GenericTypeName(baseName, arguments), name.module});
}

const Type* Resolve(std::string_view text, int depth) {
  if (text.empty() || depth > kMaxGenericDepth) {
    return nullptr;
  }
  const NameParts name = SplitOffModule(text);
  // Current names win over former ones, so a new type may reuse the old name of another.
  if (const Type* type = FindCurrent(name)) {
    return type;
  }
  if (text.ends_with("]]")) {
    Exceptions::Throw(std::runtime_error(
        fmt::format("Invalid type name exception for type '{0}'. Generic types names are required "
                    "to have assembly name specified",
                    text)));
    return nullptr;
  }
  // Must precede the generic case, because an array of generics contains a backquote too.
  // ResolveGeneric would overlook the trailing "[]" and return the element type.
  if (name.type.ends_with(kArraySuffix)) {
    const std::string_view elementName =
        name.type.substr(0, name.type.size() - kArraySuffix.size());
    const Type* element = Resolve(WithModule(elementName, name.module), depth + 1);
    // Looks for the array under its element's present name. The module is left out, as the one in
    // the text may be the element's former module.
    return element ? FindCurrent({element->fullName + std::string(kArraySuffix), {}}) : nullptr;
  }
  if (const size_t backquote = name.type.find('`'); backquote != std::string_view::npos) {
    return ResolveGeneric(name, backquote, depth);
  }
  return Find(TheRegistry().byFormerName, WithModule(name.type, name.module));
}

/// Two instantiations of one template count as the same owner of a former name.
bool SameFamily(const Type& a, const Type& b) {
  const auto stem = [](const Type& type) {
    return type.fullName.substr(0, type.fullName.find('`'));
  };
  return stem(a) == stem(b);
}

}  // namespace

void ReflectionUtility::Register(const Type& type) {
  Registry& registry = TheRegistry();
  // Marked before the walk goes on, which ends the recursion for types that refer to themselves
  // through a field or an element.
  if (!registry.visited.insert(&type).second) {
    return;
  }
  for (const Type::Base& base : type.bases) {
    Register(*base.type);
  }
  // The first type to claim a name keeps it. A type turned away here still has its element, key
  // and fields visited below.
  if (!type.fullName.empty() && registry.byFullName.emplace(type.fullName, &type).second) {
    registry.types.push_back(&type);
    for (const std::string& formerName : type.formerNames) {
      AddFormerTypeName(type, formerName);
    }
  }
  for (const Type* held : {type.key, type.element}) {
    if (held) {
      Register(*held);
    }
  }
  for (const FieldInfo& field : type.fields) {
    Register(field.type());
  }
}

void ReflectionUtility::Clear() {
  TheRegistry() = {};
}

// A reference to the live list: registering while iterating over it may invalidate the iterators,
// and Clear empties it.
const std::vector<const Type*>& ReflectionUtility::GetAllTypes() {
  return TheRegistry().types;
}

const Type* ReflectionUtility::GetType(std::string_view fullName) {
  return FindCurrent(SplitOffModule(StripAssemblyFullyQualifiedTypeName(fullName)));
}

const Type* ReflectionUtility::GetTypeIncludingFormerNames(std::string_view name) {
  return Resolve(StripAssemblyFullyQualifiedTypeName(name), 0);
}

std::vector<const Type*> ReflectionUtility::GetInheritingTypes(const Type& baseType,
                                                               bool includeAbstract) {
  std::vector<const Type*> found;
  for (const Type* type : GetAllTypes()) {
    if (type != &baseType && (includeAbstract || !type->isAbstract) &&
        type->InheritsOrImplements(baseType)) {
      found.push_back(type);
    }
  }
  return found;
}

void ReflectionUtility::AddFormerTypeName(const Type& type, std::string_view formerName) {
  // An existing entry is left alone by emplace, so the owner is either this type or the earlier
  // one. A second instantiation of the same template passes the check, and the first stays the
  // owner.
  const Type* owner = TheRegistry().byFormerName.emplace(formerName, &type).first->second;
  if (!SameFamily(*owner, type)) {
    throw std::invalid_argument(fmt::format("The former type name '{}' already belongs to '{}'.",
                                            formerName, owner->fullName));
  }
}

void ReflectionUtility::AddFormerTypeName(std::string_view typeName, std::string_view formerName) {
  const Type* type = GetType(typeName);
  if (!type) {
    throw std::invalid_argument(fmt::format("There is no type named '{}'.", typeName));
  }
  AddFormerTypeName(*type, formerName);
}

std::string ReflectionUtility::StripAssemblyFullyQualifiedTypeName(std::string_view name) {
  std::string stripped;
  while (!name.empty()) {
    if (name.starts_with(", Version=") || name.starts_with(", Culture=") ||
        name.starts_with(", PublicKeyToken=")) {
      // Searching from position 1 skips the part's own comma, and a closing bracket ends the part
      // too. Arguments are therefore stripped in place: "Box`1[[A, M, Culture=neutral]], M" gives
      // "Box`1[[A, M]], M".
      name.remove_prefix(std::min(name.find_first_of(",]", 1), name.size()));
    } else {
      stripped += name.front();
      name.remove_prefix(1);
    }
  }
  return stripped;
}

Any ReflectionUtility::CreateFrom(const Type* type, const Type& argumentType,
                                  const void* argument) {
  // Argument types are compared by descriptor address, so the match is exact, with no conversion
  // or base class considered. The argument is passed on untyped, which makes this the only check
  // on it.
  if (!type || !type->createFrom || &type->constructorArgument() != &argumentType) {
    return {};
  }
  return {type, type->createFrom(argument)};
}

}  // namespace gb::Vorlen
