#pragma once

#include "framework/config/config_node.h"
#include "framework/core/core_service.h"
#include "framework/logging/logger.h"

namespace gb::Vorlen {

class Config;

/// The filter of one kind of build.
struct BuildFilterSettings {
  std::string outputType = EngineOutput::kTypeName;
  Severity typeFilter = kEverySeverity;
  bool autogenerateCategories = true;

  static void Describe(TypeBuilder<BuildFilterSettings>& type);
};

struct CategoryGroup {
  std::string name;
  std::vector<CategoryConfig> categories;

  static void Describe(TypeBuilder<CategoryGroup>& type);
};

/// The log's filter in the configuration. The running system uses the release settings.
class LoggerConfiguratorConfigNode final : public JsonConfigNode, public ILoggerOutputConfig {
 public:
  BuildFilterSettings releaseBuildFilterSettings{.typeFilter = Severity::Warning | Severity::Error};
  BuildFilterSettings devBuildFilterSettings;
  BuildFilterSettings editorFilterSettings;
  CategoryGroup predefinedCategories{.name = "Predefined Categories"};
  std::vector<CategoryConfig> customCategories;
  std::vector<CategoryGroup> groupedCategories;

  const BuildFilterSettings& CurrentBuildFilterSettings() const {
    return releaseBuildFilterSettings;
  }

  std::vector<CategoryConfig> Categories() const override;
  Severity TypeFilter() const override { return CurrentBuildFilterSettings().typeFilter; }
  const Type* OutputProviderType() const override;
  bool DisableBuiltInOutput() const override { return true; }

  static void Describe(TypeBuilder<LoggerConfiguratorConfigNode>& type);
};

/// Keeps the logger configured from its node, patches included.
class LoggerConfiguratorOutputLoader {
 public:
  /// A configuration without the node leaves the built-in output, which shows everything.
  static void Load(Config& config);
  static void Unload();
  /// Null before the first load.
  static const LoggerConfiguratorConfigNode* LoggerOutputConfig();
};

class ILoggerConfiguratorService : public virtual ICoreService {
 public:
  virtual const LoggerConfiguratorConfigNode* LoggerOutputConfig() const = 0;

  static void Describe(TypeBuilder<ILoggerConfiguratorService>& type);
};

/// Stands for the logger in the start-up order; the logger itself is ready before any service.
class LoggerConfiguratorService final : public AsyncCoreService, public ILoggerConfiguratorService {
 public:
  const LoggerConfiguratorConfigNode* LoggerOutputConfig() const override {
    return LoggerConfiguratorOutputLoader::LoggerOutputConfig();
  }

  static void Describe(TypeBuilder<LoggerConfiguratorService>& type);

 private:
  void Initialize(std::function<void(bool)> callback) override { callback(true); }
  void Deinitialize(Action callback) override { callback(); }
};

}  // namespace gb::Vorlen
