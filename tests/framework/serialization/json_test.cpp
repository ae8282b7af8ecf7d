/*
 * Checks the JSON dialect on two levels: text to property tree and back, and text to described C++
 * types and back. Part, Machine and Blade are the described types; Rewritten and ExpectText do the
 * round trips. The limits matter throughout, since the same text can pass as one of the game's own
 * files and be refused as text from outside. Captured log lines show which oddities are reported
 * and which pass silently.
 */
#include "framework/serialization/json.h"

#include <gmock/gmock.h>

#include "support/core_fixture.h"

namespace gb::Vorlen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Blade { Plain, Hooked, Saw };

// An enum has no member functions, so its description is a free function beside it.
void Describe(TypeBuilder<Blade>& type) {
  type.Value("Plain", Blade::Plain).Value("Hooked", Blade::Hooked).Value("Saw", Blade::Saw);
}

struct Part {
  int teeth = 8;

  static void Describe(TypeBuilder<Part>& type) { type.Field("teeth", &Part::teeth); }
};

// The defaults are mostly not zero, so that a failed conversion, which leaves 0, can be told from
// a field that was never touched.
struct Machine : Part {
  NullableString name;
  Blade blade = Blade::Hooked;
  Blade spare = Blade::Saw;
  uint8_t level = 1;
  int scratch = 4;
  std::vector<Part> parts;
  OrderedMap<int, std::string> stickers;
  std::shared_ptr<ISmartProperty> gauge;

  static void Describe(TypeBuilder<Machine>& type) {
    // Fields of the base follow the type's own in the text, which is why teeth comes last in the
    // expected JSON.
    type.Name("Test.Machine").Bases<Part>();
    type.Field("name", &Machine::name, {.alias = "Name"}).Field("blade", &Machine::blade);
    // With asString the value is written as "Saw", while blade is written as the number 1. Reading
    // takes either form for both fields.
    type.Field("spare", &Machine::spare, {.asString = true}).Field("level", &Machine::level);
    // Skipped in both directions: the text never holds it, and a 9 given for it leaves the 4.
    type.Field("scratch", &Machine::scratch, {.dontSerializeToJson = true});
    type.Field("parts", &Machine::parts).Field("stickers", &Machine::stickers);
    type.Field("gauge", &Machine::gauge);
  }
};

// Parses and prints without any C++ type between. Leaving out the limits means kOwnFiles, while
// passing {} means the defaults of Json::Limits, which are stricter.
std::string Rewritten(std::string_view json, const Json::Limits& limits = Json::kOwnFiles) {
  return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(json, limits));
}

// Compares texts, not values, because writing may round: 0.1 + 0.2 becomes 0.3 and reads back as a
// slightly different number. The second pass shows that the text is stable from then on.
template <class T>
void ExpectText(T value, std::string_view text) {
  const std::string json = fmt::format("[{}]", text);
  EXPECT_EQ(Json::SerializeToString(std::vector{value}), json);
  EXPECT_EQ(Json::SerializeToString(Json::DeserializeFromString<std::vector<T>>(json)), json);
}

class JsonTest : public CoreTest {
 protected:
  LogCapture log;
};

TEST_F(JsonTest, KeepsTheDialectThroughATree) {
  // A tree prints the plain values of a node before its nested objects and lists, each group in
  // its own order, so [1,{"k":2},3,[]] becomes [1,3,{"k":2},[]]. Numbers keep their spelling, as
  // in 1.50, and what follows the closing brace is ignored.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"a":1.50,"b":"x","c":[true,null],"d":{}})",
       R"({"a":1.50,"b":"x","c":[true,null],"d":{}})"},
      {R"([1,{"k":2},3,[]])", R"([1,3,{"k":2},[]])"},
      {"{ \"a\" :\u00A012\n, \"b\":1 2, \"\\\"\":\"\"}", R"({"a":12,"b":1,"\"":""})"},
      {R"({"a":"\u0041\n\/\u001F\ud83d\ude00\u2028"})", R"({"a":"A\n/\u001f😀\u2028"})"},
      {R"({"a":"x"}garbage)", R"({"a":"x"})"},
      {"", "{}"},
  };
  for (const auto& [input, output] : cases) {
    EXPECT_EQ(Rewritten(input), output);
  }
  EXPECT_THAT(log.lines, ElementsAre());

  // A number with a leading zero is kept as a string, and the first of two equal keys wins. Both
  // are logged, unlike the cases above.
  EXPECT_EQ(Rewritten(R"({"a":01,"b":1E+05,"b":2})"), R"({"a":"01","b":1E+05})");
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("01 is not a proper"), HasSubstr("same key 'b'")));
  // The string holds an escaped quote, a comma and a brace; none of them may end the string or
  // cause a line break.
  EXPECT_EQ(Json::PrettyPrintJson(R"({"a":[1,"\",{"]})"),
            "{\n\t\"a\": [\n\t\t1,\n\t\t\"\\\",{\"\n\t]\n}");
}

