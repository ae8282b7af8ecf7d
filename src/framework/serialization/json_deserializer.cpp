#include "framework/serialization/json_deserializer.h"

#include "framework/logging/log.h"
#include "framework/serialization/json.h"
#include "framework/serialization/scalar_text.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen {
namespace {

using Property = PropertyTree::Property;

void ReportMismatch(std::string_view fieldName, std::string_view text) {
  Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", fieldName, text);
}

bool IsBareNull(const Property& property) {
  const auto* parsed = dynamic_cast<const JsonProperty*>(&property);
  return parsed && parsed->ObjectType() == JsonObjectType::Null;
}

void ReadText(ValueRef target, std::string_view text, std::string_view fieldName) {
  if (!TryParseValueType(target, text)) {
    ReportMismatch(fieldName, text);
    SetEmpty(target);
  }
}

/// Outside a field, only what can be null, or is no scalar, takes a null as one.
void ReadElement(ValueRef target, const Property& property, std::string_view fieldName) {
  if (target.type->IsScalar() || !IsBareNull(property)) {
    ReadText(target, property.Value(), fieldName);
  }
}

void ReadChild(ValueRef target, const PropertyTree& child, std::string_view fieldName) {
  SetEmpty(target);
  if (target.type->Stored().IsScalar()) {
    ReportMismatch(fieldName, Json::GetJsonFromPropertyTree(child));
  } else {
    JsonDeserializer::Read(target, child);
  }
}

void ReadList(ValueRef target, const PropertyTree& tree) {
  const Type& type = *target.type;
  const size_t size = tree.Properties().size() + tree.PropertyTrees().size();
  type.list.resize(target.data, size);
  const auto at = [&](size_t i) { return ValueRef{type.element, type.list.at(target.data, i)}; };

  if (type.isArray) {
    for (size_t i = 0; i < size; ++i) {
      if (const auto property = tree.GetProperty(std::to_string(i))) {
        ReadElement(at(i), *property, "");
      } else if (const auto child = tree.GetPropertyTree(std::to_string(i))) {
        ReadChild(at(i), *child, "");
      }
    }
    return;
  }
  size_t next = 0;
  for (const auto& [key, property] : tree.Properties()) {
    ReadElement(at(next++), *property, "");
  }
  for (const auto& [key, child] : tree.PropertyTrees()) {
    ReadChild(at(next++), *child, "");
  }
}

void ReadMap(ValueRef target, const PropertyTree& tree) {
  const Type& type = *target.type;
  const Any key = type.key->Create();
  const auto add = [&](const std::string& keyText) {
    ReadText(key.Ref(), keyText, "key");
    if (type.map.find(target.data, key.data.get())) {
      throw std::invalid_argument(fmt::format("The key '{}' is in the map twice.", keyText));
    }
    return ValueRef{type.element, type.map.insert(target.data, key.data.get())};
  };
  for (const auto& [keyText, property] : tree.Properties()) {
    ReadElement(add(keyText), *property, "value");
  }
  for (const auto& [keyText, child] : tree.PropertyTrees()) {
    ReadChild(add(keyText), *child, "value");
  }
}

void ReadRecord(ValueRef target, const PropertyTree& tree) {
  std::vector<BoundField> fields = target.type->FieldsOf(target.data);
  std::erase_if(fields, [](const auto& field) { return field.info->options.dontSerializeToJson; });

  for (const auto& [key, property] : tree.Properties()) {
    const BoundField* field = JsonDeserializer::GetFieldForKey(fields, key);
    if (field && property->Value() == "null") {
      SetEmpty(field->value);
    } else if (field) {
      ReadText(field->value, property->Value(), field->info->name);
    }
  }
  for (const auto& [key, child] : tree.PropertyTrees()) {
    if (const BoundField* field = JsonDeserializer::GetFieldForKey(fields, key)) {
      ReadChild(field->value, *child, field->info->name);
    }
  }
  if (auto* callback = Cast<IDeserializationCallback>(target)) {
    callback->OnDeserialization();
  }
}

const Type* EncodedType(const PropertyTree& tree) {
  const NullableString name = tree.GetValue(Json::kEncodedTypeKey);
  return name ? ReflectionUtility::GetTypeIncludingFormerNames(*name) : nullptr;
}

/// With no declared type to go by, data picks only among plain lists, maps and texts.
const Type& TypeForAny(const PropertyTree& tree) {
  return tree.HasSequentialLayout() ? TypeOf<Array<Any>>() : TypeOf<OrderedMap<std::string, Any>>();
}

}  // namespace

void JsonDeserializer::Read(ValueRef target, const PropertyTree& tree) {
  const Type& type = *target.type;
  if (type.IsScalar()) {
    ReadChild(target, tree, "");
  } else if (type.kind == TypeKind::Holder) {
    type.holder.set(target.data, Create(type.element ? *type.element : TypeForAny(tree), tree));
  } else if (type.kind == TypeKind::List) {
    ReadList(target, tree);
  } else if (type.kind == TypeKind::Map) {
    ReadMap(target, tree);
  } else if (auto* copy = Cast<PropertyTree>(target)) {
    *copy = tree;
  } else if (auto* custom = Cast<ICustomJsonSerialization>(target)) {
    custom->Deserialize(tree);
  } else {
    ReadRecord(target, tree);
  }
}

Any JsonDeserializer::Create(const Type& type, const PropertyTree& tree) {
  const Type* encoded = EncodedType(tree);
  Any value = (encoded && encoded->InheritsOrImplements(type) ? *encoded : type).Create();
  if (!value) {
    throw std::runtime_error(fmt::format("Cannot create a '{}' from the type name '{}'.",
                                         type.fullName,
                                         tree.GetValue(Json::kEncodedTypeKey).value_or("")));
  }
  Read(value.Ref(), tree);
  return value;
}

const BoundField* JsonDeserializer::GetFieldForKey(const std::vector<BoundField>& fields,
                                                   std::string_view key) {
  const BoundField* aliased = nullptr;
  for (const BoundField& field : fields) {
    if (field.info->name == key) {
      return &field;
    }
    if (!aliased && field.info->options.alias && field.info->options.alias == key) {
      aliased = &field;
    }
  }
  return aliased;
}

}  // namespace gb::Vorlen
