#pragma once

#include <string>

#include "framework/logging/log.h"

namespace gb::Vorlen {

/// The advertising SDK's parameter lists, as the configuration tool reads them.
class ITrsdkConfigurationImporter {
 public:
  virtual ~ITrsdkConfigurationImporter() = default;

  /// Empty for a key that the list lacks.
  virtual std::string AndroidValue(const std::string& key) const = 0;
  virtual std::string IosValue(const std::string& key) const = 0;
};

/// A node that the configuration tool can fill from those lists.
class ITrsdkConfigurationImportingConfigNode {
 public:
  virtual ~ITrsdkConfigurationImportingConfigNode() = default;

  virtual bool ImportConfigurationFromTrsdk(const ITrsdkConfigurationImporter& importer) = 0;

 protected:
  /// Sets the target if either list has a value. Fails, and says so, if the two disagree.
  static bool Import(const ITrsdkConfigurationImporter& importer, const char* nodeName,
                     const std::string& key, std::string& target) {
    const std::string android = importer.AndroidValue(key);
    const std::string ios = importer.IosValue(key);
    if (!android.empty() && !ios.empty() && android != ios) {
      Log::ErrorFormat(
          "{0} error importing configuration from plist. Value of '{1}' in "
          "AndroidParameters '{2}' is not equal to value in iOS plist '{3}'. Make sure "
          "they are the same and import again.",
          nodeName, key, android, ios);
      return false;
    }
    if (const std::string& value = android.empty() ? ios : android; !value.empty()) {
      target = value;
    }
    return true;
  }
};

}  // namespace gb::Vorlen
