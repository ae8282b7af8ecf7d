/*
 * Keeps one record for each described C++ type in a registry that lasts for the whole process, and
 * fills in what depends on the kind of type. The first `TypeOf<T>()` calls `NewType`, whose `fill`
 * picks a `Shape` overload and then runs the type's `Describe`, so a name given there replaces one
 * set here. `FindType` only looks up what has been registered that way. A mutex guards the
 * registry, while a finished record is read without it.
 */
#include "framework/types/type_builder.h"

#include <deque>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace gb::Vorlen::detail {
namespace {

constexpr const char* kSystemModule = "mscorlib";

struct KnownTypes {
  std::mutex mutex;
  // A deque, because adding at its end leaves earlier elements where they are. References from
  // `NewType` and the pointers in `byIdentity` rely on that.
  std::deque<Type> types;
  std::unordered_map<std::type_index, const Type*> byIdentity;
};

KnownTypes& Known() {
  // Never destroyed: objects with static storage may still be described while the process exits.
  static auto* known = new KnownTypes;
  return *known;
}

void NameSystemType(Type& type, std::string_view name) {
  type.fullName = "System." + std::string(name);
  type.module = kSystemModule;
}

void FillSystemScalar(Type& type, TypeKind kind, std::string_view name, size_t size = 0) {
  FillScalar(type, kind, size);
  NameSystemType(type, name);
}

std::string IntegerName(size_t size, bool isSigned) {
  // One-byte integers do not follow the pattern below, which turns 4 signed bytes into "Int32" and
  // 8 unsigned ones into "UInt64".
  if (size == 1) {
    return isSigned ? "SByte" : "Byte";
  }
  return (isSigned ? "Int" : "UInt") + std::to_string(size * 8);
}

}  // namespace

const Type& NewType(const std::type_info& identity, void (*fill)(Type&)) {
  // Filling asks for the types of bases and elements, so it runs outside the lock.
  Type type;
  fill(type);
  KnownTypes& known = Known();
  const std::lock_guard lock(known.mutex);
  // The record moves to its lasting address only here, so `fill` must not keep the address of the
  // one it was given.
  const Type& kept = known.types.emplace_back(std::move(type));
  known.byIdentity.emplace(identity, &kept);
  return kept;
}

// Null until `TypeOf` has run for the type; `MostDerived` then falls back to the static type.
const Type* FindType(const std::type_info& identity) {
  KnownTypes& known = Known();
  const std::lock_guard lock(known.mutex);
  const auto found = known.byIdentity.find(identity);
  return found == known.byIdentity.end() ? nullptr : found->second;
}

void FillScalar(Type& type, TypeKind kind, size_t size, bool isSigned) {
  type.kind = kind;
  type.size = size;
  type.isSigned = isSigned;
  if (kind == TypeKind::Integer) {
    NameSystemType(type, IntegerName(size, isSigned));
  }
}

void FillList(Type& type, const Type& element, bool isArray, ListOperations operations) {
  type.kind = TypeKind::List;
  type.element = &element;
  type.isArray = isArray;
  type.list = operations;
  if (isArray) {
    // `Stored` looks through a holder, whose own name is normally empty: an `Array` of shared
    // pointers to "Vorlen.Data.Profile" becomes "Vorlen.Data.Profile[]".
    type.fullName = element.Stored().fullName + "[]";
    type.module = element.Stored().module;
  } else {
    NameSystemType(type, GenericTypeName("Collections.Generic.List", {&element}));
  }
}

void FillMap(Type& type, const Type& key, const Type& value, MapOperations operations) {
  type.kind = TypeKind::Map;
  type.key = &key;
  type.element = &value;
  type.map = operations;
  NameSystemType(type, GenericTypeName("Collections.Generic.Dictionary", {&key, &value}));
}

void FillHolder(Type& type, const Type* element, HolderOperations operations) {
  type.kind = TypeKind::Holder;
  type.element = element;
  type.holder = operations;
}

void Shape(Type& type, bool*) {
  FillSystemScalar(type, TypeKind::Bool, "Boolean", sizeof(bool));
}

void Shape(Type& type, char16_t*) {
  FillSystemScalar(type, TypeKind::Char, "Char", sizeof(char16_t));
}

void Shape(Type& type, float*) {
  FillSystemScalar(type, TypeKind::Float, "Single");
}

void Shape(Type& type, double*) {
  FillSystemScalar(type, TypeKind::Double, "Double");
}

void Shape(Type& type, std::string*) {
  FillSystemScalar(type, TypeKind::String, "String");
}

void Shape(Type& type, DateTime*) {
  FillSystemScalar(type, TypeKind::DateTime, "DateTime");
}

void Shape(Type& type, TimeSpan*) {
  FillSystemScalar(type, TypeKind::TimeSpan, "TimeSpan");
}

void Shape(Type& type, Any*) {
  // With no element type, `Stored` gives this type itself. Setting copies the `Any`, so the holder
  // shares the value.
  FillHolder(type, nullptr,
             {[](void* holder) { return static_cast<Any*>(holder)->Ref(); },
              [](void* holder, const Any& value) { *static_cast<Any*>(holder) = value; }});
  NameSystemType(type, "Object");
}

}  // namespace gb::Vorlen::detail
