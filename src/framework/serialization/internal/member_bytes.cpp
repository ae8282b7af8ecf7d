/*
 * Turns a member tree into bytes and back. The writer walks the tree depth first, collecting names
 * and type names in two tables as it meets them, and puts the tables ahead of the body. The reader
 * loads the tables first and then resolves the indexes in each element, guided by the declared
 * types. An element is a code, a name index, a type index, an id if it has one, and its contents;
 * both classes must keep to that order.
 */
#include <fmt/core.h>

#include <limits>

#include "base/bytes.h"
#include "framework/serialization/internal/member_tree.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::binary {
namespace {

constexpr uint8_t kAbsent = 0;
constexpr uint8_t kPresent = 1;
// A text's length is written seven bits to a byte, with the top bit set on all but the last.
constexpr int kLengthBits = 7;
constexpr uint8_t kMoreLength = 0x80;

class Output {
 public:
  // The bytes go out as they lie in memory, so the argument's type alone sets the width.
  template <class T>
  void Write(T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  /// A size byte, then the number in that many bytes.
  void WriteNumber(int64_t number) {
    // Zero is a lone size byte. 200 becomes 1, 200; 300 becomes 2, 44, 1. A negative number never
    // fits the unsigned byte, so -1 takes the two-byte form: 2, 255, 255.
    if (number == 0) {
      Write<uint8_t>(0);
    } else if (std::in_range<uint8_t>(number)) {
      WriteSized(static_cast<uint8_t>(number));
    } else if (std::in_range<int16_t>(number)) {
      WriteSized(static_cast<int16_t>(number));
    } else {
      WriteSized(static_cast<int32_t>(number));
    }
  }

  void WriteText(std::string_view text) {
    // A text of 300 bytes gets the length bytes 172 and 2: the low seven bits of 300 are 44, plus
    // 128 for "more follows", and 300 >> 7 is 2.
    size_t length = text.size();
    for (; length >= kMoreLength; length >>= kLengthBits) {
      Write(static_cast<uint8_t>(length | kMoreLength));
    }
    Write(static_cast<uint8_t>(length));
    bytes += text;
  }

  void WriteTableText(std::string_view text) {
    Write(text.empty() ? kAbsent : kPresent);
    if (!text.empty()) {
      WriteText(text);
    }
  }

  std::string bytes;

 private:
  template <class T>
  void WriteSized(T number) {
    Write<uint8_t>(sizeof number);
    Write(number);
  }
};

// Good for one stream, since the tables and the body pile up in its fields.
class Writer {
 public:
  std::string WriteStream(const Member& root) {
    // Must come before the tables are written, because this walk is what fills them.
    WriteElement(root);
    Output stream;
    for (const Table* table : {&names_, &typeNames_}) {
      stream.WriteNumber(std::ssize(*table));
      // The index itself is not written: an entry's position in the table stands for it.
      for (const auto& [text, index] : *table) {
        stream.WriteTableText(text);
      }
    }
    return stream.bytes + body_.bytes;
  }

 private:
  using Table = OrderedMap<std::string, int64_t>;

  // A kind with a second code uses it to announce that an id follows. A reference keeps its own
  // code, which implies an id.
  static Element Code(const Member& member) {
    for (const auto& [plain, withId] : kSharedCodes) {
      if (member.kind == plain && member.id != 0) {
        return withId;
      }
    }
    return member.kind;
  }

  static int64_t IndexIn(Table& table, const std::string& text) {
    const int64_t* index = table.Find(text);
    // The size before the insertion is the new index, so the first text gets 0.
    return index ? *index : table.Set(text, std::ssize(table));
  }

  // Null becomes the empty name, which the reader takes as "use the declared type". The cache is
  // by pointer, but two types with the same qualified name still share one table entry.
  void WriteType(const Type* type) {
    const auto [entry, isNew] = typeIndexes_.try_emplace(type);
    if (isNew) {
      entry->second = IndexIn(typeNames_, type ? type->Stored().QualifiedName() : "");
    }
    body_.WriteNumber(entry->second);
  }

  void WriteElement(const Member& member) {
    body_.Write(Code(member));
    body_.WriteNumber(IndexIn(names_, member.name));
    // A reference needs no type, as the object it points to carries one.
    WriteType(member.typeIsImplied || member.kind == Element::Reference ? nullptr : member.type);
    if (member.id != 0) {
      body_.WriteNumber(member.id);
    }
    switch (member.kind) {
      case Element::Simple:
        return WriteSimple(member);
      case Element::Object:
        return WriteList(member.fields, 1);
      case Element::Collection:
      case Element::Array:
        // The reader expects the key type, then the element type, then the fields or lower bound,
        // and the items last.
        WriteType(member.type->element);
        body_.WriteNumber(0);  // No fields of its own, or an array's lower bound.
        return WriteList(member.items, 1);
      case Element::Dictionary:
        WriteType(member.type->key);
        WriteType(member.type->element);
        body_.WriteNumber(0);  // No fields of its own.
        return WriteList(member.items, 2);
      default:
        return;
    }
  }

