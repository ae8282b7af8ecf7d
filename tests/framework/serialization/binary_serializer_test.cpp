/*
 * Round-trips maps, records and shared lists through BinarySerializer, pins the byte layout, and
 * feeds it cut, patched and extended data. The fixture serializes one record up front, and most
 * tests work on copies of those bytes. Damaged input may end in only two ways: a readable result
 * or a DeserializingException. The last test needs a running core, because it steps frames until
 * the asynchronous write reports its text.
 */
#include "framework/serialization/binary_serializer.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/core_fixture.h"

namespace gb::Vorlen {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Record {
  std::shared_ptr<ISmartProperty> property;
  uint32_t version = 0;

  static void Describe(TypeBuilder<Record>& type) {
    // The former name lets data written under it still find this type.
    // KeepsTheLayoutOfExistingSaves relies on this when it patches the old name into the bytes.
    type.Name("Vorlen.Data.PropertyData", "Data").FormerlyKnownAs("Vorlen.Data.PropertyPast, Data");
    type.Field("property", &Record::property).Field("version", &Record::version);
  }
};

using Records = OrderedMap<std::string, std::shared_ptr<Record>>;

struct Shelf {
  std::shared_ptr<std::vector<int>> first;
  std::shared_ptr<std::vector<int>> second;
  Array<NullableString> labels;
  Array<uint8_t> bytes;
  // A default that is not null, so that a test can tell a null that was skipped on reading from
  // one that was assigned.
  NullableString owner = "nobody";

  static void Describe(TypeBuilder<Shelf>& type) {
    type.Name("Test.Shelf").Field("first", &Shelf::first).Field("second", &Shelf::second);
    type.Field("labels", &Shelf::labels).Field("bytes", &Shelf::bytes);
    type.Field("owner", &Shelf::owner);
  }
};

// Puts the value behind the ISmartProperty interface, so that one map can mix bools, floats and
// strings. The record's version stays 0.
template <class T>
std::shared_ptr<Record> Holding(T value) {
  return std::make_shared<Record>(Record{std::make_shared<SmartProperty<T>>(std::move(value))});
}

class BinarySerializerTest : public CoreTest {
 protected:
  // Runs after the members below are initialised, so coinBytes is written before this registration
  // and the tests read after it.
  BinarySerializerTest() { ReflectionUtility::Register<Records>(); }

