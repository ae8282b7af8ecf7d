#pragma once

#include <limits>
#include <stdexcept>

#include "framework/property/property_tree.h"
#include "framework/serialization/json_deserializer.h"

namespace gb::Vorlen {

enum class JsonObjectType { String, Object, Number, Boolean, Array, Null };

/// A scalar as the parser read it: its exact text, and whether it is written back in quotes.
class JsonProperty final : public PropertyTree::Property {
 public:
  explicit JsonProperty(std::string value, JsonObjectType objectType = JsonObjectType::String)
      : SmartProperty(std::move(value)), objectType_(objectType) {}

  JsonObjectType ObjectType() const { return objectType_; }
  bool EnquoteValue() const { return objectType_ == JsonObjectType::String; }

 private:
  JsonObjectType objectType_;
};

class InvalidJsonFormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a text may hold. Past any limit the text is refused whole. The defaults are for text from
/// another machine (answers, pages, patches); only the game's own files are read with `kOwnFiles`.
struct JsonLimits {
  std::size_t maxBytes = std::size_t{1} << 20;
  /// Counts the outermost object or array.
  int maxDepth = 32;
  /// Keys and array elements, at all depths together.
  std::size_t maxEntries = 20'000;
  /// Refuses a key that one object has twice, in place of keeping the first.
  bool refuseDuplicateKeys = false;
  /// Reads a text of nothing but white space as an empty document, in place of refusing it.
  bool mayBeEmpty = false;
  /// Refuses a text that goes on after the outermost closing bracket with anything but white
  /// space, in place of ignoring the rest.
  bool refuseTextAfterEnd = false;
};

/// The framework's dialect of JSON, in which the configuration, saves and server messages are
/// written. Stored data relies on its oddities: a node's scalars come before its nested entries,
/// what follows the outermost closing bracket is ignored (unless the limits refuse it), and a field
/// whose text is "null", quoted or not, is null. A text that ends before its document does is
/// refused.
class Json {
 public:
  static constexpr std::string_view kEncodedTypeKey = "core_InstanceType";
  static constexpr std::string_view kEncodedValueKey = "core_InstanceValue";
  /// Deeper documents are refused, in reading and in writing.
  static constexpr int kMaxDepth = 128;

  using Limits = JsonLimits;
  /// For the answers of the ad servers: each a few kB of queues and click records.
  static constexpr Limits kAnswerLimits{};
  /// The configuration, saves and the caches' records, which this program wrote or shipped.
  static constexpr Limits kOwnFiles{.maxBytes = std::numeric_limits<std::size_t>::max(),
                                    .maxDepth = kMaxDepth,
                                    .maxEntries = std::numeric_limits<std::size_t>::max(),
                                    .mayBeEmpty = true};

  /// Never null. @throws InvalidJsonFormatException, also for a text past the limits.
  static std::shared_ptr<PropertyTree> GetPropertyTreeFromJson(std::string_view input,
                                                               const Limits& limits = {});
  static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint = false);

  template <class T>
  static std::string SerializeToString(const T& value, bool prettyPrint = false) {
    return Serialize(RefTo(value), prettyPrint);
  }

  template <class T>
  static std::shared_ptr<PropertyTree> SerializeToPropertyTree(const T& value) {
    return GetPropertyTreeFromJson(SerializeToString(value), kOwnFiles);
  }

  /// Unknown members are ignored, missing ones keep their defaults, and one that cannot be
  /// converted is logged and left empty. Ask for a `std::shared_ptr` to allow a derived type.
  /// @throws InvalidJsonFormatException, also for a text past the limits.
  template <class T>
  static T DeserializeFromString(std::string_view input, const Limits& limits = {}) {
    return DeserializeFromPropertyTree<T>(*GetPropertyTreeFromJson(input, limits));
  }

  template <class T>
  static T DeserializeFromPropertyTree(const PropertyTree& propertyTree) {
    T value{};
    JsonDeserializer::Read({&TypeOf<T>(), &value}, propertyTree);
    return value;
  }

  static std::string Serialize(ValueRef value, bool prettyPrint = false);

  static std::string Enquote(std::string_view text);
  static std::string Escape(std::string_view text);
  static bool IsValidJsonNumber(std::string_view text);
  /// Indents with tabs.
  static std::string PrettyPrintJson(std::string_view json);
};

}  // namespace gb::Vorlen
