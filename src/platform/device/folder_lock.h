#pragma once

#include <memory>
#include <string>

#include "base/result.h"

namespace gb::platform {

/// Keeps every other game out of a folder until it is destroyed or its process ends, however it
/// ends.
class FolderLock {
 public:
  static Result<std::unique_ptr<FolderLock>> Acquire(const std::string& folder);

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// Whether the folder now at `folder` is the one locked, and not one made in its place.
  bool Holds(const std::string& folder) const;

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace gb::platform
