/*
 * Turns described values and property trees into JSON text, and indents finished JSON. Serialize
 * and GetJsonFromPropertyTree each run one Writer, which appends to a single string as it
 * recurses: WriteValue picks a form by kind, containers pass their elements to WriteMember, and
 * that unwraps holders and goes back to WriteValue. Comma placement and nesting depth are shared
 * state kept by Open, Separate and Close, so a container has to go through those three. Pretty
 * printing is a second pass over the complete text.
 */
#include <algorithm>

#include "base/text.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"
#include "framework/serialization/scalar_text.h"

namespace gb::Vorlen {
namespace {

/// Controls, and characters that are invisible or break lines.
bool NeedsUnicodeEscape(char32_t code) {
  constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x0600, 0x0604},
      {0x070F, 0x070F}, {0x17B4, 0x17B5}, {0x200C, 0x200F}, {0x2028, 0x202F},
      {0x2060, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFFF}};
  return std::ranges::any_of(
      kRanges, [code](const auto& range) { return code >= range.first && code <= range.second; });
}

// An enum is quoted here only if its type asks for names. A Char is not in the list, so its code
// is written as a bare number.
bool IsAlwaysQuoted(const Type& type) {
  return type.kind == TypeKind::String || type.kind == TypeKind::DateTime ||
         type.kind == TypeKind::TimeSpan || type.enumAsString;
}

class Writer {
 public:
  std::string Take(bool prettyPrint) {
    // The compact text is moved out, so a Writer is finished after this call.
    return prettyPrint ? Json::PrettyPrintJson(text_) : std::move(text_);
  }

  void WriteTree(const PropertyTree& tree) {
    const bool isArray = tree.HasSequentialLayout();
    const auto beginEntry = [&](const std::string& key) { isArray ? Separate() : WriteKey(key); };
    Open(isArray ? '[' : '{');
    for (const auto& [key, property] : tree.Properties()) {
      beginEntry(key);
      const auto* parsed = dynamic_cast<const JsonProperty*>(property.get());
      // Only a JsonProperty that declines quotes is copied as it stands, which lets tokens such as
      // 5 or true through; its value must already be valid JSON. Other properties become escaped
      // strings.
      if (parsed && !parsed->EnquoteValue()) {
        text_ += property->Value();
      } else {
        WriteQuoted(property->Value());
      }
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
      beginEntry(key);
      WriteTree(*child);
    }
    Close(isArray ? ']' : '}');
  }

  /// Writes a field or an element, whose declared type may not tell a reader what to make.
  void WriteMember(ValueRef place, FieldOptions options = {}) {
    // Must read the declared type before Unwrap replaces it with the type found inside. The OR
    // keeps a request the field has made itself.
    options.encodeInstanceType |= place.type->Stored().isAbstract;
    WriteValue(Unwrap(place), options);
  }

  void WriteValue(ValueRef value, const FieldOptions& options) {
    if (!value) {
      text_ += "null";
    } else if (value.type->IsScalar()) {
      WriteScalar(value, options.asString);
    } else if (value.type->kind == TypeKind::List) {
      WriteList(value);
    } else if (value.type->kind == TypeKind::Map) {
      WriteMap(value);
    } else if (const auto* tree = Cast<PropertyTree>(value)) {
      WriteTree(*tree);
    } else if (const auto* custom = Cast<ICustomJsonSerialization>(value)) {
      // The pointer that Serialize returns lives only until the end of this statement, so the tree
      // is written within it.
      WriteMember(RefTo(custom->Serialize()));
    } else {
      WriteRecord(value, options.encodeInstanceType || value.type->encodeInstanceType);
    }
  }

 private:
  void WriteScalar(ValueRef value, bool asString) {
    if (asString || IsAlwaysQuoted(*value.type)) {
      WriteQuoted(ScalarText(value));
    } else if (value.type->kind == TypeKind::Enum) {
      text_ += std::to_string(value.type->ReadInteger(value.data));
    } else {
      text_ += ScalarText(value);
    }
  }

  void WriteList(ValueRef value) {
    const ListOperations& list = value.type->list;
    Open('[');
    for (size_t i = 0; i < list.size(value.data); ++i) {
      Separate();
      // Elements start from default options, so a field's asString does not reach into its list.
      WriteMember({value.type->element, list.at(value.data, i)});
    }
    Close(']');
  }

