#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace gb::Vorlen::Assets {

/// A named archive of files, held in memory. It is loaded for as long as somebody keeps it, and no
/// two of the same name can be loaded at once. Main thread only.
class AssetBundle {
 public:
  using Files = OrderedMap<std::string, std::string>;

  /// The bytes of a bundle's file.
  static std::string Pack(std::string_view name, const Files& files);
  /// Null if the bytes are no bundle, or one of its name is loaded already.
  static std::shared_ptr<AssetBundle> Load(std::string_view bytes);
  static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);

  const std::string& Name() const { return name_; }
  const Files& Contents() const { return files_; }

 private:
  std::string name_;
  Files files_;
};

}  // namespace gb::Vorlen::Assets
