/*
 * Writes and reads a flat archive: a signature, the bundle's name, a count, then the name and
 * contents of each file. Load also enters the bundle in a registry of weak references, so
 * FindLoaded finds it only while somebody still holds it.
 */
#include "framework/assets/asset_bundle.h"

#include <map>

#include "base/bytes.h"

namespace gb::Vorlen::Assets {
namespace {

constexpr std::string_view kSignature = "bundle 1";

auto& LoadedBundles() {
  // The transparent comparison lets a string_view be looked up without making a string.
  static std::map<std::string, std::weak_ptr<AssetBundle>, std::less<>> bundles;
  return bundles;
}

}  // namespace

std::string AssetBundle::Pack(std::string_view name, const Files& files) {
  ByteWriter writer;
  writer.WriteString(kSignature);
  writer.WriteString(name);
  writer.Write(static_cast<std::uint32_t>(files.size()));
  for (const auto& [fileName, bytes] : files) {
    writer.WriteString(fileName);
    writer.WriteString(bytes);
  }
  return writer.Bytes();
}

std::shared_ptr<AssetBundle> AssetBundle::Load(std::string_view bytes) {
  ByteReader reader(bytes);
  if (reader.ReadString() != kSignature) {
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = reader.ReadString();
  // The count comes from the bytes, so a failed read ends the loop too, however many files were
  // announced.
  for (auto left = reader.Read<std::uint32_t>(); left > 0 && !reader.HasFailed(); --left) {
    // Read in a statement of its own because the order in which arguments are evaluated is
    // unspecified, and the name precedes the contents.
    std::string fileName = reader.ReadString();
    bundle->files_.Set(std::move(fileName), reader.ReadString());
  }
  if (reader.HasFailed() || FindLoaded(bundle->name_)) {
    return nullptr;
  }
  // Replaces the expired reference that an earlier bundle of this name may have left.
  LoadedBundles()[bundle->name_] = bundle;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
  const auto found = LoadedBundles().find(name);
  return found == LoadedBundles().end() ? nullptr : found->second.lock();
}

}  // namespace gb::Vorlen::Assets
