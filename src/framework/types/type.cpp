/*
 * Implements the operations on type descriptors: names, inheritance, field access, and integers of
 * varying width. Inheritance questions and field searches recurse depth-first through the bases,
 * and a type is identified by the address of its descriptor. Where an object is involved, each
 * step up also adjusts its pointer, since a base part may lie at another address. Integers are
 * read and written through int64_t whatever their size.
 */
#include "framework/types/type.h"

#include <cstring>

namespace gb::Vorlen {
namespace {

template <class T>
int64_t Load(const void* value) {
  T number;
  // Copying bytes lets the same code read enums and characters without aliasing them through
  // another type. The cast then extends the sign or fills with zeros: byte 0xFF gives -1 as int8_t
  // and 255 as uint8_t.
  std::memcpy(&number, value, sizeof number);
  return static_cast<int64_t>(number);
}

template <class T>
void Store(void* value, int64_t number) {
  const auto narrowed = static_cast<T>(number);
  std::memcpy(value, &narrowed, sizeof narrowed);
}

void CollectFields(const Type& type, void* object, std::vector<BoundField>& found) {
  for (const FieldInfo& field : type.fields) {
    found.push_back({&field, {&field.type(), field.locate(object, field.member)}});
  }
  for (const Type::Base& base : type.bases) {
    // A base's fields must be located from the base part of the object, hence the upcast before
    // descending.
    CollectFields(*base.type, base.upcast(object), found);
  }
}

}  // namespace

std::string Type::QualifiedName() const {
  return fullName + ", " + module;
}

std::string_view Type::ShortName() const {
  // Arguments are cut off before the search, as their names contain dots too:
  // "Game.Outer+Box`1[[A.B, M]]" gives "Box`1". With no separator, npos + 1 wraps to 0 and the
  // whole name remains.
  const std::string_view name = std::string_view(fullName).substr(0, fullName.find('['));
  return name.substr(name.find_last_of(".+") + 1);
}

// A type counts as inheriting from itself; callers that want only derived types must exclude it.
bool Type::InheritsOrImplements(const Type& base) const {
  if (this == &base) {
    return true;
  }
  for (const Base& direct : bases) {
    if (direct.type->InheritsOrImplements(base)) {
      return true;
    }
  }
  return false;
}

// Null means that the given type is not among the bases.
void* Type::Upcast(void* object, const Type& base) const {
  if (this == &base) {
    return object;
  }
  for (const Base& direct : bases) {
    if (void* part = direct.type->Upcast(direct.upcast(object), base)) {
      return part;
    }
  }
  return nullptr;
}

// The result points into the object and the descriptors, so it is valid only while both exist.
std::vector<BoundField> Type::FieldsOf(void* object) const {
  std::vector<BoundField> found;
  found.reserve(fields.size());
  CollectFields(*this, object, found);
  return found;
}

const FieldInfo* Type::FindField(std::string_view name) const {
  // Own fields are searched first, so a field hides one of the same name in a base.
  for (const FieldInfo& field : fields) {
    if (field.name == name) {
      return &field;
    }
  }
  for (const Base& base : bases) {
    if (const FieldInfo* field = base.type->FindField(name)) {
      return field;
    }
  }
  return nullptr;
}

int64_t Type::ReadInteger(const void* value) const {
  switch (size) {
    case 1:
      return isSigned ? Load<int8_t>(value) : Load<uint8_t>(value);
    case 2:
      return isSigned ? Load<int16_t>(value) : Load<uint16_t>(value);
    case 4:
      return isSigned ? Load<int32_t>(value) : Load<uint32_t>(value);
    default:
      // Unsigned eight-byte values come back as their bits, negative from 2^63 up; callers cast
      // them to uint64_t.
      return Load<int64_t>(value);
  }
}

void Type::WriteInteger(void* value, int64_t number) const {
  switch (size) {
    case 1:
      // Unsigned types serve signed targets as well, because only the low bits are kept: -1 is
      // stored as 0xFF and reads back as -1.
      return Store<uint8_t>(value, number);
    case 2:
      return Store<uint16_t>(value, number);
    case 4:
      return Store<uint32_t>(value, number);
    default:
      return Store<int64_t>(value, number);
  }
}

std::string Type::EnumeratorName(int64_t value) const {
  for (const Enumerator& enumerator : enumerators) {
    // If two enumerators share a value, the first one gives the name.
    if (enumerator.value == value) {
      return enumerator.name;
    }
  }
  return std::to_string(value);
}

std::optional<int64_t> Type::EnumeratorValue(std::string_view name) const {
  for (const Enumerator& enumerator : enumerators) {
    if (enumerator.name == name) {
      return enumerator.value;
    }
  }
  return std::nullopt;
}

ValueRef Unwrap(ValueRef value) {
  // Loops because a holder may contain another; it ends at a null reference or at a value that is
  // no holder.
  while (value && value.type->kind == TypeKind::Holder) {
    value = value.type->holder.get(value.data);
  }
  return value;
}

// One argument A.Item from module M gives "Box`1[[A.Item, M]]". ResolveGeneric looks up this exact
// text, so a change of spacing or separators would break the match with registered names.
std::string GenericTypeName(std::string_view name, const std::vector<const Type*>& arguments) {
  std::string text = std::string(name) + '`' + std::to_string(arguments.size()) + '[';
  const char* separator = "";
  for (const Type* argument : arguments) {
    text += separator;
    text += '[' + argument->Stored().QualifiedName() + ']';
    separator = ",";
  }
  return text + ']';
}

}  // namespace gb::Vorlen
