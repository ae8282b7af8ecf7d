#pragma once

#include <bit>
#include <initializer_list>
#include <type_traits>
#include <typeinfo>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "framework/types/hooks.h"
#include "framework/types/type.h"

namespace gb::Vorlen {

template <class T>
const Type& TypeOf();

/// Declares a type's stored name, bases and fields. A class does so in a static member, an
/// enumeration or someone else's class in a free function of the same shape beside it:
///
///     struct Profile : IProfile {
///       NullableString key;
///       int slots = 3;
///
///       static void Describe(TypeBuilder<Profile>& type) {
///         type.Name("Vorlen.Data.Profile", "Data").Bases<IProfile>();
///         type.Field("key", &Profile::key).Field("slots", &Profile::slots, {.alias = "n"});
///       }
///     };
///
/// A field may be a bool, a number, an enumeration, a `std::string`, a `DateTime`, a `TimeSpan`, an
/// `Any`, a described class, or a `std::optional`, `std::shared_ptr`, `std::vector`, `Array` or
/// `OrderedMap` of these. A name is needed only by types that are registered or stored in binary.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(Type& type) : type_(type) {}

  TypeBuilder& Name(std::string fullName, const char* module = "Core") {
    type_.fullName = std::move(fullName);
    type_.module = module;
    return *this;
  }

  /// A name under which older data has this type, with its module if it was stored with one.
  TypeBuilder& FormerlyKnownAs(const char* previousName) {
    type_.formerNames.emplace_back(previousName);
    return *this;
  }

  /// The direct base classes and interfaces that bring fields or that the type is looked up by.
  template <class... Base>
  TypeBuilder& Bases() {
    (type_.bases.push_back({&TypeOf<Base>(), &Upcast<Base>}), ...);
    return *this;
  }

  template <class Member, class Owner>
  TypeBuilder& Field(const char* name, Member Owner::*member, FieldOptions options = {}) {
    type_.fields.push_back({name, &TypeOf<Member>, options,
                            std::bit_cast<FieldInfo::MemberBits>(member), &Locate<Member, Owner>});
    return *this;
  }

  /// Lets `CreateInstance` pass one argument to the constructor.
  template <class Argument>
  TypeBuilder& Constructor() {
    type_.constructorArgument = &TypeOf<Argument>;
    type_.createFrom = [](const void* argument) -> std::shared_ptr<void> {
      return std::make_shared<T>(*static_cast<const Argument*>(argument));
    };
    return *this;
  }

  /// The JSON form always names this type.
  TypeBuilder& EncodeInstanceTypeToJson() {
    type_.encodeInstanceType = true;
    return *this;
  }

  /// Names an enumerator.
  template <class Enum>
  TypeBuilder& Value(const char* name, Enum value) {
    static_assert(std::is_same_v<Enum, T>);
    type_.enumerators.push_back({name, static_cast<int64_t>(value)});
    return *this;
  }

  /// The JSON form has this enumeration by name.
  TypeBuilder& SerializeToJsonAsString() {
    type_.enumAsString = true;
    return *this;
  }

  /// Services that must exist, once each, and start first. A service that declares neither this
  /// nor `InitializeAfterServices`, not even empty, starts after every configurable service.
  template <class... Service>
  TypeBuilder& RequiredServices(std::initializer_list<const char*> names = {}) {
    AddDependencies(type_.service.required, {&TypeOf<Service>...}, names);
    return *this;
  }

  /// Services that start first when they exist. Those of higher layers are given by name.
  template <class... Service>
  TypeBuilder& InitializeAfterServices(std::initializer_list<const char*> names = {}) {
    AddDependencies(type_.service.initializeAfter, {&TypeOf<Service>...}, names);
    return *this;
  }

  /// Makes this a configurable service interface: the configuration entry at `typeKey` names its
  /// implementation, or else `defaultType` does.
  TypeBuilder& ServiceTypeKey(const char* typeKey, const char* defaultType) {
    type_.service.typeKey = typeKey;
    type_.service.defaultType = defaultType;
    return *this;
  }

