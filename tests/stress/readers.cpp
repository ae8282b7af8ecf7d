/*
 * Feeds damaged samples to the game's parsers within this process. AllReaders pairs each parser
 * with sound samples, taken from shipped assets, from a save that the real game has just written,
 * or from literals; Fuzz then damages them round by round. A reader may take or refuse an input,
 * and both are fine: only an exception that escapes it, a crash or a hang fails the run.
 * FuzzReaders sets up the device, the world and the registered types first, as the readers rely on
 * them.
 */
#include "stress/readers.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "base/diagnostics.h"
#include "base/text.h"
#include "crosspromo/ploxa/ploxa_protocol.h"
#include "data/configuration/data_config_node.h"
#include "data/properties/property_data.h"
#include "data/register_types.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui.h"
#include "framework/config/config.h"
#include "framework/register_types.h"
#include "framework/serialization/binary_serializer.h"
#include "framework/serialization/json.h"
#include "framework/utility/cryptography_utility.h"
#include "fuzz/readers.h"
#include "harness/running_game.h"
#include "platform/database/database.h"
#include "standins/web_view/page_view.h"
#include "stress/mutator.h"
#include "support/temporary_device.h"

namespace gb::test {
namespace {

using namespace Vorlen;
using Samples = std::vector<std::string>;

// Real time allowed for one input; by default the signal that alarm raises ends the process.
constexpr unsigned kSecondsToAHang = 20;

struct Reader {
  const char* name;
  Samples samples;
  // Chooses the damage: JSON samples may be changed value by value with their syntax kept, others
  // only by bytes.
  bool samplesAreJson;
  /// Tells whether it took the input.
  bool (*read)(const std::string& input);
};

Samples FilesIn(std::string_view assetFolder, std::string_view extension) {
  // A set sorts the paths. Directory order is unspecified, and without sorting the same seed could
  // pick other files on another machine.
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath(assetFolder))) {
    if (entry.path().extension() == extension) {
      paths.insert(entry.path());
    }
  }
  Samples files;
  for (const std::string& path : paths) {
    files.push_back(*ReadFile(path));
  }
  return files;
}

/// The containers that the real game stores after a short play.
Samples RealSaves() {
  const TemporaryFolder data;
  PrepareLateGameSave(data.Path());
  RunningGame game(data.Path());
  game.AwaitGameScreen();
  game.Do("drag 0.5 0.33 0.5 0.69 0.5");
  game.Do("wait 12");
  // The game has to quit before its database is opened below, so that the saves are on disk and no
  // longer changing.
  game.Quit();

  Samples saves;
  platform::Database store(data / "prefs.db");
  for (auto rows = store.Prepare("SELECT value FROM prefs ORDER BY key"); rows.Step();) {
    const NullableString bytes = CryptographyUtility::FromBase64(rows.Text(0));
    // The table holds other preferences as well; values that are not Base64 or lack this type name
    // are no containers.
    if (bytes && Contains(*bytes, "SmartProperty")) {
      saves.push_back(*bytes);
    }
  }
  return saves;
}

Samples AsJson(Samples saves) {
  // Works on its own copy, as the caller still needs the binary form for another reader.
  for (std::string& save : saves) {
    save = Json::SerializeToString(BinarySerializer::Deserialize<Data::PropertyDataMap>(save));
  }
  return saves;
}