  void WriteSimple(const Member& member) {
    // Nulls have an element code of their own, so a simple value written here is always present.
    // Only texts and byte arrays carry a length; for the rest the reader gets it from `FixedSize`.
    body_.Write(kPresent);
    if (member.type->kind == TypeKind::String) {
      body_.WriteText(member.value);
      return;
    }
    if (IsByteArray(*member.type)) {
      body_.WriteNumber(std::ssize(member.value));
    }
    body_.bytes += member.value;
  }

  void WriteList(const std::vector<Member>& members, int perEntry) {
    // A map's keys and values alternate in one vector, so six members with two per entry are
    // counted as 3.
    body_.WriteNumber(std::ssize(members) / perEntry);
    for (const Member& member : members) {
      WriteElement(member);
    }
  }

  Output body_;
  Table names_;
  Table typeNames_;
  std::map<const Type*, int64_t> typeIndexes_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : input_(bytes) {}

  // Bytes after the end would be entries that a damaged count has cut off.
  Member ReadStream(const Type& requested) {
    names_ = ReadTable();
    typeNames_ = ReadTable();
    Member root = ReadElement(nullptr, &requested, 0);
    if (input_.Remaining() != 0) {
      throw std::runtime_error(
          fmt::format("The data goes on for {} bytes after its end.", input_.Remaining()));
    }
    return root;
  }

 private:
  void CheckNotCutShort() const {
    if (input_.HasFailed()) {
      throw std::runtime_error("The data ends too early.");
    }
  }

  template <class T>
  T Read() {
    const T value = input_.Read<T>();
    CheckNotCutShort();
    return value;
  }

  std::string Take(size_t count) {
    const std::string_view bytes = input_.Take(count);
    CheckNotCutShort();
    return std::string(bytes);
  }

  // The counterpart of `WriteNumber`: one byte is unsigned, two are signed, and any size other
  // than 0, 1 and 2 is read as four bytes.
  int32_t ReadNumber() {
    switch (Read<uint8_t>()) {
      case 0:
        return 0;
      case sizeof(uint8_t):
        return Read<uint8_t>();
      case sizeof(int16_t):
        return Read<int16_t>();
      default:
        return Read<int32_t>();
    }
  }

  // The limit is exclusive, and the sign is tested before the cast, which would turn -1 into a
  // huge number. With 10 bytes left `ReadCount` passes 11, so a count of 10 is accepted and 11 is
  // not.
  size_t ReadBelow(size_t limit) {
    const int32_t number = ReadNumber();
    if (number < 0 || static_cast<size_t>(number) >= limit) {
      throw std::runtime_error(fmt::format("The count or index {} is out of range.", number));
    }
    return number;
  }

  /// Whatever is counted takes at least a byte.
  size_t ReadCount() { return ReadBelow(input_.Remaining() + 1); }

  std::string ReadText() {
    size_t length = 0;
    // The shifts 0, 7, 14, 21 and 28 allow five length bytes. For 172, 2 the sum is 44 + (2 << 7)
    // = 300. A fifth byte that still announces more is refused.
    for (int shift = 0; shift < std::numeric_limits<uint32_t>::digits; shift += kLengthBits) {
      const auto byte = Read<uint8_t>();
      length |= static_cast<size_t>(byte & ~kMoreLength) << shift;
      if (byte < kMoreLength) {
        return Take(length);
      }
    }
    throw std::runtime_error("The length of a text is malformed.");
  }

  std::vector<std::string> ReadTable() {
    std::vector<std::string> table;
    for (size_t count = ReadCount(); count > 0; --count) {
      table.push_back(Read<uint8_t>() == kAbsent ? "" : ReadText());
    }
    return table;
  }

