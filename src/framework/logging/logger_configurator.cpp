#include "framework/logging/logger_configurator.h"

#include "framework/config/config.h"
#include "framework/logging/log.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen {
namespace {

constexpr const char* kServiceTypeName =
    "Vorlen.FilteredLoggerConfigurator.LoggerConfiguratorService";

std::shared_ptr<LoggerConfiguratorConfigNode> configNode;

void ApplyConfigNode() {
  Logger& logger = Log::GetLogger();
  logger.RemoveConfig(*configNode);
  logger.AddConfig(*configNode);
  logger.SetAutogenerateCategories(configNode->CurrentBuildFilterSettings().autogenerateCategories);
}

}  // namespace

void BuildFilterSettings::Describe(TypeBuilder<BuildFilterSettings>& type) {
  type.Field("outputType", &BuildFilterSettings::outputType);
  type.Field("typeFilter", &BuildFilterSettings::typeFilter);
  type.Field("autogenerateCategories", &BuildFilterSettings::autogenerateCategories);
}

void CategoryGroup::Describe(TypeBuilder<CategoryGroup>& type) {
  type.Field("name", &CategoryGroup::name).Field("categories", &CategoryGroup::categories);
}

std::vector<CategoryConfig> LoggerConfiguratorConfigNode::Categories() const {
  std::vector<CategoryConfig> rules = predefinedCategories.categories;
  rules.insert(rules.end(), customCategories.begin(), customCategories.end());
  for (const CategoryGroup& group : groupedCategories) {
    rules.insert(rules.end(), group.categories.begin(), group.categories.end());
  }
  return rules;
}

const Type* LoggerConfiguratorConfigNode::OutputProviderType() const {
  return ReflectionUtility::GetTypeIncludingFormerNames(CurrentBuildFilterSettings().outputType);
}

void LoggerConfiguratorConfigNode::Describe(TypeBuilder<LoggerConfiguratorConfigNode>& type) {
  using Node = LoggerConfiguratorConfigNode;
  type.Name("Vorlen.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode");
  type.Field("releaseBuildFilterSettings", &Node::releaseBuildFilterSettings);
  type.Field("devBuildFilterSettings", &Node::devBuildFilterSettings);
  type.Field("editorFilterSettings", &Node::editorFilterSettings);
  type.Field("predefinedCategories", &Node::predefinedCategories);
  type.Field("customCategories", &Node::customCategories);
  type.Field("groupedCategories", &Node::groupedCategories);
}

void LoggerConfiguratorOutputLoader::Load(Config& config) {
  Unload();
  if (!config.ContainsPropertyTreeKey(
          JsonConfigNode::GetConfigKey<LoggerConfiguratorConfigNode>())) {
    return;
  }
  configNode = config.GetConfigNode<LoggerConfiguratorConfigNode>();
  configNode->UpdatedExternally.Subscribe(Lifetime::Forever(), ApplyConfigNode);
  ApplyConfigNode();
}

void LoggerConfiguratorOutputLoader::Unload() {
  if (const auto node = std::exchange(configNode, nullptr)) {
    node->UpdatedExternally.Unsubscribe(Lifetime::Forever());
    Log::GetLogger().RemoveConfig(*node);
  }
}

const LoggerConfiguratorConfigNode* LoggerConfiguratorOutputLoader::LoggerOutputConfig() {
  return configNode.get();
}

void ILoggerConfiguratorService::Describe(TypeBuilder<ILoggerConfiguratorService>& type) {
  type.Name("Vorlen.ILoggerConfiguratorService").Bases<ICoreService>();
  type.ServiceTypeKey("servicesFacade/servicesConfig/loggerConfiguratorServiceType",
                      kServiceTypeName);
  type.FailCoreInitializationOnServiceInitializationFail();
}

void LoggerConfiguratorService::Describe(TypeBuilder<LoggerConfiguratorService>& type) {
  type.Name(kServiceTypeName).Bases<ILoggerConfiguratorService>().RequiredServices<>();
}

}  // namespace gb::Vorlen