  /// Other services name this interface when they depend on its implementation.
  TypeBuilder& ServiceIdentifyingType() {
    type_.service.identifiesService = true;
    return *this;
  }

  TypeBuilder& FailCoreInitializationOnServiceInitializationFail(bool fail = true) {
    type_.service.failCoreInitializationOnServiceInitializationFail = fail;
    return *this;
  }

 private:
  template <class Base>
  static void* Upcast(void* object) {
    return static_cast<Base*>(static_cast<T*>(object));
  }

  template <class Member, class Owner>
  static void* Locate(void* object, FieldInfo::MemberBits member) {
    return &(static_cast<T*>(object)->*std::bit_cast<Member Owner::*>(member));
  }

  static void AddDependencies(std::optional<std::vector<ServiceDependency>>& list,
                              std::initializer_list<TypeGetter> types,
                              std::initializer_list<const char*> names) {
    if (!list) {
      list.emplace();
    }
    for (TypeGetter type : types) {
      list->push_back({type, {}});
    }
    for (const char* name : names) {
      list->push_back({nullptr, name});
    }
  }

  Type& type_;
};

namespace detail {

/// Makes the record of a C++ type and has `fill` complete it.
const Type& NewType(const std::type_info& identity, void (*fill)(Type&));
/// The type of that identity if `TypeOf` has been asked for it.
const Type* FindType(const std::type_info& identity);

void FillScalar(Type& type, TypeKind kind, size_t size = 0, bool isSigned = false);
void FillList(Type& type, const Type& element, bool isArray, ListOperations operations);
void FillMap(Type& type, const Type& key, const Type& value, MapOperations operations);
void FillHolder(Type& type, const Type* element, HolderOperations operations);

template <class T, class Hook>
void AddHook(Type& type) {
  if constexpr (std::is_convertible_v<T*, Hook*> && !std::is_same_v<T, Hook>) {
    TypeBuilder<T>(type).template Bases<Hook>();
  }
}

/// The overloads of `Shape` tell the kinds of type apart.
template <class T>
void Shape(Type& type, T*) {
  if constexpr (std::is_enum_v<T>) {
    FillScalar(type, TypeKind::Enum, sizeof(T), std::is_signed_v<std::underlying_type_t<T>>);
  } else if constexpr (std::is_integral_v<T>) {
    FillScalar(type, TypeKind::Integer, sizeof(T), std::is_signed_v<T>);
  } else {
    AddHook<T, ICustomJsonSerialization>(type);
    AddHook<T, IDeserializationCallback>(type);
    AddHook<T, IExternalUpdateController>(type);
    AddHook<T, IExternalUpdateNotifier>(type);
  }
}

void Shape(Type& type, bool*);
void Shape(Type& type, char16_t*);
void Shape(Type& type, float*);
void Shape(Type& type, double*);
void Shape(Type& type, std::string*);
void Shape(Type& type, DateTime*);
void Shape(Type& type, TimeSpan*);
void Shape(Type& type, Any*);

template <class List>
void ShapeList(Type& type, bool isArray) {
  using Element = typename List::value_type;
  static_assert(!std::is_same_v<Element, bool>, "the elements of a vector<bool> have no address");
  FillList(type, TypeOf<Element>(), isArray,
           {[](const void* list) { return static_cast<const List*>(list)->size(); },
            [](void* list, size_t size) { static_cast<List*>(list)->resize(size); },
            [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }});
}

template <class Element>
void Shape(Type& type, std::vector<Element>*) {
  ShapeList<std::vector<Element>>(type, false);
}

template <class Element>
void Shape(Type& type, Array<Element>*) {
  ShapeList<Array<Element>>(type, true);
}

template <class Key, class Value>
void Shape(Type& type, OrderedMap<Key, Value>*) {
  using Map = OrderedMap<Key, Value>;
  FillMap(type, TypeOf<Key>(), TypeOf<Value>(),
          {[](void* map) {
             std::vector<std::pair<void*, void*>> entries;
             for (auto& [key, value] : *static_cast<Map*>(map)) {
               entries.emplace_back(const_cast<Key*>(&key), &value);
             }
             return entries;
           },
           [](void* map, const void* key) -> void* {
             return static_cast<Map*>(map)->Find(*static_cast<const Key*>(key));
           },
           [](void* map, const void* key) -> void* {
             return &(*static_cast<Map*>(map))[*static_cast<const Key*>(key)];
           }});
}

/// The object as the most derived type that is known.
template <class T>
ValueRef MostDerived(T* object) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const Type* type = object ? FindType(typeid(*object)) : nullptr) {
      return {type, dynamic_cast<void*>(object)};
    }
  }
  return {&TypeOf<T>(), object};
}

