#pragma once

#include "framework/types/type.h"

// The step between objects and their binary form. It refers to no live object, so it can be turned
// into bytes on another thread.
namespace gb::Vorlen::binary {

/// Deeper graphs are refused, in reading and in writing.
inline constexpr int kMaxDepth = 128;

/// The first byte of an element.
enum class Element : uint8_t {
  Collection = 1,
  Object = 2,
  Dictionary = 3,
  Null = 5,
  Simple = 6,
  Array = 7,
  ObjectWithId = 8,
  Reference = 9,
  CollectionWithId = 10,
  DictionaryWithId = 11,
  ArrayWithId = 12,
};

/// Each kind that can be shared, and the code it has when it is.
inline constexpr std::pair<Element, Element> kSharedCodes[] = {
    {Element::Object, Element::ObjectWithId},
    {Element::Collection, Element::CollectionWithId},
    {Element::Dictionary, Element::DictionaryWithId},
    {Element::Array, Element::ArrayWithId}};

struct Member {
  /// Never one of the kinds with an id.
  Element kind = Element::Null;
  /// Empty for items, keys and values.
  std::string name;
  const Type* type = nullptr;
  /// Set when the place that holds the member already tells its type.
  bool typeIsImplied = false;
  /// For a shared object and for the references to it; otherwise 0.
  int32_t id = 0;
  /// A simple value's bytes, without a length.
  std::string value;
  std::vector<Member> fields;
  /// Of a dictionary: keys and values in turn.
  std::vector<Member> items;
};

/// An array of bytes is one simple value.
inline bool IsByteArray(const Type& type) {
  return type.isArray && type.element->kind == TypeKind::Integer && type.element->size == 1 &&
         !type.element->isSigned;
}

/// The kind of element that a value of the type is written as.
Element ElementFor(const Type& type);
/// The length of a simple value; 0 for those that carry their own.
size_t FixedSize(const Type& type);

Member Capture(ValueRef root);
std::string WriteBytes(const Member& root);

/// Both throw a `std::exception` for data that is cut short, malformed or of another type.
Member ReadBytes(std::string_view bytes, const Type& requested);
void Build(const Member& root, ValueRef target);

}  // namespace gb::Vorlen::binary