  /// Null for the absent type and for an unknown one. Several C++ types can have one stored name,
  /// such as a list of records and a list of pointers to them, so the declared one comes first.
  const Type* ReadType(const Type* declared) {
    const size_t index = ReadBelow(typeNames_.size());
    // The writer names types in their stored form, so the declared one is compared in that form
    // too.
    declared = declared ? &declared->Stored() : nullptr;
    // The declared type is part of the key because one stored name can resolve to different C++
    // types in different places. A name that is absent or unknown is cached as null.
    const auto [entry, isNew] = types_.try_emplace({index, declared});
    if (isNew && !typeNames_[index].empty()) {
      const std::string& name = typeNames_[index];
      const Type* found = declared && declared->QualifiedName() == name
                              ? declared
                              : ReflectionUtility::GetTypeIncludingFormerNames(name);
      // A former name can lead to a type that merely shares the declared one's stored name. The
      // declared one has to win, since `Builder` compares types by pointer.
      entry->second = found && declared && found->fullName == declared->fullName ? declared : found;
    }
    return entry->second;
  }

  /// A field's declared type comes from its `owner`, an item's is given.
  Member ReadElement(const Type* owner, const Type* declared, int depth) {
    if (depth > kMaxDepth) {
      throw std::runtime_error("The data is nested too deeply.");
    }
    // Braced initializers are evaluated in order, so the code byte is read before the name index.
    Member member{.kind = Read<Element>(), .name = names_[ReadBelow(names_.size())]};
    // If the owner has no such field, `declared` stays null and the stream itself has to name the
    // type.
    if (const FieldInfo* field = owner ? owner->FindField(member.name) : nullptr) {
      declared = &field->type();
    }
    member.type = ReadType(declared);
    // The root is excepted: its type is always written, so an unknown name there is an error.
    if (!member.type && declared && depth > 0) {
      member.type = &declared->Stored();
    }
    if (!member.type) {
      throw std::runtime_error(
          fmt::format("Unable to resolve type of member '{0}'. It is possible that it was removed. "
                      "Removing members will break backwards compatibility with old data.",
                      member.name));
    }
    ReadId(member);
    if (member.kind != Element::Null && member.kind != Element::Reference) {
      ReadBody(member, depth + 1);
    }
    return member;
  }

  // Undoes `Writer::Code`, so later steps see just the plain kinds. An id of 0 means that the
  // object is not shared.
  void ReadId(Member& member) {
    bool hasId = member.kind == Element::Reference;
    for (const auto& [plain, withId] : kSharedCodes) {
      if (member.kind == withId) {
        member.kind = plain;
        hasId = true;
      }
    }
    member.id = hasId ? ReadNumber() : 0;
  }

  void ReadBody(Member& member, int depth) {
    const Type& type = *member.type;
    // `ElementFor` has no case for a holder, so that one is refused separately; the writer stores
    // what it holds instead.
    if (member.kind != ElementFor(type) || type.kind == TypeKind::Holder) {
      throw std::runtime_error(fmt::format("Invalid type: {0}. It is not stored as element {1}.",
                                           type.fullName, static_cast<int>(member.kind)));
    }
    if (member.kind == Element::Simple) {
      ReadSimple(member);
      return;
    }
    if (member.kind == Element::Object) {
      ReadFields(member, depth);
      return;
    }
    // One type for a list, two for a map, and the loop below reads one item for each in turn. An
    // entry type that cannot be resolved falls back to the declared one.
    std::vector<const Type*> entry;
    for (const Type* declared : {type.key, type.element}) {
      if (declared) {
        const Type* stored = ReadType(declared);
        entry.push_back(stored ? stored : declared);
      }
    }
    if (member.kind == Element::Array) {
      ReadNumber();  // The lower bound.
    } else {
      // The writer puts 0 fields here, but others must be read past to reach the items.
      ReadFields(member, depth);
    }
    for (size_t count = ReadCount(); count > 0; --count) {
      for (const Type* declared : entry) {
        member.items.push_back(ReadElement(nullptr, declared, depth));
      }
    }
  }

  void ReadFields(Member& member, int depth) {
    for (size_t count = ReadCount(); count > 0; --count) {
      member.fields.push_back(ReadElement(member.type, nullptr, depth));
    }
  }

  void ReadSimple(Member& member) {
    if (Read<uint8_t>() == kAbsent) {
      // From here on an absent value is treated like a null element, which leaves its target as it
      // was.
      member.kind = Element::Null;
    } else if (member.type->kind == TypeKind::String) {
      member.value = ReadText();
    } else {
      member.value = Take(IsByteArray(*member.type) ? ReadCount() : FixedSize(*member.type));
    }
  }

  ByteReader input_;
  std::vector<std::string> names_;
  std::vector<std::string> typeNames_;
  std::map<std::pair<size_t, const Type*>, const Type*> types_;
};

}  // namespace

std::string WriteBytes(const Member& root) {
  return Writer().WriteStream(root);
}

Member ReadBytes(std::string_view bytes, const Type& requested) {
  return Reader(bytes).ReadStream(requested);
}

}  // namespace gb::Vorlen::binary