TEST_F(JsonTest, RefusesMalformedText) {
  // Each case pairs a text with a part of its message. The last one opens 100,000 lists, which
  // even the wide limits of the game's own files must refuse with an exception.
  const std::pair<std::string, std::string> cases[] = {
      {"x", "JSON error at '0' 'x': Read a 'x' character"},
      {"{:1}", "no key before it"},
      {R"({"a":1"})", "unenquoted value"},
      {R"({"a":})", "value is missing"},
      {R"({"a":"\q"})", "'q' (113) is not a valid"},
      {R"({"a":"\u12)", "'0x12' can not be parsed"},
      {std::string(100'000, '['), "too deeply"},
  };
  for (const auto& [input, message] : cases) {
    EXPECT_THAT([&input = input] { Rewritten(input); },
                ThrowsMessage<InvalidJsonFormatException>(HasSubstr(message)));
  }
}

TEST_F(JsonTest, RefusesATextThatEndsBeforeItsDocument) {
  // The bare word tru is no literal and is read as the string "tru", so the whole text is valid
  // and only the cuts are at fault.
  const std::string whole = R"( {"a":[1,"x\"y",{"b":null}],"c":"\u0041","d":{},"e":tru} )";
  ASSERT_EQ(Rewritten(whole), R"({"c":"A","e":"tru","a":[1,"x\"y",{"b":null}],"d":{}})");
  // Starts at 2 because the text opens with a space: its first character alone is blank, which
  // kOwnFiles reads as {}.
  for (size_t length = 2; length < whole.rfind('}'); ++length) {
    for (const Json::Limits& limits : {Json::kOwnFiles, Json::Limits{}}) {
      EXPECT_THROW(Rewritten(whole.substr(0, length), limits), InvalidJsonFormatException)
          << whole.substr(0, length);
    }
  }
  // Only the game's own files may be empty.
  for (const std::string blank : {"", " \n\t"}) {
    EXPECT_EQ(Rewritten(blank), "{}");
    EXPECT_THAT([&] { Rewritten(blank, {}); },
                ThrowsMessage<InvalidJsonFormatException>(HasSubstr("holds no document")));
  }
}