template <class Element>
void Shape(Type& type, std::shared_ptr<Element>*) {
  using Pointer = std::shared_ptr<Element>;
  FillHolder(type, &TypeOf<Element>(),
             {[](void* holder) { return MostDerived(static_cast<Pointer*>(holder)->get()); },
              [](void* holder, const Any& value) {
                void* part =
                    value ? value.type->Upcast(value.data.get(), TypeOf<Element>()) : nullptr;
                *static_cast<Pointer*>(holder) =
                    part ? Pointer(value.data, static_cast<Element*>(part)) : nullptr;
              }});
}

template <class Element>
void Shape(Type& type, std::optional<Element>*) {
  using Optional = std::optional<Element>;
  FillHolder(type, &TypeOf<Element>(),
             {[](void* holder) {
                auto& optional = *static_cast<Optional*>(holder);
                return ValueRef{&TypeOf<Element>(), optional ? &*optional : nullptr};
              },
              [](void* holder, const Any& value) {
                auto& optional = *static_cast<Optional*>(holder);
                optional.reset();
                if (value) {
                  void* part = value.type->Upcast(value.data.get(), TypeOf<Element>());
                  optional.emplace(std::move(*static_cast<Element*>(part)));
                }
              },
              false});
}

template <class T>
concept Resettable = !std::is_polymorphic_v<T> && std::is_move_assignable_v<T>;

template <class T>
void Fill(Type& type) {
  type.isAbstract = std::is_abstract_v<T>;
  if constexpr (std::is_default_constructible_v<T>) {
    type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    if constexpr (Resettable<T>) {
      type.reset = [](void* value) { *static_cast<T*>(value) = T(); };
    }
  }
  Shape(type, static_cast<T*>(nullptr));

  TypeBuilder<T> builder(type);
  if constexpr (requires { T::Describe(builder); }) {
    T::Describe(builder);
  } else if constexpr (requires { Describe(builder); }) {
    Describe(builder);
  }
}

}  // namespace detail

/// The run-time description of `T`. May be called from any thread.
template <class T>
const Type& TypeOf() {
  static const Type& type = detail::NewType(typeid(T), &detail::Fill<T>);
  return type;
}

/// Refers to a value for a walker. The writers do not change it.
template <class T>
ValueRef RefTo(const T& value) {
  return detail::MostDerived(const_cast<T*>(&value));
}

/// The value as a `T`, or null if it is none.
template <class T>
T* Cast(ValueRef value) {
  return value ? static_cast<T*>(value.type->Upcast(value.data, TypeOf<T>())) : nullptr;
}

template <class T>
std::shared_ptr<T> Unbox(const Any& value) {
  T* part = Cast<T>(value.Ref());
  return part ? std::shared_ptr<T>(value.data, part) : nullptr;
}

template <class T>
Any Box(T value) {
  return {&TypeOf<T>(), std::make_shared<T>(std::move(value))};
}

/// The name that `Describe` gave the enumerator, or its number.
template <class Enum>
std::string EnumName(Enum value) {
  return TypeOf<Enum>().EnumeratorName(static_cast<int64_t>(value));
}

}  // namespace gb::Vorlen
