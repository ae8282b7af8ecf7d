/*
 * Loads the packaged configuration, applies the stored remote patch to it, and accepts or refuses
 * new patches. The loaded Config is kept in a variable of this file and shared by reference until
 * ResetConfigCache. A stored patch consists of the patch, a counter-patch that restores the
 * packaged values, and two preference keys with the patch's id and the configuration's hash.
 * Patches replace each other: ApplyPatch first undoes the stored one through its counter-patch, so
 * effects do not pile up. RefuseStoredPatch has to run before DropStoredPatch, which clears the id
 * that it copies.
 */
#include "framework/config/config_tools.h"

#include <zlib.h>

#include <array>

#include "base/files.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"
#include "framework/utility/cryptography_utility.h"
#include "framework/utility/file_utility.h"
#include "platform/device/device.h"

namespace gb::Vorlen {
namespace {

using platform::Device;
using platform::Prefs;
using Utility::FileUtility;

constexpr auto kConfigTargetDirectory = Utility::TargetDirectory::PersistentDataPath;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::shared_ptr<Config> lastLoadedConfig;
bool isLastLoadedConfigPatched = false;
// Set by LoadConfigText when the text comes from the packaged resources; ResetConfigCache leaves
// it as it is.
bool isConfigFileUnchanged = false;
ConfigTools::Judge judge;

std::string PatchPath(const char* filename) {
  return FileUtility::GetGlobalPathToFile(filename, kConfigTargetDirectory);
}

std::string ReadPatchFile(const char* filename) {
  // A missing or unreadable file comes back as empty text, which ApplyPatch checks for.
  return ReadFile(PatchPath(filename)).ValueOr("");
}

std::string Gunzip(std::string compressed) {
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer in place of its own
  // format.
  constexpr int kGzipWindowBits = MAX_WBITS + 16;
  z_stream stream{};
  stream.next_in = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());

  std::string text;
  int status = inflateInit2(&stream, kGzipWindowBits);
  // Each round adds what was written to the chunk, the last round included: a text of 10000 bytes
  // arrives as 4096, 4096 and 1808. Input that ends too early makes inflate return an error
  // status, which ends the loop and leads to the exception below.
  while (status == Z_OK) {
    std::array<char, 4096> chunk;
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    text.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    throw std::runtime_error("The compressed configuration is not a whole gzip stream.");
  }
  return text;
}

NullableString TryLoadConfigTextFromFile() {
  NullableString text = Device::Current().LoadResource("Core/config");
  if (!text || text->empty()) {
    return std::nullopt;
  }
  Log::Info("Loaded local config.");
  return text;
}

NullableString TryLoadCompressedConfigTextFromFile() {
  const NullableString bytes = Device::Current().LoadResource("Core/compressed_config");
  if (!bytes || bytes->empty()) {
    Log::Warning(bytes ? "Local config is empty" : "Local config not found");
    return std::nullopt;
  }
  std::string text = Gunzip(*bytes);
  Log::Info("Loaded local config from compressed file.");
  return text;
}

bool HasStoredPatch() {
  return FileExists(PatchPath(ConfigTools::kLastPatchFilename));
}

bool IsStoredPatchForThisConfig() {
  // The hash changes with the packaged configuration, so a patch stored under an earlier one no
  // longer matches and is dropped at the next load.
  return Prefs().GetString(ConfigTools::kPatchedConfigHashKey) == ConfigTools::GetConfigHash();
}

void StorePatch(std::string_view patchText, const PropertyTree& counterPatch) {
  Result<> written = WriteFile(PatchPath(ConfigTools::kLastCounterPatchFilename),
                               Json::GetJsonFromPropertyTree(counterPatch));
  if (written) {
    written = WriteFile(PatchPath(ConfigTools::kLastPatchFilename), patchText);
  }
  if (!written) {
    // One file without its partner would undo the wrong entries later.
    Log::ErrorFormat("Unable to store patch. {0}", written.GetError().message);
    ConfigTools::DropStoredPatch();
    return;
  }
  // The id lets ApplyPatch recognise the same text when it arrives again, and the hash ties the
  // patch to this configuration.
  Prefs().SetString(ConfigTools::kLastPatchIdKey, CryptographyUtility::MD5(patchText));
  Prefs().SetString(ConfigTools::kPatchedConfigHashKey, ConfigTools::GetConfigHash());
  static_cast<void>(Prefs().Save());
}

/// Null, with the reason logged, for text that is not a patch.
std::shared_ptr<PropertyTree> ParsePatch(std::string_view text) {
  try {
    return Json::GetPropertyTreeFromJson(text);
  } catch (const std::exception& error) {
    Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}",
                     error.what());
    return nullptr;
  }
}

