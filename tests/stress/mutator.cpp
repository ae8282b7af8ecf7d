/*
 * Turns sound samples into damaged ones, by bytes or by JSON values, with every choice drawn from
 * the generator that the mutator was seeded with. DamageJson works on the parsed tree and falls
 * back on DamageBytes, which applies DamageOnce a few times over. Damages add up: each works on
 * what the one before left.
 */
#include "stress/mutator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace gb::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMostDamages = 4;
constexpr std::size_t kLongestSpan = 48;
/// Beyond every limit on nesting.
constexpr std::size_t kMostRepeats = 400;

// clang-format off
constexpr std::string_view kPieces[] = {
    "{", "}", "[", "]", "\"", ":", ",", "\\", "\\u", "\\ud83d", "null", "-", "1e999", "NaN", "/",
    "99999999999999999999", "`1[[", "[]", ", Core",
    R"("core_InstanceType":"Vorlen.PropertyTree, Core",)", R"({"a":)",
    "<", ">", "</", "<!--", "<div>", "<a data-id='", "<script>", "&#", "%", "#", "$asset_path_0$",
    "<color=#", "</color>", "<size=99999%>", "<size=0%>", "</size>", "<sprite name=\"", "<br>", "\n",
    "\u202E", "\u2067", "\u200D", "\u0651", "\u0644\u0627", "\U0001F600", "\xF4\x90", "\xFF",
    "\x04\xFF\xFF\xFF\x7F", "\x09\x01\x01"};

// Each entry must itself be valid JSON, since DamageJson parses it with exceptions on.
constexpr std::string_view kOddValues[] = {
    "null", "true", "false", "0", "-1", "100", "105", "2147483647", "1e300", "[]", "[null]", "[[]]",
    "{}", R"({"":{}})", R"("")", R"("null")", R"("{0}%s<b>")", R"("../../x")", R"("http://")",
    R"("file:///etc/passwd")", R"("http://services.localhost/promo/games.txt")"};
// clang-format on

void CollectValues(Json& value, std::vector<Json*>& found) {
  // The root is collected too, so the whole document can be replaced by one odd value.
  found.push_back(&value);
  if (value.is_structured()) {
    for (Json& member : value) {
      CollectValues(member, found);
    }
  }
}

}  // namespace

std::string Mutator::DamageBytes(std::string bytes) {
  for (std::size_t left = 1 + Below(kMostDamages); left > 0; --left) {
    DamageOnce(bytes);
  }
  return bytes;
}

std::string Mutator::DamageJson(const std::string& json) {
  Json document = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || Below(2) == 0) {
    return DamageBytes(json);
  }
  for (std::size_t left = 1 + Below(kMostDamages); left > 0; --left) {
    // Collected anew for each damage, because a replacement frees the values below it and would
    // leave old pointers dangling.
    std::vector<Json*> values;
    CollectValues(document, values);
    // One time in four the new value is a copy from the same document. It is copied out before the
    // assignment, as the source may lie inside the target or contain it.
    Json replacement = Below(4) == 0 ? *Pick(values) : Json::parse(Pick(kOddValues));
    *Pick(values) = std::move(replacement);
  }
  return document.dump();
}

void Mutator::DamageOnce(std::string& bytes) {
  // The end itself is a valid place, where replace and insert append. The added 1 also keeps Below
  // from dividing by zero when the bytes are empty.
  const std::size_t at = Below(bytes.size() + 1);
  const std::size_t length = 1 + Below(kLongestSpan);
  const std::string span = bytes.substr(Below(bytes.size() + 1), length);
  // Rolls 6 and 7 both reach the default, so a single inserted piece is twice as likely as any
  // other damage.
  switch (Below(8)) {
    case 0:
      bytes.replace(at, 1, 1, static_cast<char>(Below(256)));
      break;
    case 1:
      // The binary form's codes, counts and indexes are small numbers.
      bytes.replace(at, 1, 1, static_cast<char>(Below(16)));
      break;
    case 2:
      // One time in eight everything from here on is cut off.
      bytes.erase(at, Below(8) == 0 ? std::string::npos : length);
      break;
    case 3:
      // Near the end this lengthens the bytes: a span of 5 written at 8 of 10 replaces 2 and
      // leaves 13.
      bytes.replace(at, span.size(), span);
      break;
    case 4:
      bytes.insert(at, span);
      break;
    case 5: {
      const std::string piece = Below(2) == 0 ? span : std::string(Pick(kPieces));
      // Up to 399 copies, so a span of 48 bytes can add 19,152.
      for (std::size_t left = Below(kMostRepeats); left > 0; --left) {
        bytes.insert(at, piece);
      }
      break;
    }
    default:
      bytes.insert(at, Pick(kPieces));
  }
}

}  // namespace gb::test
