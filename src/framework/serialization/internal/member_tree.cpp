/*
 * Converts between live values and the member tree that the byte format stores. `Capturer` walks a
 * value by its reflected type and gives each object an id; meeting the same object again yields a
 * reference, which also ends cycles. `Builder` indexes the ids of a tree and then fills a target,
 * following references and sharing instances where the holder can. `ElementFor` and `FixedSize`
 * settle how a type is stored, and the byte reader relies on both.
 */
#include "framework/serialization/internal/member_tree.h"

#include <fmt/core.h>

#include <cstring>
#include <map>
#include <set>

#include "framework/types/type_builder.h"

namespace gb::Vorlen::binary {
namespace {

static_assert(std::endian::native == std::endian::little,
              "values are stored as they lie in memory");

/// References let a few bytes stand for a graph of any size, wherever they have to be copied.
constexpr size_t kMaxBuiltMembers = 4'000'000;

std::string EncodeSimple(ValueRef value) {
  const Type& type = *value.type;
  if (type.kind == TypeKind::String) {
    return *static_cast<std::string*>(value.data);
  }
  // An enum takes four bytes whatever its size in C++: an enumerator 3 held in one byte is stored
  // as 3, 0, 0, 0.
  if (type.kind == TypeKind::Enum) {
    const auto number = static_cast<int32_t>(type.ReadInteger(value.data));
    return {reinterpret_cast<const char*>(&number), sizeof number};
  }
  if (const auto* bytes = Cast<Array<uint8_t>>(value)) {
    return {bytes->begin(), bytes->end()};
  }
  return {static_cast<const char*>(value.data), FixedSize(type)};
}

// Relies on `encoded` having the length that `FixedSize` gives for the type, as the reader
// ensures. A bool is converted, not copied: a stored 2 becomes true, while copying it would leave
// an invalid bool.
void DecodeSimple(const std::string& encoded, ValueRef target) {
  const Type& type = *target.type;
  if (type.kind == TypeKind::String) {
    *static_cast<std::string*>(target.data) = encoded;
  } else if (type.kind == TypeKind::Bool) {
    *static_cast<bool*>(target.data) = encoded.front() != 0;
  } else if (type.kind == TypeKind::Enum) {
    int32_t number = 0;
    std::memcpy(&number, encoded.data(), sizeof number);
    type.WriteInteger(target.data, number);
  } else if (auto* bytes = Cast<Array<uint8_t>>(target)) {
    bytes->assign(encoded.begin(), encoded.end());
  } else {
    std::memcpy(target.data, encoded.data(), encoded.size());
  }
}

class Capturer {
 public:
  Member CaptureRoot(ValueRef root) {
    Member member = CaptureMember("Root", root, 0);
    // The reader insists on a named type at the root, even where it equals the declared one.
    member.typeIsImplied = false;
    // Has to wait for the whole walk, since a reference to an object can turn up at its very end.
    DropUnusedIds(member);
    return member;
  }

 private:
  Member CaptureMember(std::string name, ValueRef place, int depth) {
    const ValueRef value = Unwrap(place);
    if (!value) {
      return {.name = std::move(name)};
    }
    // Cycles end at the ids below; this stops long chains, such as a linked list, from exhausting
    // the stack.
    if (depth > kMaxDepth) {
      throw std::runtime_error("The value is nested too deeply.");
    }
    if (value.type->fullName.empty() || value.type->isAbstract) {
      throw std::logic_error(fmt::format("The type of member '{}' is not registered.", name));
    }
    // The type is implied when the place declares just that one. A pointer to a base that holds a
    // derived object does not, so the derived type gets written.
    Member member{.kind = ElementFor(*value.type),
                  .name = std::move(name),
                  .type = value.type,
                  .typeIsImplied = value.type == &place.type->Stored()};
    // Simple values return before the ids, so a string behind two shared pointers is stored twice.
    if (member.kind == Element::Simple) {
      member.value = EncodeSimple(value);
      return member;
    }
    // The type belongs to the key because an object and its first field can have the same address.
    // Ids start at 1, as 0 means none, and the entry is made before the contents are walked, so
    // that a cycle finds it.
    const auto [entry, isNew] =
        ids_.try_emplace({value.data, value.type}, static_cast<int32_t>(ids_.size()) + 1);
    member.id = entry->second;
    if (isNew) {
      CaptureContents(member, value, depth + 1);
    } else {
      member.kind = Element::Reference;
      referenced_.insert(member.id);
    }
    return member;
  }

