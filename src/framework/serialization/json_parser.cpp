#include <algorithm>
#include <charconv>

#include "base/text.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr size_t kExcerptLead = 10;
constexpr size_t kExcerptLength = 30;
constexpr size_t kHexDigits = 4;

/// The length in bytes of the white space character that the text starts with, or 0.
size_t WhiteSpaceLength(std::string_view text) {
  const auto first = static_cast<unsigned char>(text.front());
  if (first < 0x80) {
    return first == ' ' || (first >= '\t' && first <= '\r') ? 1 : 0;
  }
  const size_t length = first < 0xE0 ? 2 : 3;
  const char32_t code = DecodeUtf8(text.substr(0, length)).front();
  constexpr std::u32string_view kSpaces = U"\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return (code >= 0x2000 && code <= 0x200A) || kSpaces.find(code) != kNone ? length : 0;
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// What the readers of one text may still take, shared by all of them.
struct Budget {
  int maxDepth;
  size_t entriesLeft;
  bool refuseDuplicateKeys;
};

/// Reads the body of one object or array, from the character after its opening bracket. The
/// outermost reader has no bracket of its own and gives the first node it meets.
class NodeReader {
 public:
  NodeReader(std::string_view json, size_t start, int depth, Budget& budget)
      : json_(json),
        position_(start),
        depth_(depth),
        budget_(budget),
        isArray_(start > 0 && json[start - 1] == '['),
        key_(isArray_ ? "0" : ""),
        expectingValue_(isArray_) {}

  /// Stops on the closing bracket, or at the end of the text. The outermost reader stops on its
  /// first node.
  std::shared_ptr<PropertyTree> Read() {
    for (; position_ < json_.size(); ++position_) {
      if (!inString_ && SkipWhiteSpace()) {
        continue;
      }
      const char character = json_[position_];
      if (character == '\\') {
        ReadEscape();
      } else if (inString_ && character != '"') {
        Buffer(character);
      } else if (!ReadStructure(character, !hasContent_)) {
        hasContent_ = true;
        complete_ = true;
        break;
      }
      hasContent_ = true;
    }
    return node_;
  }

  /// Whether the text held anything but white space.
  bool HasContent() const { return hasContent_; }
  /// Whether the node ended before the text did.
  bool IsComplete() const { return complete_; }
  /// Where the text goes on after the node: past its closing bracket.
  size_t End() const { return position_ + 1; }

  [[noreturn]] void Fail(std::string_view reason) const {
    const size_t from = position_ - std::min(position_, kExcerptLead);
    throw InvalidJsonFormatException(fmt::format("JSON error at '{}' '{}': {}", position_,
                                                 json_.substr(from, kExcerptLength), reason));
  }

 private:
  bool SkipWhiteSpace() {
    const size_t length = WhiteSpaceLength(json_.substr(position_));
    if (length == 0) {
      return false;
    }
    if (expectingValue_ && tokenStart_ != kNone && tokenEnd_ == kNone) {
      tokenEnd_ = position_;
    }
    position_ += length - 1;
    return true;
  }

  /// False when the node is complete.
  bool ReadStructure(char character, bool first) {
    if (!first && expectingValue_ && (character == ',' || character == '}' || character == ']')) {
      EndScalar();
    }
    switch (character) {
      case ':':
        if (key_.empty()) {
          Fail("Read a ':' character, but there is no key before it.");
        }
        expectingValue_ = true;
        return true;
      case ',':
        if (isArray_) {
          key_ = std::to_string(++index_);
          expectingValue_ = true;
        }
        return true;
      case '"':
        ReadQuote();
        return true;
      case '{':
      case '[':
        return ReadNested();
      case ']':
        node_->SetHasSequentialLayout(true);
        return false;
      case '}':
        return false;
      default:
        ReadBare(character);
        return true;
    }
  }

  void ReadQuote() {
    if (inString_ && !expectingValue_) {
      key_ = TakeToken();
    } else if (inString_) {
      tokenEnd_ = position_;
      valueQuoted_ = true;
    } else if (expectingValue_ && tokenStart_ != kNone) {
      Fail("Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
    } else {
      tokenStart_ = position_ + 1;
    }
    inString_ = !inString_;
  }

  void ReadBare(char character) {
    if (!expectingValue_) {
      Fail(
          fmt::format("Read a '{}' character, but because currently not parsing neither key, nor "
                      "value, this is not allowed.",
                      character));
    }
    tokenStart_ = std::min(tokenStart_, position_);
    Buffer(character);
  }

  bool ReadNested() {
    if (depth_ >= budget_.maxDepth) {
      Fail("The document is nested too deeply.");
    }
    if (!key_.empty()) {
      Admit();
    }
    NodeReader nested(json_, position_ + 1, depth_ + 1, budget_);
    auto child = nested.Read();
    position_ = nested.position_;
    if (!nested.IsComplete()) {
      Fail("The text ends before the document does.");
    }
    if (key_.empty()) {
      node_ = std::move(child);
      return false;
    }
    node_->AddPropertyTree(key_, std::move(child));
    TakeToken();
    EndMember();
    return true;
  }

  void ReadEscape() {
    if (tokenStart_ == kNone) {
      Fail("Read a '\\' character outside of any key or value.");
    }
    if (!buffer_) {
      buffer_ = json_.substr(tokenStart_, position_ - tokenStart_);
    }
    if (++position_ == json_.size()) {
      return;
    }
    constexpr std::string_view kEscapes = "\"\\/bfnrt";
    constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    const char escaped = json_[position_];
    if (escaped == 'u') {
      AppendUtf8(*buffer_, ReadCodePoint());
    } else if (const size_t known = kEscapes.find(escaped); known != kNone) {
      *buffer_ += kMeanings[known];
    } else {
      throw InvalidJsonFormatException(
          fmt::format("The incoming character '{0}' ({1}) is not a valid escaped character!",
                      escaped, static_cast<unsigned char>(escaped)));
    }
  }

  /// Joins the two escapes of a surrogate pair. Half a pair has no UTF-8 form.
  char32_t ReadCodePoint() {
    const char32_t unit = ReadCodeUnit();
    if (IsHighSurrogate(unit) && json_.substr(position_ + 1).starts_with("\\u")) {
      const size_t afterFirst = std::exchange(position_, position_ + 2);
      if (const char32_t low = ReadCodeUnit(); IsLowSurrogate(low)) {
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      }
      position_ = afterFirst;
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? U'\uFFFD' : unit;
  }

  char32_t ReadCodeUnit() {
    const std::string_view sequence = json_.substr(position_ + 1, kHexDigits);
    const std::string_view digits = Trim(sequence);
    uint16_t unit = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), unit, 16);
    if (sequence.size() < kHexDigits || error != std::errc() || end != digits.end()) {
      throw InvalidJsonFormatException(fmt::format(
          "The incoming unicode sequence '0x{0}' can not be parsed to an integer!", sequence));
    }
    position_ += kHexDigits;
    return unit;
  }

  void EndScalar() {
    if (tokenStart_ == kNone) {
      Fail("A value is missing.");
    }
    Admit();
    std::string text = TakeToken();
    const JsonObjectType kind = valueQuoted_ ? JsonObjectType::String : KindOfBare(text);
    node_->AddProperty(key_, std::make_shared<JsonProperty>(std::move(text), kind));
    EndMember();
  }

  static JsonObjectType KindOfBare(const std::string& text) {
    if (text == "true" || text == "false") {
      return JsonObjectType::Boolean;
    }
    if (text == "null") {
      return JsonObjectType::Null;
    }
    if (Json::IsValidJsonNumber(text)) {
      return JsonObjectType::Number;
    }
    Log::ErrorFormat(
        "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in "
        "future updates",
        text);
    return JsonObjectType::String;
  }

  /// Counts the member under the current key, which must be new to this node.
  void Admit() {
    if (budget_.entriesLeft == 0) {
      Fail("The document has too many members.");
    }
    --budget_.entriesLeft;
    if (budget_.refuseDuplicateKeys && !isArray_ &&
        (node_->Properties().Contains(key_) || node_->PropertyTrees().Contains(key_))) {
      Fail(fmt::format("The key '{}' is given twice.", key_));
    }
  }

  void EndMember() {
    valueQuoted_ = false;
    expectingValue_ = false;
    key_.clear();
  }

  /// A token without escapes is cut from the text; one with escapes is gathered in the buffer.
  void Buffer(char character) {
    if (buffer_) {
      *buffer_ += character;
    }
  }

  std::string TakeToken() {
    const size_t start = std::exchange(tokenStart_, kNone);
    const size_t end = std::min(std::exchange(tokenEnd_, kNone), position_);
    if (buffer_) {
      return *std::exchange(buffer_, std::nullopt);
    }
    return start == kNone ? std::string() : std::string(json_.substr(start, end - start));
  }

  std::string_view json_;
  size_t position_;
  int depth_;
  Budget& budget_;
  bool isArray_;
  std::string key_;
  bool expectingValue_;
  std::shared_ptr<PropertyTree> node_ = std::make_shared<PropertyTree>();
  size_t index_ = 0;
  bool inString_ = false;
  bool valueQuoted_ = false;
  size_t tokenStart_ = kNone;
  size_t tokenEnd_ = kNone;
  std::optional<std::string> buffer_;
  bool hasContent_ = false;
  bool complete_ = false;
};

bool Skip(std::string_view& text, std::string_view anyOf) {
  const bool found = !text.empty() && anyOf.find(text.front()) != kNone;
  text.remove_prefix(found ? 1 : 0);
  return found;
}

bool SkipDigits(std::string_view& text) {
  const size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
  text.remove_prefix(count);
  return count > 0;
}

}  // namespace