/// The two ways in which the JSON reader refuses: bad syntax or types, and a key given twice.
template <class Work>
bool SucceedsWithJson(Work work) {
  // Any other type of exception passes through to Fuzz and fails the run.
  try {
    work();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// Writes the value out again after reading, so that damage which the parser accepts also goes
// through the serializer.
template <class T>
bool ReadJson(const std::string& input) {
  return SucceedsWithJson(
      [&] { Json::SerializeToString(Json::DeserializeFromString<T>(input), true); });
}

bool ReadPlainJson(const std::string& input) {
  const auto object = platform::ParseJsonObject(input);
  // An input that is no object gets a second chance as an array, and is refused only when it is
  // neither.
  return object ? !platform::ToJsonObject(*object).empty()
                : platform::ParseJsonArray(input).has_value();
}

bool ReadPatch(const std::string& input) {
  // Read from disk once and kept for all rounds, while the Config is built anew each time, so no
  // patch meets the leftovers of an earlier one.
  static const std::string shipped = *ReadFile(AssetPath("resources/Core/config.json"));
  Config config(*Json::GetPropertyTreeFromJson(shipped));
  // Fetched before the update and held across it, so that the patch also has to change a node
  // already in use.
  const auto liveNode = config.GetConfigNode<Data::DataConfigNode>("data");
  return SucceedsWithJson([&] { config.Update(*Json::GetPropertyTreeFromJson(input)); });
}

bool ReadRichText(const std::string& input) {
  const StyledText text = ParseMarkup(input);
  const std::vector<ShapedGlyph> glyphs = ShapeText(text);
  // An empty box, one too small for the text and an ordinary one.
  for (const Vec2 box : {Vec2(0, 0), Vec2(1, 1), Vec2(600, 200)}) {
    for (const PlacedGlyph& glyph : LayOutText(glyphs, {}, box).glyphs) {
      // Valid indexes end one below the size: in a text of 5 characters, 4 is the last. Adding the
      // three numbers tests them together, since an infinity or NaN in any of them leaves the sum
      // not finite.
      if (glyph.character >= std::ssize(text) ||
          !std::isfinite(glyph.position.x + glyph.position.y + glyph.size)) {
        throw std::logic_error("a glyph has no character or no place");
      }
    }
  }
  // Markup is never refused, so only the exception above or one from the layout can fail this
  // reader.
  return true;
}

bool ReadPage(const std::string& input) {
  Node& root = World::Current().PersistentRoot().AddChild("page");
  const platform::SdkValues picture = {
      {"$asset_path_0$", "file://" + AssetPath("promo/comet-icon.png")}};
  const bool drawn =
      static_cast<bool>(standins::DrawPage(ui::AddBox(ui::AddCanvas(root, "canvas"), "page"), input,
                                           picture, {[](const std::string&) {}, [] {}}));
  // Steps the world once with the page in place, with no time passing, before the page is
  // destroyed; otherwise pages would pile up under the persistent root round after round.
  World::Current().Step(0);
  root.Destroy();
  return drawn;
}

std::vector<Reader> AllReaders() {
  const Samples saves = RealSaves();
  const Samples config = FilesIn("resources/Core", ".json");
  const Samples texts = {
      "Earn <color=#FFD700>+1,250</color> <sprite name=\"coin\"><br><size=150%>Größer!</size>",
      "اربح <sprite=\"fontSprites\" index=0> 250 (x2) <color=red>الآن</color>\nZażółć gęślą jaźń"};
  const Samples ploxaAnswers = {
      R"({"appId":"a","queueAdUnits":{"rewarded":[{"appId":"b","appName":"B","mediaType":"app",)"
      R"("clickUrl":"http://c","impressionUrl":null,"assets":{"videoUrl":"http://v"}}]}})"};
  return {
      {"JSON tree", config, true, ReadJson<PropertyTree>},
      {"JSON save", AsJson(saves), true, ReadJson<Data::PropertyDataMap>},
      {"JSON answer", ploxaAnswers, true, ReadJson<CrossPromo::Ploxa::QueueResponse>},
      {"plain JSON", config, true, ReadPlainJson},
      {"patch", config, true, ReadPatch},
      {"binary save", saves, false, [](const std::string& input) { return fuzz::ReadSave(input); }},
      {"rich text", texts, false, ReadRichText},
      {"ad page", FilesIn("promo", ".html"), false, ReadPage},
  };
}

void Fuzz(const Reader& reader, int rounds, std::uint64_t seed) {
  // The name goes out first, so that it also stands before the report of a crash or a hang.
  fmt::print("{}: ", reader.name);
  std::fflush(stdout);
  // A reader that refuses even sound samples would pass every round and prove nothing. This also
  // catches an empty list, for which Pick would divide by zero.
  if (std::ranges::none_of(reader.samples, reader.read)) {
    throw std::runtime_error("it takes none of its samples");
  }
  // Each reader starts from the same seed, so its inputs do not depend on which readers ran before
  // it.
  Mutator mutator(seed);
  int taken = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string& sample = mutator.Pick(reader.samples);
    const std::string input =
        reader.samplesAreJson ? mutator.DamageJson(sample) : mutator.DamageBytes(sample);
    // Each call replaces the alarm still pending, so every round gets the full time.
    alarm(kSecondsToAHang);
    try {
      taken += reader.read(input) ? 1 : 0;
    } catch (const std::exception& fault) {
      // The input is printed escaped, so that unprintable bytes survive in the report and can be
      // replayed.
      throw std::runtime_error(fmt::format("round {}: {}\n{:?}", round, fault.what(), input));
    }
  }
  // Cancels the last alarm, which would otherwise go off during later work.
  alarm(0);
  fmt::print("took {} and refused {}\n", taken, rounds - taken);
}

}  // namespace

void FuzzReaders(int rounds, std::uint64_t seed) {
  TemporaryDevice device;
  device->SetReachable(false);
  const World world;
  // Types must be registered before AllReaders runs, since it already deserializes the saves to
  // get their JSON form.
  RegisterCoreTypes();
  Data::RegisterTypes();
  // Drops log messages, which thousands of damaged inputs could otherwise pile up between the
  // results.
  SetLogSink([](LogLevel, std::string_view) {});
  for (const Reader& reader : AllReaders()) {
    Fuzz(reader, rounds, seed);
  }
}

}  // namespace gb::test
