#include "framework/config/live_patch.h"

#include "base/number.h"
#include "base/text.h"
#include "framework/logging/log.h"
#include "framework/property/property_tree.h"
#include "framework/serialization/json.h"
#include "framework/serialization/scalar_text.h"

namespace gb::Vorlen {
namespace {

/// A patch comes from outside, and one index in it decides how far a list grows.
constexpr int kMaxListLength = 10'000;

/// Applies each entry of the patch to the place that `locate` finds for its key, if any.
template <class Locate>
void PatchEntries(const PropertyTree& patch, Locate locate) {
  for (const auto& [key, child] : patch.PropertyTrees()) {
    const ValueRef place = locate(key);
    if (const ValueRef value = Unwrap(place)) {
      UpdateContents(value, *child);
    } else if (place) {
      JsonDeserializer::Read(place, *child);
    }
  }
  for (const auto& [key, property] : patch.Properties()) {
    const ValueRef place = locate(key);
    if (place && (EqualsIgnoreCase(property->Value(), "null") ||
                  !TryParseValueType(place, property->Value()))) {
      SetEmpty(place);
    }
  }
}

void PatchObject(ValueRef target, const PropertyTree& patch) {
  if (patch.ContainsPropertyKey(Json::kEncodedTypeKey)) {
    return;
  }
  const std::vector<BoundField> fields = target.type->FieldsOf(target.data);
  PatchEntries(patch, [&](const std::string& key) {
    const BoundField* field = JsonDeserializer::GetFieldForKey(fields, key);
    if (!field) {
      Log::ErrorFormat("Could not find field `{0}` for object of type <{1}>", key,
                       target.type->fullName);
    }
    return field ? field->value : ValueRef();
  });
}

std::optional<size_t> NeededLength(const PropertyTree& patch) {
  size_t length = 0;
  for (const auto& keys : {patch.Properties().Keys(), patch.PropertyTrees().Keys()}) {
    for (const std::string& key : keys) {
      const int index = ParseNumber<int>(key).value_or(-1);
      if (index < 0 || index >= kMaxListLength) {
        Log::ErrorFormat("'{0}' is not a usable list index. List will not be updated!", key);
        return std::nullopt;
      }
      length = std::max<size_t>(length, index + 1);
    }
  }
  return length;
}

void PatchList(ValueRef target, const PropertyTree& patch) {
  const ListOperations& list = target.type->list;
  const std::optional<size_t> length = NeededLength(patch);
  if (!length) {
    return;
  }
  if (*length > list.size(target.data)) {
    if (target.type->isArray) {
      Log::Error(
          "Dynamic expansion of arrays is not supported through reflection. Array will not be "
          "updated!");
      return;
    }
    list.resize(target.data, *length);
  }
  PatchEntries(patch, [&](const std::string& key) {
    return ValueRef{target.type->element, list.at(target.data, *ParseNumber<int>(key))};
  });
}

void PatchMap(ValueRef target, const PropertyTree& patch) {
  if (!target.type->key->IsScalar()) {
    Log::ErrorFormat(
        "Can't update contents in dictionary of type <{0}>. The key needs to be a string, enum, or "
        "a primitive",
        target.type->fullName);
    return;
  }
  const Any key = target.type->key->Create();
  PatchEntries(patch, [&](const std::string& keyText) {
    return TryParseValueType(key.Ref(), keyText)
               ? ValueRef{target.type->element, target.type->map.find(target.data, key.data.get())}
               : ValueRef();
  });
}

}  // namespace

void UpdateContents(ValueRef target, const PropertyTree& patch) {
  const auto* controller = Cast<IExternalUpdateController>(target);
  if (target.type->IsScalar() || (controller && !controller->WantsExternalUpdates())) {
    return;
  }
  if (target.type->kind == TypeKind::List) {
    PatchList(target, patch);
  } else if (target.type->kind == TypeKind::Map) {
    PatchMap(target, patch);
  } else if (auto* tree = Cast<PropertyTree>(target)) {
    tree->Update(patch);
  } else {
    PatchObject(target, patch);
  }
  if (auto* notifier = Cast<IExternalUpdateNotifier>(target)) {
    notifier->NotifyUpdatedExternally();
  }
}

}  // namespace gb::Vorlen