TEST_F(JsonTest, LimitsByDefaultAreThoseOfTextFromOutside) {
  // Writes a list of zeros without spaces, [0,0,0] for 3, which prints unchanged, so comparing
  // sizes is enough below.
  const auto list = [](size_t entries) {
    std::string json = "[0";
    for (size_t i = 1; i < entries; ++i) {
      json += ",0";
    }
    return json + "]";
  };
  // The default limits take 20,000 entries and refuse one more; kOwnFiles takes both.
  EXPECT_EQ(Rewritten(list(20'000), {}).size(), list(20'000).size());
  EXPECT_THROW(Rewritten(list(20'001), {}), InvalidJsonFormatException);
  EXPECT_EQ(Rewritten(list(20'001)).size(), list(20'001).size());
  const std::string deep = std::string(33, '[') + std::string(33, ']');
  EXPECT_THROW(Rewritten(deep, {}), InvalidJsonFormatException);
  EXPECT_EQ(Rewritten(deep), deep);
  // 1,048,576 letters and 8 characters around them, just over 1 MiB.
  const std::string long_ = R"({"a":")" + std::string(1 << 20, 'x') + R"("})";
  EXPECT_THROW(Rewritten(long_, {}), InvalidJsonFormatException);
  EXPECT_EQ(Rewritten(long_), long_);
}

TEST_F(JsonTest, TextFromOutsideIsHeldToItsLimits) {
  const Json::Limits limits{
      .maxBytes = 64, .maxDepth = 3, .maxEntries = 7, .refuseDuplicateKeys = true};
  const auto read = [&](std::string_view json) {
    return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(json, limits));
  };
  // Sits exactly on two limits: three levels, from the root through a to the list b, and seven
  // entries, counting a, b, 1, 2, c, d/e and d.
  EXPECT_EQ(read(R"({"a":{"b":[1,2]},"c":"x","d/e":1,"d":2})"),
            R"({"c":"x","d/e":1,"d":2,"a":{"b":[1,2]}})");
  // A key counts as repeated whether its values are plain or nested, in either order. Entries are
  // summed over the whole document: the sixth case has 2 keys at the root, 2 list items and 4
  // inner keys, which makes 8. The last text is 68 bytes long.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a":1,"b":2,"a":3})", "key 'a' is given twice"},
      {R"({"a":{},"a":1})", "key 'a' is given twice"},
      {R"({"a":1,"a":{"b":2}})", "key 'a' is given twice"},
      {R"({"a":{"b":[{"c":1}]}})", "too deeply"},
      {"[1,2,3,4,5,6,7,8]", "too many members"},
      {R"({"a":[1,2],"b":{"c":1,"d":2,"e":3,"f":4}})", "too many members"},
      {fmt::format(R"({{"a":"{}"}})", std::string(60, 'x')), "longer than the 64 bytes"},
  };
  for (const auto& [input, message] : cases) {
    EXPECT_THAT([&] { read(input); },
                ThrowsMessage<InvalidJsonFormatException>(HasSubstr(message)));
  }
}

TEST_F(JsonTest, ScalarsHaveOneTextWhateverTheLocale) {
  // A float gets at most seven significant digits, so 12345678 becomes 1.234568E+07 while 9999999
  // stays plain.
  ExpectText(1.0f / 3, "0.3333333");
  ExpectText(1e-6f, "1E-06");
  ExpectText(-0.00001f, "-0.00001");
  ExpectText(9999999.0f, "9999999");
  ExpectText(12345678.0f, "1.234568E+07");
  ExpectText(0.1 + 0.2, "0.3");
  ExpectText(UINT64_MAX, "18446744073709551615");
  ExpectText(u'A', "65");
  ExpectText(DateTime::FromCivil({2030, 1, 2, 3, 4, 5}), R"("2030-01-02T03:04:05")");
  // 90061.5 seconds are 1 day, 1 hour, 1 minute and 1.5 seconds; the fraction is written with
  // seven digits.
  ExpectText(TimeSpan::FromSeconds(-90061.5), R"("-1.01:01:01.5000000")");
  EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(JsonTest, WritesAndReadsDescribedFields) {
  Machine machine;
  machine.parts = {{3}};
  // The key 2 goes in before 1 and must come out first, so the map's order of insertion survives.
  // Integer keys turn into strings.
  machine.stickers = {{2, "b"}, {1, "a"}};
  machine.gauge = std::make_shared<SmartProperty<int>>(5);
  const std::string json = Json::SerializeToString(machine);
  // The gauge is held through an interface, so its text names the concrete type for the reader to
  // build.
  EXPECT_EQ(json, R"({"Name":null,"blade":1,"spare":"Saw","level":1,"parts":[{"teeth":3}],)"
                  R"("stickers":{"2":"b","1":"a"},"gauge":{"core_InstanceType":)"
                  R"("Vorlen.SmartProperty`1[[System.Int32, mscorlib]], Core","storedValue":5},)"
                  R"("teeth":8})");
  EXPECT_EQ(Json::SerializeToString(Json::DeserializeFromString<Machine>(json)), json);

  // Covers lenient reading: an enum by name or by number, the string "null" as 0 for an int, and
  // an unknown key that is skipped, all without a log line.
  const auto read = Json::DeserializeFromString<Machine>(
      R"({"name":"","blade":"Saw","spare":0,"teeth":"null","scratch":9,"other":{}})");
  EXPECT_EQ(read.name, "");
  EXPECT_EQ(read.blade, Blade::Saw);
  EXPECT_EQ(read.spare, Blade::Plain);
  EXPECT_EQ(read.teeth, 0);
  EXPECT_EQ(read.scratch, 4);
  EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(JsonTest, WhatCannotBeConvertedIsLoggedAndLeftEmpty) {
  // Each of the five values fails and is logged once. The field then holds zero or null, not its
  // declared default: level was 1 and becomes 0, because 256 does not fit in a uint8_t.
  const auto read = Json::DeserializeFromString<Machine>(
      R"({"blade":"Laser","level":256,"parts":7,"gauge":"x","teeth":{"a":1}})");
  EXPECT_EQ(read.blade, Blade::Plain);
  EXPECT_EQ(read.level, 0);
  EXPECT_EQ(read.gauge, nullptr);
  EXPECT_EQ(read.teeth, 0);
  ASSERT_EQ(log.lines.size(), 5u);
  EXPECT_EQ(log.lines[0], "Can't parse and match type for field: blade with value 'Laser'");
}

TEST_F(JsonTest, DataPicksOnlyAmongDerivedTypes) {
  // Makes the name Test.Machine known before the text below asks for it.
  ReflectionUtility::Register<Machine>();
  const auto read = [](std::string_view name) {
    return Json::DeserializeFromString<std::shared_ptr<Part>>(
        fmt::format(R"({{"core_InstanceType":"{}","teeth":2,"level":3}})", name));
  };
  // The cast is unchecked, so it holds only if the name in the text really produced a Machine.
  EXPECT_EQ(std::static_pointer_cast<Machine>(read("Test.Machine, Core"))->level, 3);
  // A name that is no kind of Part is passed over, and a plain Part is built with the remaining
  // fields.
  EXPECT_EQ(read("Vorlen.Engine.ComponentHostService, Core")->teeth, 2);
  EXPECT_THROW(Json::DeserializeFromString<Machine>(
                   R"({"gauge":{"core_InstanceType":"Test.Machine, Core"}})"),
               std::runtime_error);
}

}  // namespace
}  // namespace gb::Vorlen
