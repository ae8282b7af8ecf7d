/*
 * Parses a property list with libplist and flattens its root dictionary to text, one entry per
 * key. The library allocates the tree, the iterator and the keys, so smart pointers free them on
 * every return.
 */
#include "ads_sdk/support/property_list.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace gb::ads {
namespace {

/// For what the library allocates and leaves to its caller.
using Allocation = std::unique_ptr<void, decltype(&std::free)>;

template <class Value>
Value Get(plist_t node, void (*getter)(plist_t, Value*)) {
  // Starts at zero or null, which is the result if the getter writes nothing.
  Value value{};
  getter(node, &value);
  return value;
}

platform::SdkValue ScalarOf(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_STRING:
      return plist_get_string_ptr(node, nullptr);
    case PLIST_BOOLEAN:
      return Get(node, &plist_get_bool_val) != 0;
    case PLIST_UINT:
      return static_cast<std::int64_t>(Get(node, &plist_get_uint_val));
    case PLIST_REAL:
      return Get(node, &plist_get_real_val);
    default:
      // Nested arrays and dictionaries, dates and raw data end here; their keys are still listed,
      // with the text of an empty value.
      return {};
  }
}

}  // namespace

platform::SdkTexts ReadPropertyList(std::string_view bytes) {
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
  const std::unique_ptr<void, decltype(&plist_free)> list(root, &plist_free);
  platform::SdkTexts texts;
  // Bytes that do not parse leave the root null, whose type is not PLIST_DICT either.
  if (plist_get_node_type(root) != PLIST_DICT) {
    return texts;
  }
  const Allocation iterator(Get(root, &plist_dict_new_iter), &std::free);
  while (true) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(root, iterator.get(), &key, &value);
    const Allocation ownedKey(key, &std::free);
    // A null value marks the end of the dictionary.
    if (!value) {
      return texts;
    }
    texts.Set(key, platform::ToText(ScalarOf(value)));
  }
}

}  // namespace gb::ads
