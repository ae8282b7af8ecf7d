#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb::Vorlen {

struct Type;

/// Text for stored and wire forms, which tell null from empty.
using NullableString = std::optional<std::string>;

/// A list with the stored name of an array. A configuration patch cannot make it longer.
template <class T>
struct Array : std::vector<T> {
  using std::vector<T>::vector;
};

/// Names a type without describing it yet, so that types may refer to each other.
using TypeGetter = const Type& (*)();

/// A value that someone else owns, with its type. Empty stands for null.
struct ValueRef {
  const Type* type = nullptr;
  void* data = nullptr;

  explicit operator bool() const { return data != nullptr; }
};

/// A shared value of any described type, or null. See `Box` and `Unbox`.
struct Any {
  const Type* type = nullptr;
  std::shared_ptr<void> data;

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Any&) const = default;
  ValueRef Ref() const { return {type, data.get()}; }
};

enum class TypeKind {
  Bool,
  Char,
  Integer,
  Float,
  Double,
  String,
  Enum,
  DateTime,
  TimeSpan,
  Record,
  List,
  Map,
  /// Holds a value or null: `std::shared_ptr`, `std::optional` and `Any`.
  Holder,
};

/// How a field appears in the JSON form.
struct FieldOptions {
  /// Written under this key; read under either.
  const char* alias = nullptr;
  /// Numbers and booleans are quoted, and enumerations written by name.
  bool asString = false;
  /// The value is written with its type name. Values of abstract types always are.
  bool encodeInstanceType = false;
  /// Left out of the JSON form; the binary form still has it.
  bool dontSerializeToJson = false;
};

struct FieldInfo {
  using MemberBits = std::array<std::byte, sizeof(std::ptrdiff_t)>;

  const char* name;
  TypeGetter type;
  FieldOptions options;
  MemberBits member;
  void* (*locate)(void* object, MemberBits member);
};

/// A field of one particular object.
struct BoundField {
  const FieldInfo* info;
  ValueRef value;
};

/// A type that a service depends on: given directly, or by name where it cannot be included.
struct ServiceDependency {
  TypeGetter type = nullptr;
  std::string name;
};

/// What the service registry reads from a service class or interface. Nothing is inherited.
struct ServiceTraits {
  std::optional<std::vector<ServiceDependency>> required;
  std::optional<std::vector<ServiceDependency>> initializeAfter;
  /// For a configurable interface: the configuration entry that names its implementation.
  std::string typeKey;
  std::string defaultType;
  bool identifiesService = false;
  std::optional<bool> failCoreInitializationOnServiceInitializationFail;
};

struct ListOperations {
  size_t (*size)(const void* list);
  void (*resize)(void* list, size_t size);
  void* (*at)(void* list, size_t index);
};

struct MapOperations {
  std::vector<std::pair<void*, void*>> (*entries)(void* map);
  /// The value under the key, or null.
  void* (*find)(void* map, const void* key);
  /// The value under the key, added if missing.
  void* (*insert)(void* map, const void* key);
};

struct HolderOperations {
  /// The held value as its most derived described type.
  ValueRef (*get)(void* holder);
  /// `value` is null or assignable to the holder's element type.
  void (*set)(void* holder, const Any& value);
  /// Whether it shares the value it is given, rather than moving it in.
  bool shares = true;
};

/// What is known at run time about one C++ type. Each lives for the whole process, so types are
/// compared by address. `TypeOf<T>()` gives it; `TypeBuilder` fills it in.
struct Type {
  struct Base {
    const Type* type;
    void* (*upcast)(void* object);
  };
  struct Enumerator {
    const char* name;
    int64_t value;
  };

  TypeKind kind = TypeKind::Record;
  /// The stored name, such as "Vorlen.Data.DataService". Empty if the type declares none.
  std::string fullName;
  std::string module;
  std::vector<std::string> formerNames;
  bool isAbstract = false;
  bool encodeInstanceType = false;
  /// Makes a default value; null for a type that has none.
  std::shared_ptr<void> (*create)() = nullptr;
  /// Makes a value from one argument of type `constructorArgument`.
  std::shared_ptr<void> (*createFrom)(const void* argument) = nullptr;
  TypeGetter constructorArgument = nullptr;
  /// Gives a value its default again; null for polymorphic types.
  void (*reset)(void* value) = nullptr;

  // Integers and enumerations.
  size_t size = 0;
  bool isSigned = false;
  std::vector<Enumerator> enumerators;
  bool enumAsString = false;

  // Records.
  std::vector<Base> bases;
  std::vector<FieldInfo> fields;
  ServiceTraits service;

  // Lists, maps and holders. `Any` has no element type.
  const Type* element = nullptr;
  const Type* key = nullptr;
  bool isArray = false;
  ListOperations list{};
  MapOperations map{};
  HolderOperations holder{};

  /// The full name and the module, as stored data has it.
  std::string QualifiedName() const;
  /// The full name without its namespace.
  std::string_view ShortName() const;

  /// The type a holder stands for in stored data; any other type stands for itself.
  const Type& Stored() const { return kind == TypeKind::Holder && element ? *element : *this; }
  /// Whether values are written as one piece of text or one run of bytes.
  bool IsScalar() const { return kind < TypeKind::Record; }

  bool InheritsOrImplements(const Type& base) const;
  /// The address of the `base` part of an object of this type; null if it has none.
  void* Upcast(void* object, const Type& base) const;
  /// The object's own fields in declared order, then those of its bases.
  std::vector<BoundField> FieldsOf(void* object) const;
  /// The field of that name in this type or its bases, or null.
  const FieldInfo* FindField(std::string_view name) const;

  /// A new default value; null if the type has none.
  Any Create() const { return create ? Any{this, create()} : Any{}; }

  int64_t ReadInteger(const void* value) const;
  void WriteInteger(void* value, int64_t number) const;
  /// The enumerator's name, or its number if it has none.
  std::string EnumeratorName(int64_t value) const;
  std::optional<int64_t> EnumeratorValue(std::string_view name) const;
};

/// Looks through holders to the value inside; empty if one of them is null.
ValueRef Unwrap(ValueRef value);

/// "Name`2[[First, Module],[Second, Module]]".
std::string GenericTypeName(std::string_view name, const std::vector<const Type*>& arguments);

}  // namespace gb::Vorlen