void ApplyStoredPatch(Config& config) {
  if (!HasStoredPatch()) {
    return;
  }
  const auto patch = IsStoredPatchForThisConfig()
                         ? ParsePatch(ReadPatchFile(ConfigTools::kLastPatchFilename))
                         : nullptr;
  if (patch) {
    config.Update(*patch);
  } else {
    ConfigTools::DropStoredPatch();
  }
}

const PropertyTree* ChildOf(const PropertyTree* tree, const std::string& key) {
  // A missing tree gives a missing child, so ThreeWayMerge can go on down when just one of its two
  // trees has the branch.
  const auto* child = tree ? tree->PropertyTrees().Find(key) : nullptr;
  return child ? child->get() : nullptr;
}

std::shared_ptr<PropertyTree::Property> PropertyOf(const PropertyTree* tree,
                                                   const std::string& key) {
  return tree ? tree->GetProperty(key) : nullptr;
}

// Stands in a counter-patch for an entry that the patch adds and that had no value before.
std::shared_ptr<PropertyTree::Property> NullProperty() {
  return std::make_shared<JsonProperty>("null", JsonObjectType::Null);
}

}  // namespace

Config& ConfigTools::LoadConfig() {
  // The text is read and parsed once; later calls return the same object, including the patches
  // applied to it since.
  if (!lastLoadedConfig) {
    lastLoadedConfig = LoadConfig(LoadConfigText());
    // A stored patch that could not be applied has been dropped by now.
    isLastLoadedConfigPatched = HasStoredPatch();
  }
  return *lastLoadedConfig;
}

std::shared_ptr<Config> ConfigTools::LoadConfig(const NullableString& configText) {
  if (!configText) {
    return std::make_shared<Config>();
  }
  try {
    // The packaged text has to be well-formed. Unlike a bad patch, which is logged and dropped, a
    // format error here goes on to the caller.
    auto config =
        std::make_shared<Config>(*Json::GetPropertyTreeFromJson(*configText, Json::kOwnFiles));
    ApplyStoredPatch(*config);
    return config;
  } catch (const InvalidJsonFormatException&) {
    Log::Error("Corrupted config file. Check config.json.");
    throw;
  }
}

// Builds a new Config at each call, without the stored patch and without touching the shared one,
// so ApplyPatch can try a patch on it.
std::shared_ptr<Config> ConfigTools::LoadPackagedConfig() {
  const NullableString text = LoadConfigText();
  return text ? std::make_shared<Config>(*Json::GetPropertyTreeFromJson(*text, Json::kOwnFiles))
              : std::make_shared<Config>();
}

void ConfigTools::ResetConfigCache() {
  // Destroys the shared Config, so references that LoadConfig gave out earlier must not be used
  // after this.
  lastLoadedConfig.reset();
  isLastLoadedConfigPatched = false;
}