  // Must stay declared before coinBytes, which is built from it. The map is const but the records
  // it points to are not: the asynchronous test changes one.
  const Records coins = {{"coins", Holding(5)}};
  const std::string coinBytes = BinarySerializer::Serialize(coins);
  LogCapture log;
};

TEST_F(BinarySerializerTest, KeepsTheLayoutOfExistingSaves) {
  EXPECT_EQ(coinBytes.size(), 324u);
  EXPECT_TRUE(
      BinarySerializer::SerializeToString(coins).starts_with("AQUBBFJvb3QAAQhwcm9wZXJ0eQEL"));
  // The s suffix keeps the zero bytes; as a plain literal the text would end at the first one. The
  // 56 bytes compared start at 268 and run to the end.
  EXPECT_EQ(coinBytes.substr(324 - 56),
            "\3\0\0\1\1\1\2\0\1\1\6\1\1\1\3\1\5coins\2\1\1\1\3\1\2\2\1\2\1\4\1\1"
            "\6\1\3\1\3\1\5\0\0\0\6\1\4\1\3\1\0\0\0\0"s);

  std::string older = coinBytes;
  // Both names have 12 letters, so sizes and offsets in the data stay true. The search restarts
  // from the front each time and ends because the new name does not contain the old one.
  for (size_t at; (at = older.find("PropertyData")) != older.npos;) {
    older.replace(at, 12, "PropertyPast");
  }
  for (const std::string& bytes : {coinBytes, older}) {
    EXPECT_EQ(BinarySerializer::Deserialize<Records>(bytes)["coins"]->property->ToString(), "5");
  }
}

TEST_F(BinarySerializerTest, EveryStoredValueComesBack) {
  // Picks edges: the lowest 64-bit integer, null beside an empty string, and a string of 70,000
  // characters, more than 16 bits can count.
  Records records = {{"flag", Holding(true)},
                     {"ticks", Holding(INT64_MIN)},
                     {"ratio", Holding(0.1f)},
                     {"null", Holding(NullableString())},
                     {"empty", Holding(NullableString(""))},
                     {"long", Holding(NullableString(std::string(70'000, 'x')))}};
  // Brings the map to 306 entries, more than one byte can count.
  for (int i = 0; i < 300; ++i) {
    records.Add(std::to_string(i), Holding(i));
  }
  const auto read = BinarySerializer::DeserializeFromString<Records>(
      BinarySerializer::SerializeToString(records));
  // Compares as text, since the records sit behind shared pointers and those compare by address.
  EXPECT_EQ(Json::SerializeToString(read), Json::SerializeToString(records));
}

TEST_F(BinarySerializerTest, SharedObjectsStaySharedAndNullLeavesTheDefault) {
  const auto list = std::make_shared<std::vector<int>>(std::vector{1, -2});
  const auto read = BinarySerializer::Deserialize<Shelf>(
      BinarySerializer::Serialize(Shelf{list, list, {"a", std::nullopt}, {0, 255}, std::nullopt}));
  // Compares addresses: both fields must point to one list again, not to two equal copies.
  EXPECT_EQ(read.first, read.second);
  EXPECT_EQ(*read.first, *list);
  EXPECT_EQ(read.labels, (Array<NullableString>{"a", std::nullopt}));
  EXPECT_EQ(read.bytes, (Array<uint8_t>{0, 255}));
  // The null owner was stored but leaves the default in place, whereas the null inside labels
  // above comes back as an element.
  EXPECT_EQ(read.owner, "nobody");
}

TEST_F(BinarySerializerTest, DamagedDataIsAnErrorNeverACrash) {
  // Every proper prefix except the empty one must be refused, up to the text that lacks just its
  // last byte.
  for (size_t length = 1; length < coinBytes.size(); ++length) {
    EXPECT_THROW(BinarySerializer::Deserialize<Records>(coinBytes.substr(0, length)),
                 DeserializingException);
  }
  // A changed byte may still give readable data, for instance when it equals the old one, so a
  // normal return passes too. An exception of another type leaves the try block and fails the
  // test.
  for (size_t at = 0; at < coinBytes.size(); ++at) {
    for (const char byte : {0, 1, 2, 4, 8, 9, 11, -1}) {
      std::string damaged = coinBytes;
      damaged[at] = byte;
      try {
        BinarySerializer::Deserialize<Records>(damaged);
      } catch (const DeserializingException&) {
      }
    }
  }
  // Sound bytes of the wrong type are refused too, and so is Base64 text with padding before its
  // last letter.
  EXPECT_THROW(BinarySerializer::Deserialize<Shelf>(coinBytes), DeserializingException);
  EXPECT_THROW(BinarySerializer::DeserializeFromString<Records>("AQ=B"), DeserializingException);

  std::string renamed = coinBytes;
  // Seven letters replace seven, so only the name changes and the reader gets as far as looking
  // the member up.
  renamed.replace(renamed.find("version"), 7, "removed");
  EXPECT_THAT([&] { BinarySerializer::Deserialize<Records>(renamed); },
              ThrowsMessage<DeserializingException>(HasSubstr("type of member 'removed'")));
}

// A count that is damaged to less cuts entries off; what follows them must not pass for the end.
TEST_F(BinarySerializerTest, AStreamEndsWhereItsCountsSayItDoes) {
  const Records two = {{"coins", Holding(5)}, {"gems", Holding(2)}};
  const std::string bytes = BinarySerializer::Serialize(two);
  ASSERT_EQ(BinarySerializer::Deserialize<Records>(bytes).size(), 2u);
  // Not even one zero byte, or a second complete document, may follow the first.
  for (const std::string& junk : {"\0"s, "x"s, bytes}) {
    EXPECT_THROW(BinarySerializer::Deserialize<Records>(bytes + junk), DeserializingException);
  }
  for (size_t at = 0; at < bytes.size(); ++at) {
    // If a 2 that counts the entries became 1, a lenient reader would return one coin and ignore
    // the rest. Here the read must throw or still give both entries.
    for (const char byte : {0, 1}) {
      std::string damaged = bytes;
      damaged[at] = byte;
      try {
        EXPECT_EQ(BinarySerializer::Deserialize<Records>(damaged).size(), 2u) << "byte " << at;
      } catch (const DeserializingException&) {
      }
    }
  }
}

// The property is set to 6 right after the call, yet the text must equal the one made while it was
// 5, so the values have to be taken before the call returns.
TEST_F(BinarySerializerTest, AnAsynchronousWriteHasTheValuesOfItsCall) {
  ASSERT_TRUE(StartCore());
  const std::string expected = BinarySerializer::SerializeToString(coins);
  NullableString written;
  BinarySerializer::SerializeToStringAsync(coins, [&](NullableString text) { written = text; });
  (*coins.Find("coins"))->property->SetUntypedValue(Box(6));
  // The callback may not run inside the call. It arrives during some later Step, so the loop keeps
  // stepping and yields to let other threads work.
  EXPECT_FALSE(written);
  while (!written) {
    std::this_thread::yield();
    Step();
  }
  EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace gb::Vorlen