  void CaptureContents(Member& member, ValueRef value, int depth) {
    const Type& type = *value.type;
    if (type.kind == TypeKind::List) {
      for (size_t i = 0; i < type.list.size(value.data); ++i) {
        member.items.push_back(
            CaptureMember({}, {type.element, type.list.at(value.data, i)}, depth));
      }
    } else if (type.kind == TypeKind::Map) {
      // Key and value alternate, which `WriteList` and `FillMap` both count on.
      for (const auto& [key, entry] : type.map.entries(value.data)) {
        member.items.push_back(CaptureMember({}, {type.key, key}, depth));
        member.items.push_back(CaptureMember({}, {type.element, entry}, depth));
      }
    } else {
      for (const BoundField& field : type.FieldsOf(value.data)) {
        member.fields.push_back(CaptureMember(field.info->name, field.value, depth));
      }
    }
  }

  void DropUnusedIds(Member& member) const {
    // References keep their ids, and so do the objects they point to; the others then take the
    // shorter code.
    if (!referenced_.contains(member.id)) {
      member.id = 0;
    }
    for (auto* children : {&member.fields, &member.items}) {
      for (Member& child : *children) {
        DropUnusedIds(child);
      }
    }
  }

  std::map<std::pair<void*, const Type*>, int32_t> ids_;
  std::set<int32_t> referenced_;
};

class Builder {
 public:
  // Keeps pointers into the tree, which therefore has to outlive the builder.
  explicit Builder(const Member& root) { Index(root); }

  void BuildMember(const Member& stored, ValueRef target, int depth) {
    // Counts every build, not every stored member: an object referred to twice by one that is
    // itself referred to twice is built four times if it is held by value.
    if (depth > kMaxDepth || ++builtMembers_ > kMaxBuiltMembers) {
      throw std::runtime_error("The data refers to itself without end.");
    }
    // `Index` has made sure that the id exists.
    const Member& member = stored.kind == Element::Reference ? *shared_.at(stored.id) : stored;
    // The target keeps what it has, such as a field's default.
    if (member.kind == Element::Null) {
      return;
    }
    if (target.type->kind == TypeKind::Holder) {
      BuildHeld(member, target, depth);
    } else {
      // Outside a holder there is no room for a derived type, so the match must be exact.
      Require(member.type == target.type, member, *target.type);
      Fill(member, target, depth);
    }
  }

 private:
  static void Require(bool assignable, const Member& member, const Type& wanted) {
    if (!assignable) {
      throw std::runtime_error(fmt::format("Member '{}' is a '{}', which is no '{}'.", member.name,
                                           member.type->fullName, wanted.fullName));
    }
  }

  void Index(const Member& member) {
    if (member.kind == Element::Reference) {
      // The tree is walked in stream order, so an object has to come before the references to it,
      // as it does when captured.
      if (!shared_.contains(member.id)) {
        throw std::runtime_error(fmt::format("There is no object {} to refer to.", member.id));
      }
    } else if (member.id != 0 && !shared_.emplace(member.id, &member).second) {
      throw std::runtime_error(fmt::format("There are two objects {}.", member.id));
    }
    for (const auto* children : {&member.fields, &member.items}) {
      for (const Member& child : *children) {
        Index(child);
      }
    }
  }