std::shared_ptr<PropertyTree> Json::GetPropertyTreeFromJson(std::string_view input,
                                                            const Limits& limits) {
  if (input.size() > limits.maxBytes) {
    throw InvalidJsonFormatException(
        fmt::format("The document is longer than the {} bytes allowed.", limits.maxBytes));
  }
  Budget budget{limits.maxDepth, limits.maxEntries, limits.refuseDuplicateKeys};
  NodeReader reader(input, 0, 0, budget);
  auto tree = reader.Read();
  if (!reader.HasContent() && !limits.mayBeEmpty) {
    reader.Fail("The text holds no document.");
  }
  if (reader.HasContent() && !reader.IsComplete()) {
    reader.Fail("The text ends before the document does.");
  }
  if (limits.refuseTextAfterEnd && reader.IsComplete()) {
    for (size_t at = reader.End(); at < input.size();) {
      const size_t space = WhiteSpaceLength(input.substr(at));
      if (space == 0) {
        throw InvalidJsonFormatException(
            fmt::format("The text goes on after the end of the document, at {}.", at));
      }
      at += space;
    }
  }
  return tree;
}

bool Json::IsValidJsonNumber(std::string_view text) {
  Skip(text, "-");
  if (!Skip(text, "0") && !SkipDigits(text)) {
    return false;
  }
  if (Skip(text, ".") && !SkipDigits(text)) {
    return false;
  }
  if (Skip(text, "eE")) {
    Skip(text, "+-");
    return SkipDigits(text) && text.empty();
  }
  return text.empty();
}

}  // namespace gb::Vorlen
