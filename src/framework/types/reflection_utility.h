#pragma once

#include "framework/types/type_builder.h"

namespace gb::Vorlen {

/// The registry of types that data may name: services, providers, formatters, stored values.
/// Each layer's `RegisterTypes` fills it before the framework starts; the order of registration is
/// the order of discovery. Main thread only.
class ReflectionUtility {
 public:
  /// Registers the types, each after its bases, and the types their fields hold. A type that is
  /// already there, has no name, or has the name of an earlier one is passed over.
  template <class... T>
  static void Register() {
    (Register(TypeOf<T>()), ...);
  }
  static void Register(const Type& type);

  /// Forgets every registration and former name.
  static void Clear();

  static const std::vector<const Type*>& GetAllTypes();

  /// Finds a type by its full or qualified name; null if there is none.
  static const Type* GetType(std::string_view fullName);
  /// As `GetType`, but also follows former names, in generic arguments and array elements too.
  static const Type* GetTypeIncludingFormerNames(std::string_view name);

  /// The registered types derived from `baseType`, in order. Interfaces count as abstract.
  static std::vector<const Type*> GetInheritingTypes(const Type& baseType,
                                                     bool includeAbstract = false);

  /// A new instance of the named type; null if there is no such type or constructor, or if it is
  /// not a `T`.
  template <class T>
  static std::shared_ptr<T> CreateInstance(std::string_view typeName) {
    return CreateInstance<T>(GetTypeIncludingFormerNames(typeName));
  }
  template <class T>
  static std::shared_ptr<T> CreateInstance(const Type* type) {
    return type && type->InheritsOrImplements(TypeOf<T>()) ? Unbox<T>(type->Create()) : nullptr;
  }
  template <class T, class Argument>
  static std::shared_ptr<T> CreateInstance(std::string_view typeName, const Argument& argument) {
    return Unbox<T>(
        CreateFrom(GetTypeIncludingFormerNames(typeName), TypeOf<Argument>(), &argument));
  }

  /// Lets `formerName` resolve to the type. Adding the same pair again does nothing.
  /// @throws std::invalid_argument if the name already belongs to another type.
  static void AddFormerTypeName(const Type& type, std::string_view formerName);
  /// @throws std::invalid_argument also if there is no type of that name.
  static void AddFormerTypeName(std::string_view typeName, std::string_view formerName);

  /// Removes the version, culture and public key parts from a qualified name.
  static std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);

 private:
  static Any CreateFrom(const Type* type, const Type& argumentType, const void* argument);
};

}  // namespace gb::Vorlen