  void WriteMap(ValueRef value) {
    // An object key needs a text form. Writing null keeps the surrounding JSON whole, since the
    // key or comma before this value is already in the text.
    if (!value.type->key->IsScalar()) {
      Log::ErrorFormat("Type {0} can't be used as a key in serialized dictionary!",
                       value.type->key->fullName);
      text_ += "null";
      return;
    }
    Open('{');
    for (const auto& [key, entry] : value.type->map.entries(value.data)) {
      WriteKey(ScalarText({value.type->key, key}));
      WriteMember({value.type->element, entry});
    }
    Close('}');
  }

  void WriteRecord(ValueRef value, bool encodeInstanceType) {
    if (value.type->isAbstract) {
      throw std::logic_error(
          fmt::format("An implementation of '{}' is not registered.", value.type->fullName));
    }
    Open('{');
    if (encodeInstanceType) {
      WriteKey(Json::kEncodedTypeKey);
      WriteQuoted(value.type->QualifiedName());
    }
    // The type's own fields come before those of its bases, and an alias replaces the field's name
    // in the output.
    for (const auto& [field, member] : value.type->FieldsOf(value.data)) {
      if (!field->options.dontSerializeToJson) {
        WriteKey(field->options.alias ? field->options.alias : field->name);
        WriteMember(member, field->options);
      }
    }
    Close('}');
  }

  void WriteKey(std::string_view key) {
    Separate();
    WriteQuoted(key);
    text_ += ':';
  }

  void WriteQuoted(std::string_view text) { text_ += Json::Enquote(Json::Escape(text)); }

  void Separate() {
    // The exchange reads and clears the flag in one go: in [1,2] the first call after the bracket
    // adds nothing, the second adds the comma.
    if (!std::exchange(justOpened_, false)) {
      text_ += ',';
    }
  }

  void Open(char bracket) {
    // Without this limit, an object that reaches itself through its holders would recurse until
    // the stack ran out.
    if (++depth_ > Json::kMaxDepth) {
      throw std::runtime_error("The value is nested too deeply, or contains itself.");
    }
    text_ += bracket;
    justOpened_ = true;
  }

  void Close(char bracket) {
    --depth_;
    text_ += bracket;
    // Matters after an empty container: in [[],1] the flag set by the inner bracket would
    // otherwise swallow the comma before 1.
    justOpened_ = false;
  }

  std::string text_;
  int depth_ = 0;
  bool justOpened_ = false;
};

}  // namespace

std::string Json::GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint) {
  Writer writer;
  writer.WriteTree(tree);
  return writer.Take(prettyPrint);
}

std::string Json::Serialize(ValueRef value, bool prettyPrint) {
  Writer writer;
  // The root has no declaring field to compare with, so it names its type only if the type itself
  // asks for that.
  writer.WriteValue(Unwrap(value), {});
  return writer.Take(prettyPrint);
}

// Adds the quotes and nothing else; the text must have been through Escape already.
std::string Json::Enquote(std::string_view text) {
  return '"' + std::string(text) + '"';
}

std::string Json::Escape(std::string_view text) {
  // The two tables pair up by index: a tab is at position 3 here, and position 3 below is 't'. A
  // new entry must go at the same place in both.
  constexpr std::u32string_view kSpecial = U"\"\\\b\t\n\f\r";
  constexpr std::string_view kEscapes = "\"\\btnfr";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char32_t code : DecodeUtf8(text)) {
    // Has to come before the range test, which also covers tab and newline and would give them the
    // longer form.
    if (const size_t special = kSpecial.find(code); special != kSpecial.npos) {
      escaped += {'\\', kEscapes[special]};
    } else if (NeedsUnicodeEscape(code)) {
      escaped += fmt::format("\\u{:04x}", static_cast<uint32_t>(code));
    } else {
      AppendUtf8(escaped, code);
    }
  }
  return escaped;
}

std::string Json::PrettyPrintJson(std::string_view json) {
  std::string pretty;
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  const auto breakLine = [&] { pretty += '\n' + std::string(std::max(depth, 0), '\t'); };
  for (const char character : json) {
    // Uses the escape state left by the previous character, so it must run before the next line
    // updates it. In "\\" the second backslash is itself escaped and clears the state, so the
    // quote after it ends the string.
    inString ^= character == '"' && !escaped;
    escaped = character == '\\' && !escaped;
    if (!inString && (character == '}' || character == ']')) {
      // The depth drops before the break, so the closing bracket lines up with the line that
      // opened it.
      --depth;
      breakLine();
    }
    pretty += character;
    if (!inString && (character == '{' || character == '[' || character == ',')) {
      depth += character == ',' ? 0 : 1;
      breakLine();
    } else if (!inString && character == ':') {
      pretty += ' ';
    }
  }
  return pretty;
}

}  // namespace gb::Vorlen