NullableString ConfigTools::LoadConfigText(bool checkStreamingAssets) {
  if (checkStreamingAssets) {
    const std::string path = Device::Current().Paths().StreamingAssets() + "/Core/config.json";
    if (const Result<std::string> text = ReadFile(path)) {
      return *text;
    }
  }
  NullableString text = TryLoadConfigTextFromFile();
  if (!text) {
    text = TryLoadCompressedConfigTextFromFile();
  }
  if (text) {
    // The mark goes before the hash is taken, so a text with it and one without it compare alike.
    text->erase(0, text->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    isConfigFileUnchanged = CryptographyUtility::MD5(*text) == GetConfigHash();
  }
  return text;
}

bool ConfigTools::IsConfigFileUnchanged() {
  return isConfigFileUnchanged;
}

void ConfigTools::ApplyPatch(std::string_view patchText, bool permanent) {
  Config& config = LoadConfig();
  const std::string patchId = CryptographyUtility::MD5(patchText);
  // The stored file is checked as well as the id, so an id left behind without its file does not
  // block the patch.
  if (HasStoredPatch() && Prefs().GetString(kLastPatchIdKey) == patchId) {
    Log::Info("New patch is identical to currently applied one");
    return;
  }
  if (Prefs().GetString(kRefusedPatchIdKey) == patchId) {
    Log::Warning("New patch is one that has been refused. It is not applied.");
    return;
  }
  const auto patch = ParsePatch(patchText);
  if (!patch) {
    return;
  }
  // Patches replace each other, so what this one would put in force is the packaged configuration
  // with it alone.
  const auto patched = LoadPackagedConfig();
  patched->Update(*patch);
  if (const Result<> judged = Assess(*patched); !judged) {
    Log::WarningFormat("New patch is refused, and the configuration in force is kept: {0}.",
                       judged.GetError().message);
    // One id is remembered, so a later refusal replaces this one.
    Prefs().SetString(kRefusedPatchIdKey, patchId);
    static_cast<void>(Prefs().Save());
    return;
  }

  std::shared_ptr<PropertyTree> oldCounterPatch;
  if (HasStoredPatch() && IsStoredPatchForThisConfig()) {
    const std::string text = ReadPatchFile(kLastCounterPatchFilename);
    oldCounterPatch = text.empty() ? nullptr : ParsePatch(text);
    // Without the counter-patch the old patch's values could not be undone, and the new
    // counter-patch would record them as the packaged ones. The call ends with nothing stored or
    // applied.
    if (!oldCounterPatch) {
      Log::Error(
          "Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
      return;
    }
  }
  if (permanent) {
    // This must come before both updates below, because it needs the old counter-patch and the
    // configuration as they were. If the packaged value is 5 and the old patch made it 7, the old
    // counter-patch still says 5 and wins over the 7 in the configuration.
    StorePatch(patchText, *ThreeWayMerge(*patch, oldCounterPatch.get(), &config));
  }
  if (oldCounterPatch) {
    // Laying the new patch over the old counter-patch lets one update undo and apply together:
    // with {a: 1} to restore and {b: 3} new, the configuration gets {a: 1, b: 3}. Where both name
    // an entry, the new patch prevails.
    oldCounterPatch->Update(*patch);
  }
  config.Update(oldCounterPatch ? *oldCounterPatch : *patch);
  isLastLoadedConfigPatched = true;
}

void ConfigTools::DropStoredPatch() {
  // The refused id is left in place, so a patch dropped after a refusal is turned away when it
  // arrives again.
  Prefs().SetString(kPatchedConfigHashKey, "");
  Prefs().SetString(kLastPatchIdKey, "");
  FileUtility::DeleteFile(kLastPatchFilename, kConfigTargetDirectory);
  FileUtility::DeleteFile(kLastCounterPatchFilename, kConfigTargetDirectory);
}

void ConfigTools::SetJudge(Judge newJudge) {
  judge = std::move(newJudge);
}

Result<> ConfigTools::Assess(Config& config) {
  return judge ? judge(config) : Result<>();
}

bool ConfigTools::IsConfigPatched() {
  return isLastLoadedConfigPatched;
}

void ConfigTools::RefuseStoredPatch() {
  if (HasStoredPatch()) {
    // The id has to be copied while the patch is still stored, since dropping it empties the key
    // read here.
    Prefs().SetString(kRefusedPatchIdKey, Prefs().GetString(kLastPatchIdKey));
    static_cast<void>(Prefs().Save());
  }
}

Config& ConfigTools::ReloadConfigWithoutPatch() {
  // The patch goes first; otherwise the load at the end would apply it again.
  DropStoredPatch();
  ResetConfigCache();
  return LoadConfig();
}

// The result has the entries of the source with values from the first tree, or else from the
// second. A source {a: 9, b: 1} with {a: 5} and {a: 7} gives {a: 5, b: null}.
std::shared_ptr<PropertyTree> ConfigTools::ThreeWayMerge(const PropertyTree& source,
                                                         const PropertyTree* firstCheck,
                                                         const PropertyTree* secondCheck) {
  auto merged = std::make_shared<PropertyTree>();
  for (const auto& [key, child] : source.PropertyTrees()) {
    const PropertyTree* first = ChildOf(firstCheck, key);
    const PropertyTree* second = ChildOf(secondCheck, key);
    if (first || second) {
      merged->AddPropertyTree(key, ThreeWayMerge(*child, first, second));
    } else {
      // A branch that neither tree has becomes a single null, not a branch of nulls, so that it
      // stands for the whole addition.
      merged->AddProperty(key, NullProperty());
    }
  }
  for (const auto& [key, unused] : source.Properties()) {
    auto property = PropertyOf(firstCheck, key);
    if (!property) {
      property = PropertyOf(secondCheck, key);
    }
    merged->AddProperty(key, property ? property : NullProperty());
  }
  return merged;
}

}  // namespace gb::Vorlen
