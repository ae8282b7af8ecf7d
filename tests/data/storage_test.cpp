/*
 * Checks what the property service leaves in the device's key-value store and what a restarted
 * game reads back from it. A typical test sets or saves values, may spoil rows through Prefs(),
 * calls Start() again and then compares values, rows, events and dumps. By default a container is
 * one text cut into chunk rows named by a key list, so many tests damage one of the two and expect
 * either a repair or a refusal that leaves the rows alone. Changes to the configuration, such as
 * Storage(Local()), come before the Start() that is to see them.
 */
#include <filesystem>
#include <functional>

#include "data/data_fixture.h"
#include "data/properties/property_data.h"
#include "data/properties/smart_property_converter.h"
#include "framework/serialization/binary_serializer.h"
#include "framework/serialization/json.h"
#include "framework/utility/cryptography_utility.h"
#include "support/full_disk.h"

namespace gb::Vorlen::Data {
namespace {

using namespace std::string_literals;

using Chunker = StringContainerToDictionaryProviderFormatter;

// The parameter of the suite below: one way in which the same properties may lie in the store.
struct StoredForm {
  // True stores a row for each property under its own key; false stores the container as one text
  // cut into chunks.
  bool perProperty;
  SerializationFormat format;
};

// Runs each TEST_P below once for each stored form, so those tests may look only at values,
// answers and events, not at the names or the text of rows, which differ between the forms.
class StoredFormTest : public DataTest, public testing::WithParamInterface<StoredForm> {
 protected:
  // The form is set in the constructor because the test bodies call Start() first thing, and the
  // storage has to be configured by then.
  StoredFormTest() {
    Storage(Local()).serializationFormat = GetParam().format;
    if (GetParam().perProperty) {
      StorePerProperty(Local(), GetParam().format);
    }
  }
};

// Both layouts crossed with both formats. The list is written by hand, so a new layout or format
// is tested only once it is added here.
INSTANTIATE_TEST_SUITE_P(All, StoredFormTest,
                         testing::Values(StoredForm{false, SerializationFormat::Binary},
                                         StoredForm{false, SerializationFormat::Json},
                                         StoredForm{true, SerializationFormat::Binary},
                                         StoredForm{true, SerializationFormat::Json}));

// The second session touches nothing but "int" and then saves the whole container, so the other
// values survive only if the save also writes back properties that were loaded but not requested.
// The text mixes quotes, braces, a backslash, a line break and letters outside ASCII, which would
// break a form that escapes or encodes badly.
TEST_P(StoredFormTest, ValuesSurviveRestartsAlsoWhenNobodyAsksForThem) {
  const std::string text = "\"zażółć\", {\\}\n";
  Start();
  Service().GetProperty<bool>("bool", true);
  Service().GetProperty<std::int64_t>("long", -5'000'000'000);
  Service().GetProperty<float>("float", 0.25f);
  Service().GetProperty<NullableString>("text", text);
  Service().GetProperty<NullableString>("null");
  Service().GetTemporaryProperty<int>("temporary", 1);
  Service().SaveAll();
  Start();
  Set("int", 7);
  Service().SaveProperty("int");
  Service().Save("Local");
  Start();

  EXPECT_TRUE(Service().GetProperty<bool>("bool")->Value());
  EXPECT_EQ(Service().GetProperty<std::int64_t>("long")->Value(), -5'000'000'000);
  EXPECT_EQ(Service().GetProperty<float>("float")->Value(), 0.25f);
  EXPECT_EQ(Service().GetProperty<NullableString>("text")->Value(), text);
  // A stored null is a value of its own: it wins over the default passed here, where a lost row
  // would give "default".
  EXPECT_EQ(Service().GetProperty<NullableString>("null", "default")->Value(), std::nullopt);
  EXPECT_EQ(Value("int"), 7);
  EXPECT_FALSE(Service().ContainsPropertyKey("temporary"));
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

// Covers both ways in which a deletion could be undone: the cleared value returning when a single
// property is saved afterwards, and a key deleted and then set again staying deleted. The two
// answers come from ClearAll and DeletePropertiesAndSave.
TEST_P(StoredFormTest, WhatWasDeletedStaysDeletedAndWhatWasSetAgainStays) {
  Start();
  Set("cleared", 1);
  Service().Save("Local");
  Service().ClearAll(answers.Callback());
  Set("kept", 2);
  Service().SaveProperty("kept");
  Start();
  EXPECT_EQ(Value("cleared"), std::nullopt);
  EXPECT_EQ(Value("kept"), 2);

  Set("deleted", 3);
  Service().DeletePropertiesAndSave({"deleted", "kept"}, answers.Callback());
  Set("kept", 4);
  Service().Save("Local");
  Start();
  EXPECT_EQ(Value("deleted"), std::nullopt);
  EXPECT_EQ(Value("kept"), 4);
  EXPECT_THAT(answers.results, ElementsAre(true, true));
}

// The store holds 0 and the game 1 when the disk fills up. After the restart "first" is 1, which
// shows two things: the failed save did not lose the newer value for the next one, and the
// deletion that could not be saved did not take the property away.
TEST_P(StoredFormTest, AFullDiskFailsTheSaveAndTheNextOneHasEverything) {
  Start();
  Set("first", 0);
  Service().Save("Local");
  events.clear();
  Record(Service().DataSaveError, "");
  Set("first", 1);
  {
    // Lives only to the end of this block, so that the save after it finds room again. Both calls
    // inside answer false.
    const test::FullDisk fullDisk;
    Service().SaveImmediately("Local", answers.Callback());
    Service().DeletePropertyAndSave("first", answers.Callback());
  }
  // Looks at the first save only; the failed deletion may add events of its own after these three.
  EXPECT_THAT(std::vector(events.begin(), events.begin() + 3),
              ElementsAre("save Local", "failed Local", HasSubstr("provider error")));
  Set("second", 2);
  Service().Save("Local", answers.Callback());
  Start();
  EXPECT_THAT(answers.results, ElementsAre(false, false, true));
  EXPECT_EQ(Value("first"), 1);
  EXPECT_EQ(Value("second"), 2);
}

using StorageTest = DataTest;

/// A row of the store damaged by `spoil`, and what is dumped of it, if anything.
struct SpoiledRow {
  const char* name;
  std::function<void()> spoil;
  const char* dumped;
};

// 450,000 bytes make at least 600,000 characters of Base64, four for every three bytes. Two chunks
// of 262,139 hold 524,278, so a third is needed. After the text shrinks to "short" one chunk is
// enough, and the surplus rows have to go along with their names in the list.
TEST_F(StorageTest, LongDataIsCutIntoListedChunksThatGoWhenItShrinks) {
  const std::string text(450'000, 'x');
  Start();
  Service().GetProperty<NullableString>("text", text);
  Service().SaveAll();
  Start();
  EXPECT_EQ(Prefs().GetString("dict_formatter_meta_0"), "chunk_0_0;chunk_0_1;chunk_0_2");
  EXPECT_EQ(Prefs().GetString("chunk_0_1").size(), 262'139u);
  // Compared inside EXPECT_TRUE so that a failure does not print 450,000 characters twice.
  EXPECT_TRUE(Service().GetProperty<NullableString>("text")->Value() == text);

  Service().GetProperty<NullableString>("text")->SetValue("short");
  Service().SaveAll();
  Start();
  EXPECT_EQ(Prefs().GetString("dict_formatter_meta_0"), "chunk_0_0");
  EXPECT_FALSE(Prefs().HasKey("chunk_0_1"));
}

// The limit counts characters, not bytes: the first "ż" takes two bytes but is the last character
// that fits, so the whole second "ż" opens the next chunk.
TEST(Chunks, AreCutBetweenCharactersAndJoinedByNumber) {
  Chunker formatter;
  formatter.PushData(std::string(Chunker::kMaxStringLength - 1, 'a') + "żż", "0");
  EXPECT_EQ(*formatter.GetData("chunk_0_1"), "ż");
  // Sorted as text the keys would run 1, 10, 2 and join to "acb"; by number they give "abc". Of
  // the two chunks pushed before, chunk_0_1 is part of the new data, which leaves chunk_0_0 as the
  // only key to remove.
  formatter.SetAllData({{"chunk_0_10", "c"}, {"chunk_0_2", "b"}, {"chunk_0_1", "a"}});
  EXPECT_EQ(formatter.JoinChunks(), "abc");
  EXPECT_THAT(formatter.KeysToRemove(), ElementsAre("chunk_0_0"));
}

// Map order does not matter, but the numbers must run 0, 1, 2 and so on. The refused sets lack the
// zero, skip 1, spell a number as "00", or hold an empty chunk. Joining them anyway would pass off
// a part of the data as the whole.
TEST(Chunks, AreReadOnlyWhenNumberedFromZeroWithoutAGapAndNoneIsEmpty) {
  Chunker formatter;
  formatter.SetAllData({{"chunk_0_1", "b"}, {"chunk_0_0", "a"}});
  EXPECT_EQ(*formatter.PullData(), "ab");
  const TextMap unreadable[] = {
      {{"chunk_0_1", "b"}},
      {{"chunk_0_0", "a"}, {"chunk_0_2", "c"}},
      {{"chunk_0_0", "a"}, {"chunk_0_00", "b"}},
      {{"chunk_0_0", "a"}, {"chunk_0_1", ""}},
      {{"chunk_0_0", ""}},
  };
  for (const TextMap& chunks : unreadable) {
    formatter.SetAllData(chunks);
    const auto pulled = formatter.PullData();
    ASSERT_FALSE(pulled) << chunks.Keys().back();
    EXPECT_EQ(pulled.GetError().cause, platform::StoreCause::Damaged);
  }
}

// Each case must end the same way: initialization and save both answer false, the row keeps its
// text, and a copy of that text lies in the dump folder. Refusing the save is what protects the
// row, as a save would replace it with the few values the running game holds.
TEST_F(StorageTest, UnreadableDataIsDumpedReportedAndLeftAsItWas) {
  // Wraps one record under the key "gold", so that a null record or one without a property can be
  // stored in an otherwise well-formed stream.
  const auto binary = [](PropertyRecord record) {
    return BinarySerializer::SerializeToString(PropertyDataMap{{"gold", std::move(record)}});
  };
  // Readable in itself, but a float. It serves cut short, under a key with no number, and whole
  // against a game that holds an int.
  const std::string sound =
      binary(std::make_shared<PropertyData>(std::make_shared<SmartProperty<float>>(1.0f)));
  // The stream's end and its count of entries, damaged.
  const auto integer = [](int value) {
    return std::make_shared<PropertyData>(std::make_shared<SmartProperty<int>>(value));
  };
  // Serialize gives the raw bytes, which can be patched; SerializeToString gives the text as it is
  // stored. That is why the patched streams go through ToBase64 below.
  const std::string whole =
      BinarySerializer::Serialize(PropertyDataMap{{"gold", integer(1)}, {"gems", integer(2)}});
  // The s suffix keeps the zero byte in the pattern; as a plain C string it would end at once and
  // match at the start. The position is one past that zero byte.
  const std::size_t count = whole.find("\0\1\2"s) + 1;
  // Searching from both ends proves that the pattern occurs once, so the bytes patched below are
  // the intended ones. A change to the binary format that breaks this stops the test here.
  ASSERT_EQ(count, whole.rfind("\0\1\2"s) + 1);
  std::string fewer = whole;
  // Two entries are now announced as one, which leaves the second as unread bytes at the end.
  fewer[count + 1] = 1;
  std::string none = whole;
  none[count] = 0;
  const std::string json = Json::SerializeToString(PropertyDataMap{{"gold", integer(1)}});
  // Besides broken encoding, the cases cover text that starts well and goes on too long: a reader
  // that stops after the first complete value would accept the first three.
  const std::pair<std::string, std::string> cases[] = {
      {"chunk_0_0", CryptographyUtility::ToBase64(whole + "\0"s)},
      {"chunk_0_0", json + " {}"},
      {"chunk_0_0", json + "\n" + json},
      {"chunk_0_0", CryptographyUtility::ToBase64(fewer)},
      {"chunk_0_0", CryptographyUtility::ToBase64(none)},
      {"chunk_0_0", "not Base64!"},
      {"chunk_0_0", sound.substr(0, sound.size() - 8)},
      {"chunk_0_0", binary(nullptr)},
      {"chunk_0_0", binary(std::make_shared<PropertyData>())},
      {"chunk_0_x", sound},
      {"chunk_0_0", sound},  // The running game holds an int under that key.
  };
  const std::string dumps = device->Paths().persistentData + "/DataContainerDump";
  // Leaves the reading to the explicit call below, so that the handler is attached and "gold"
  // exists as an int before the stored data is met.
  Local().initializeAutomatically = false;
  for (const auto& [key, text] : cases) {
    SCOPED_TRACE(key + " " + text);
    // With the folder emptied, the first entry found at the end of the pass is this pass's own
    // dump.
    std::filesystem::remove_all(dumps);
    Prefs().SetString("dict_formatter_meta_0", key);
    Prefs().SetString(key, text);
    EXPECT_TRUE(Prefs().Save());
    Start();
    events.clear();
    answers.results.clear();
    Record(Service().DataFormatError, "unreadable ");

    Set("gold", 5);
    Service().InitializeDataContainer("Local", answers.Callback());
    Service().SaveImmediately("Local", answers.Callback());
    EXPECT_THAT(answers.results, ElementsAre(false, false));
    EXPECT_THAT(events, ElementsAre("unreadable Local", "save Local", "failed Local"));
    EXPECT_FALSE(Service().IsDataFormatCorrect("Local"));
    EXPECT_EQ(Prefs().GetString(key), text);
    EXPECT_EQ(*ReadFile(std::filesystem::directory_iterator(dumps)->path()), text);
  }

  // Takes away the int that the last case clashed with. Initialization still has to answer false,
  // since the container goes on refusing saves.
  Service().DeletePropertyWithoutSave("gold");
  Service().InitializeDataContainer("Local", answers.Callback());
  EXPECT_FALSE(answers.results.back()) << "a container that refuses saves has not initialized";
}

// An editor may put a byte order mark in front of a text, and leave white space around it.
TEST_F(StorageTest, EitherFormReadsPastAByteOrderMarkAndWhiteSpaceAround) {
  // Both rows are written by hand because no save has run in this test; without the key list the
  // text would be met as a chunk that nothing names.
  const PropertyDataMap records{
      {"gold", std::make_shared<PropertyData>(std::make_shared<SmartProperty<int>>(7))}};
  const std::string json = Json::SerializeToString(records, true);
  const std::string binary = BinarySerializer::SerializeToString(records);
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string& text : {bom + json, bom + " \n" + json + "\n ", bom + binary}) {
    SCOPED_TRACE(text);
    Prefs().SetString("dict_formatter_meta_0", "chunk_0_0");
    Prefs().SetString("chunk_0_0", text);
    EXPECT_TRUE(Prefs().Save());
    Start();
    EXPECT_EQ(Value("gold"), 7);
    EXPECT_TRUE(Service().IsDataFormatCorrect("Local"));
  }
}

// A row as a hand or another program may leave it: gone (null), or of any stored type.
using Row = std::pair<std::string, std::optional<platform::KeyValueStore::Value>>;

// Applies the rows in order, so a later entry for the same key wins, and flushes them to the store
// at the end. The casts narrow to int and float, which is harmless for the 7 and the NaN used
// here.
void WriteRows(const std::vector<Row>& rows) {
  for (const auto& [key, value] : rows) {
    if (!value) {
      Prefs().DeleteKey(key);
    } else if (const auto* integer = std::get_if<std::int64_t>(&*value)) {
      Prefs().SetInt(key, static_cast<int>(*integer));
    } else if (const auto* real = std::get_if<double>(&*value)) {
      Prefs().SetFloat(key, static_cast<float>(*real));
    } else {
      Prefs().SetString(key, std::get<std::string>(*value));
    }
  }
  EXPECT_TRUE(Prefs().Save());
}

/// A row as text: "gone", or its value, where NULL reads as "nan".
std::string Describe(const platform::KeyValueStore::Value* value) {
  // Find gives a null pointer for a row that is not there, which must read differently from a row
  // that holds NULL or an empty text.
  if (value == nullptr) {
    return "gone";
  }
  // Text also makes NULL rows comparable: NaN is unequal even to itself, so comparing the values
  // would report an untouched row as changed.
  return std::visit([](const auto& stored) { return fmt::format("{}", stored); }, *value);
}

// The chunk stays whole in each case and only the list is wrong, so the data can be recovered from
// the numbering of the chunks. Nothing is lost, hence no dump, and the next save writes a correct
// list.
TEST_F(StorageTest, ALostOrFalseKeyListIsRebuiltFromChunksThatFormTheWhole) {
  using Stored = platform::KeyValueStore::Value;
  const Stored null = std::nan("");  // Stored as NULL.
  // Gone, without text, or naming rows that are not there or not the data's.
  const std::vector<Stored> lists = {
      std::string(), null,        std::int64_t{7}, "chunk_0_0;chunk_0_1",
      "chunk_0_0;",  "chunk_0_1", "chunk_0_O",     "chunk_0_0;dict_formatter_meta_0"};
  const std::string dumps = device->Paths().persistentData + "/DataContainerDump";
  for (const Stored& list : lists) {
    SCOPED_TRACE(Describe(&list));
    Start();
    Set("gold", 5);
    Service().SaveAll();
    WriteRows({{"dict_formatter_meta_0", list}});
    // Forgets what earlier passes logged, so that "rebuilt" has to come from the start that
    // follows.
    log.lines.clear();
    Start();
    EXPECT_TRUE(Service().IsDataFormatCorrect("Local"));
    EXPECT_EQ(Value("gold"), 5);
    EXPECT_THAT(log.lines, Contains(HasSubstr("rebuilt")));
    EXPECT_FALSE(std::filesystem::exists(dumps));
    Set("gold", 6);
    Service().SaveAll();
    Start();
    EXPECT_EQ(Prefs().GetString("dict_formatter_meta_0"), "chunk_0_0");
    EXPECT_EQ(Value("gold"), 6);
  }
  // The list is deleted here rather than overwritten, with the 6 from the last pass still in the
  // chunk.
  WriteRows({{"dict_formatter_meta_0", std::nullopt}});
  Start();
  EXPECT_EQ(Value("gold"), 6);
}

// The counterpart of the rebuilt lists: here the chunks do not form a whole. The named chunk is
// gone, empty or no text, or the only chunk left has number 1, or a list without text stands
// alone. That last one still shows that there was data, so it must not pass for a new game.
TEST_F(StorageTest, ALostKeyListOrChunkLeavesTheDataDamagedAndAsItWas) {
  Start();
  Set("gold", 5);
  Service().SaveAll();
  const std::string list = "dict_formatter_meta_0";
  const std::string saved = Prefs().GetString("chunk_0_0");
  const std::optional<platform::KeyValueStore::Value> gone;
  const double null = std::nan("");
  const std::vector<Row> damages[] = {
      {{"chunk_0_0", gone}},
      {{"chunk_0_0", std::string()}},
      {{"chunk_0_0", null}},
      {{"chunk_0_0", std::int64_t{7}}},
      {{list, "chunk_0_1"}, {"chunk_0_0", gone}},
      {{list, gone}, {"chunk_0_0", gone}, {"chunk_0_1", saved}},
      {{list, null}, {"chunk_0_0", gone}},
  };
  // Describes the three rows that the damages touch, including those that are gone, so that a row
  // created by mistake shows up as well as one removed.
  const auto rows = [&] {
    std::vector<std::string> described;
    for (const std::string& key : {list, std::string("chunk_0_0"), std::string("chunk_0_1")}) {
      described.push_back(key + " " + Describe(Prefs().Find(key)));
    }
    return described;
  };
  Local().initializeAutomatically = false;
  for (const std::vector<Row>& damage : damages) {
    // Puts the sound state back first, because each damage lists only the rows in which it
    // differs.
    WriteRows({{list, "chunk_0_0"}, {"chunk_0_0", saved}, {"chunk_0_1", gone}});
    WriteRows(damage);
    const std::vector<std::string> damaged = rows();
    SCOPED_TRACE(testing::PrintToString(damaged));
    Start();
    events.clear();
    answers.results.clear();
    Record(Service().DataFormatError, "unreadable ");

    Service().InitializeDataContainer("Local", answers.Callback());
    Set("gold", 6);
    Service().SaveImmediately("Local", answers.Callback());
    EXPECT_THAT(answers.results, ElementsAre(false, false));
    EXPECT_THAT(events, ElementsAre("unreadable Local", "save Local", "failed Local"));
    Start();
    EXPECT_EQ(rows(), damaged);
  }

  // A write that decides what the data is, as the provider's own, replaces a damaged list.
  Service().InitializeDataContainer("Local");
  Service().GetDataProvider("Local")->SaveAll(nullptr);
  Start();
  // With neither list nor chunks left the container counts as empty, not damaged, and so
  // initializes.
  EXPECT_FALSE(Prefs().HasKey(list));
  Service().InitializeDataContainer("Local", answers.Callback());
  EXPECT_TRUE(answers.results.back());
}

// The same text met at two starts gives one file, a different text a second one. DataDumpPath must
// name a file with the current text at each start, also when that start had nothing new to dump.
TEST_F(StorageTest, DamagedDataIsDumpedOnceHoweverOftenItIsMet) {
  const std::string dumps = device->Paths().persistentData + "/DataContainerDump";
  const auto dumped = [&dumps] {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(dumps)) {
      texts.push_back(*ReadFile(entry.path().string()));
    }
    // A directory is listed in no particular order.
    std::ranges::sort(texts);
    return texts;
  };
  Prefs().SetString("dict_formatter_meta_0", "chunk_0_0");
  for (const std::string text : {"first damage", "first damage", "second damage"}) {
    Prefs().SetString("chunk_0_0", text);
    EXPECT_TRUE(Prefs().Save());
    Start();
    EXPECT_FALSE(Service().IsDataFormatCorrect("Local"));
    EXPECT_EQ(*ReadFile(Service().DataDumpPath("Local")), text);
    // Moves the time between the starts, so the repeated damage has to be recognised although it
    // is met later.
    Clock::ShiftWallClock(TimeSpan::FromSeconds(5));
  }
  EXPECT_THAT(dumped(), ElementsAre("first damage", "second damage"));
}

// Its list may name anything, even the progress, so it is forgotten rather than deleted.
TEST_F(StorageTest, UnreadableBookkeepingIsDumpedAndStartsEmptyBesideTheProgress) {
  // The bookkeeping's list is made to name chunk_0_0, the row of the progress. Deleting whatever
  // the list names would delete the save, so only the list itself goes and the progress row has to
  // stay identical to the last character.
  Start();
  Set("gold", 7);
  Service().SaveImmediately("Local");
  const std::string progress = Prefs().GetString("chunk_0_0");
  Prefs().SetString("dict_formatter_meta_-1", "chunk_0_0;saveToServer_1");
  Prefs().SetString("saveToServer_1", "{garbage");
  EXPECT_TRUE(Prefs().Save());

  Start();
  EXPECT_TRUE(Service().IsContainerInitialized("Internal"));
  EXPECT_FALSE(Prefs().HasKey("dict_formatter_meta_-1"));
  EXPECT_EQ(*ReadFile(Service().DataDumpPath("Internal")), "{garbage");

  Set("bookkeeping", 3, "Internal");
  Service().SaveImmediately("Internal");
  Start();
  EXPECT_EQ(Value("bookkeeping"), 3);
  EXPECT_TRUE(Service().IsDataFormatCorrect("Internal"));
  EXPECT_EQ(Value("gold"), 7);
  EXPECT_EQ(Prefs().GetString("chunk_0_0"), progress);
}

// A container that this configuration gives no property holds nothing that the game reads: its
// damaged or deleted rows are dumped, it starts afresh, and the save beside it plays on. Once a
// property is pinned to it, its damage keeps it as it was.
TEST_F(StorageTest, ADamagedContainerThatHoldsNothingStartsAfreshBesideTheSave) {
  // A deleted row leaves no text to copy, so that case expects no dump.
  const SpoiledRow cases[] = {
      {"a row damaged", [] { Prefs().SetString("chunk_1_0", "not Base64!"); }, "not Base64!"},
      {"a row deleted", [] { Prefs().DeleteKey("chunk_1_0"); }, nullptr},
  };
  const std::string dumps = device->Paths().persistentData + "/DataContainerDump";
  for (const SpoiledRow& test : cases) {
    SCOPED_TRACE(test.name);
    std::filesystem::remove_all(dumps);
    Start();
    Set("gold", 7);
    Service().SaveAll();
    // The container is written although it has no properties; otherwise there would be no row to
    // spoil.
    ASSERT_TRUE(Prefs().HasKey("chunk_1_0"));
    const std::string progress = Prefs().GetString("chunk_0_0");
    test.spoil();
    EXPECT_TRUE(Prefs().Save());

    Start();
    EXPECT_TRUE(Service().IsDataFormatCorrect("Other"));
    EXPECT_TRUE(Service().IsContainerInitialized("Other"));
    EXPECT_EQ(Value("gold"), 7);
    // Asks for the dump file only where one is expected; in the other case both sides are empty.
    EXPECT_EQ(test.dumped ? *ReadFile(Service().DataDumpPath("Other")) : "",
              test.dumped ? test.dumped : "");
    Service().SaveAll();
    Start();
    EXPECT_TRUE(Service().IsDataFormatCorrect("Other"));
    EXPECT_EQ(Prefs().GetString("dict_formatter_meta_1"), "chunk_1_0");
    EXPECT_EQ(Prefs().GetString("chunk_0_0"), progress);
  }

  // The same damage as in the first case, but "gems" now belongs to this container, so there is
  // something to lose: it reports the damage and leaves the row alone.
  Other().propertiesDefinitions = {{.key = "gems"}};
  Prefs().SetString("chunk_1_0", "not Base64!");
  EXPECT_TRUE(Prefs().Save());
  Start();
  EXPECT_FALSE(Service().IsDataFormatCorrect("Other"));
  EXPECT_EQ(Prefs().GetString("chunk_1_0"), "not Base64!");
}

// The link to an account and the rest of the bookkeeping outlive a row that is damaged or gone.
TEST_F(StorageTest, ABookkeepingRowThatCannotBeReadIsLostAlone) {
  // The bookkeeping keeps each property in its own row, so one bad row need not affect its
  // neighbours. The third case stays well-formed and only names another type than the int that the
  // game asks for.
  const SpoiledRow cases[] = {
      {"a row gone", [] { Prefs().DeleteKey("second"); }, nullptr},
      {"a row that is no text of a property", [] { Prefs().SetString("second", "{garbage"); },
       "{garbage"},
      {"a row of another type",
       [] {
         std::string text = Prefs().GetString("second");
         // If the stored text no longer contained "Int32", find would give npos and replace would
         // throw, so a change of the type's name cannot pass unnoticed.
         text.replace(text.find("Int32"), 5, "String");
         Prefs().SetString("second", text);
       },
       nullptr},
  };
  for (const SpoiledRow& test : cases) {
    SCOPED_TRACE(test.name);
    Start();
    for (const char* key : {"first", "second", "third"}) {
      Set(key, 5, "Internal");
    }
    Service().SaveImmediately("Internal");
    test.spoil();
    EXPECT_TRUE(Prefs().Save());

    Start();
    EXPECT_TRUE(Service().IsDataFormatCorrect("Internal"));
    EXPECT_EQ(Value("first"), 5);
    EXPECT_EQ(Value("third"), 5);
    // Only rules out the old value, as the spoiled property may just as well have none.
    EXPECT_NE(Value("second"), 5);
    if (test.dumped != nullptr) {
      EXPECT_THAT(*ReadFile(Service().DataDumpPath("Internal")), HasSubstr(test.dumped));
    }
    Set("second", 6, "Internal");
    Service().SaveImmediately("Internal");
    Start();
    EXPECT_EQ(Value("first"), 5);
    EXPECT_EQ(Value("second"), 6);
  }
}

// If the failed lookup left an empty entry behind, SaveAll would write it, and the next start
// would meet a record it cannot read.
TEST_F(StorageTest, ReadingAMissingKeyLeavesNothingToBeSaved) {
  StorePerProperty(Local(), SerializationFormat::Json);
  Start();
  const auto provider = Service().GetDataProvider("Local");
  provider->Load("missing");
  provider->SaveAll(nullptr);
  Start();
  EXPECT_TRUE(Service().IsContainerInitialized("Local"));
}

// The first save lies in chunks without a profile prefix. On the next start the search goes back
// from the newest storage, passes over the definition that names no formatter, and finds 9 in the
// oldest. The value is then stored for profile "p" as "p#gold", while the old chunk stays where it
// was.
TEST_F(StorageTest, DataMigratesFromTheNewestEarlierStorageThatHasAny) {
  Storage(Local()).enableProfileSupport = false;
  node.profiles = {{"Player", "p"}};
  Start();
  Set("gold", 9);
  Service().SaveAll();
  Service().SwitchProfile("Player");

  DataContainerDefinition unusable = Storage(Local());
  unusable.formatterTypeName = "";
  Local().dataContainerDefinitionHistory.push_back(unusable);
  Local().dataContainerDefinitionHistory.push_back(DataContainerDefinition::Default());
  StorePerProperty(Local(), SerializationFormat::Json);
  Start();
  EXPECT_EQ(Value("gold"), 9);
  EXPECT_TRUE(Prefs().HasKey("p#gold"));
  EXPECT_TRUE(Prefs().HasKey("chunk_0_0"));
}

// The container is reported as unavailable, yet its values must still outlive a restart.
TEST_F(StorageTest, AStorageThatCannotBeMadeFallsBackOnTheDevice) {
  Storage(Local()).formatterTypeName = "Nowhere.Formatter";
  Start();
  EXPECT_FALSE(Service().IsContainerAvailable("Local"));
  Set("gold", 3);
  Service().SaveAll();
  Start();
  EXPECT_EQ(Value("gold"), 3);
}

// Appends its digit to the number, so the result shows which converters ran and in what order: 9
// through Append2 and Append3 becomes 92 and then 923.
template <int Digit>
struct AppendDigit : ISmartPropertyConverter {
  static void Describe(TypeBuilder<AppendDigit>& type) {
    // The name under which the property definitions below refer to the converter.
    type.Name("Append" + std::to_string(Digit)).template Bases<ISmartPropertyConverter>();
  }

  std::shared_ptr<ISmartProperty> ConvertSmartProperty(
      std::shared_ptr<ISmartProperty> property) override {
    return std::make_shared<SmartProperty<int>>(*Unbox<int>(property->UntypedValue()) * 10 + Digit);
  }
};

// A new value counts as converted by the converters listed when it is created, so Append1 does not
// touch the 9. An unknown name in the list holds back Append2 as well, and does not mark it as
// done: once the list is complete, 2 and 3 both run and give 923. The last call repeats the list
// and must not give 92323.
TEST_F(StorageTest, AStoredValueGoesThroughEachNewerConverterOnce) {
  ReflectionUtility::Register<AppendDigit<1>, AppendDigit<2>, AppendDigit<3>>();
  const auto valueWith = [&](std::vector<std::string> converters) {
    Local().propertiesDefinitions = {{"gold", std::move(converters)}};
    Start();
    const int value = Service().GetProperty<int>("gold", 9)->Value();
    Service().SaveAll();
    return value;
  };
  EXPECT_EQ(valueWith({"Append1"}), 9);
  EXPECT_EQ(valueWith({"Append1", "Append2", "Unknown"}), 9);
  EXPECT_EQ(valueWith({"Append1", "Append2", "Append3"}), 923);
  EXPECT_EQ(valueWith({"Append1", "Append2", "Append3"}), 923);
}

// The old name already works at the start through the list of former names, without any upgrade.
// UpgradeVersion rewrites it only in a node with an older version, which is why the first call
// answers false and the version is then set back to 0.
TEST_F(StorageTest, AnOldNodeGetsItsProvidersCurrentNames) {
  node.formerTypeNameDefinitions = {{DevicePrefsDataProvider::kTypeName, "Old.Provider"}};
  Storage(Local()).providerTypeName = "Old.Provider";
  Start();
  EXPECT_TRUE(Service().IsContainerAvailable("Local"));
  EXPECT_FALSE(node.UpgradeVersion());
  node.version = 0;
  EXPECT_TRUE(node.UpgradeVersion());
  EXPECT_EQ(Storage(Local()).providerTypeName, DevicePrefsDataProvider::kTypeName);
}

}  // namespace
}  // namespace gb::Vorlen::Data