  void BuildHeld(const Member& member, ValueRef target, int depth) {
    const Type& wanted = target.type->Stored();
    const HolderOperations& holder = target.type->holder;
    // A holder with no element type takes anything.
    Require(!target.type->element || member.type->InheritsOrImplements(wanted), member, wanted);

    // A holder that cannot share gets an instance of its own, even for an object with an id.
    const bool isShared = holder.shares && member.id != 0;
    if (isShared && instances_.contains(member.id)) {
      holder.set(target.data, instances_.at(member.id));
      return;
    }
    const Any value = member.type->Create();
    if (!value) {
      throw std::runtime_error(fmt::format("A '{}' cannot be created.", member.type->fullName));
    }
    // Must precede the filling: a reference back from inside the object then finds this instance
    // instead of building it anew without end.
    if (isShared) {
      instances_.emplace(member.id, value);
    }
    Fill(member, value.Ref(), depth);
    holder.set(target.data, value);
  }

  void Fill(const Member& member, ValueRef target, int depth) {
    if (member.kind == Element::Simple) {
      DecodeSimple(member.value, target);
    } else if (target.type->kind == TypeKind::List) {
      FillList(member, target, depth + 1);
    } else if (target.type->kind == TypeKind::Map) {
      FillMap(member, target, depth + 1);
    } else {
      FillRecord(member, target, depth + 1);
    }
  }

  void FillList(const Member& member, ValueRef target, int depth) {
    const Type& type = *target.type;
    // Drops what a default constructor may have put there, so that the items replace it and do not
    // add to it.
    type.reset(target.data);
    type.list.resize(target.data, member.items.size());
    for (size_t i = 0; i < member.items.size(); ++i) {
      BuildMember(member.items[i], {type.element, type.list.at(target.data, i)}, depth);
    }
  }

  void FillMap(const Member& member, ValueRef target, int depth) {
    const Type& type = *target.type;
    type.reset(target.data);
    for (size_t i = 0; i < member.items.size(); i += 2) {
      // The key is built apart, because the map can place it only once it is complete. The value
      // is then filled in place, inside the map.
      const Any key = type.key->Create();
      BuildMember(member.items[i], key.Ref(), depth);
      if (type.map.find(target.data, key.data.get())) {
        throw std::runtime_error("A key is in its map twice.");
      }
      BuildMember(member.items[i + 1], {type.element, type.map.insert(target.data, key.data.get())},
                  depth);
    }
  }

  // Fields are matched by name, so their order may differ. A stored field that the type lacks is
  // skipped, and a field that was not stored keeps its value.
  void FillRecord(const Member& member, ValueRef target, int depth) {
    const std::vector<BoundField> fields = target.type->FieldsOf(target.data);
    for (const Member& stored : member.fields) {
      for (const BoundField& field : fields) {
        if (field.info->name == stored.name) {
          BuildMember(stored, field.value, depth);
          break;
        }
      }
    }
    // This record's fields are done by now, but within a cycle an object it points to may still be
    // half filled.
    if (auto* callback = Cast<IDeserializationCallback>(target)) {
      callback->OnDeserialization();
    }
  }

  std::map<int32_t, const Member*> shared_;
  std::map<int32_t, Any> instances_;
  size_t builtMembers_ = 0;
};

}  // namespace

Element ElementFor(const Type& type) {
  // Byte arrays are caught before the list test, which would store each byte as an element.
  if (type.IsScalar() || IsByteArray(type)) {
    return Element::Simple;
  }
  if (type.kind == TypeKind::List) {
    return type.isArray ? Element::Array : Element::Collection;
  }
  return type.kind == TypeKind::Map ? Element::Dictionary : Element::Object;
}

// Strings and byte arrays carry their own length and are dealt with before this is asked.
size_t FixedSize(const Type& type) {
  switch (type.kind) {
    case TypeKind::Enum:
    case TypeKind::Float:
      return sizeof(int32_t);
    case TypeKind::Double:
    case TypeKind::DateTime:
    case TypeKind::TimeSpan:
      return sizeof(int64_t);
    default:
      return type.size;
  }
}

Member Capture(ValueRef root) {
  return Capturer().CaptureRoot(root);
}

void Build(const Member& root, ValueRef target) {
  Builder(root).BuildMember(root, target, 0);
}

}  // namespace gb::Vorlen::binary
