#include "framework/logging/logger.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen {
namespace {

/// "void gb::Vorlen::Data::Store<T>::Save(int)" gives "Vorlen.Data.Store.Save". Outside the
/// framework's namespaces the class alone counts: "void gb::GameManager::Init()" gives
/// "GameManager".
std::string CallerName(std::string_view signature) {
  std::string name;
  int templateDepth = 0;
  for (const char character : signature) {
    if (character == '<' || character == '>') {
      templateDepth += character == '<' ? 1 : -1;
    } else if (templateDepth == 0 && character == '(') {
      break;
    } else if (templateDepth == 0 && character == ' ') {
      name.clear();
    } else if (templateDepth == 0) {
      name += character;
    }
  }
  name = ReplaceAll(ReplaceAll(name, "{anonymous}::", ""), "::", ".");
  if (name.starts_with("gb.")) {
    name.erase(0, name.find('.') + 1);
  }
  return std::ranges::count(name, '.') == 1 && !name.starts_with("Vorlen.")
             ? name.substr(0, name.find('.'))
             : name;
}

bool IsInCategory(std::string_view caller, std::string_view category) {
  return caller.starts_with(category) &&
         (caller.size() == category.size() || caller[category.size()] == '.');
}

}  // namespace

Logger::Logger()
    : builtIn_{.outputType = &TypeOf<EngineOutput>(), .output = std::make_shared<EngineOutput>()} {
  Publish({.outputs = {builtIn_}});
}

void Logger::AddConfig(const ILoggerOutputConfig& config) {
  State state = *Current();
  if (state.Find(&config)) {
    Log({Severity::Warning}, [] { return "You are trying to load already loaded config."; });
    return;
  }
  OutputConfiguration added{.config = &config,
                            .outputType = config.OutputProviderType(),
                            .typeFilter = config.TypeFilter(),
                            .disableBuiltInOutput = config.DisableBuiltInOutput(),
                            .sortedCategories = SortCategories(config)};
  const auto sharing =
      std::ranges::find(state.outputs, added.outputType, &OutputConfiguration::outputType);
  added.output = sharing != state.outputs.end()
                     ? sharing->output
                     : ReflectionUtility::CreateInstance<ILoggerOutput>(added.outputType);
  if (!added.output) {
    added.output = builtIn_.output;
  }
  if (added.disableBuiltInOutput) {
    std::erase_if(state.outputs, [](const auto& output) { return !output.config; });
  }
  state.outputs.push_back(std::move(added));
  Publish(std::move(state));
}

void Logger::RemoveConfig(const ILoggerOutputConfig& config) {
  State state = *Current();
  std::erase_if(state.outputs, [&](const auto& output) { return output.config == &config; });
  if (!state.FindReplacement() && !state.Find(nullptr)) {
    state.outputs.push_back(builtIn_);
  }
  Publish(std::move(state));
}

void Logger::SetAutogenerateCategories(bool enabled) {
  Publish({Current()->outputs, enabled});
}

bool Logger::CanDisplayLog(const MessageInfo& message) const {
  const auto state = Current();
  return state->Accepts(state->FindReplacement(), message);
}

bool Logger::CanDisplayLog(const ILoggerOutputConfig& config, const MessageInfo& message) const {
  const auto state = Current();
  return state->Accepts(state->Find(&config), message);
}

void Logger::Log(const MessageInfo& message, const std::function<std::string()>& makeText) const {
  const auto state = Current();
  for (const OutputConfiguration& active : state->outputs) {
    if (active.output->Shows(message.severity) && state->Accepts(&active, message)) {
      active.output->Log(makeText(), message.priority, message.severity);
    }
  }
}

std::shared_ptr<const Logger::State> Logger::Current() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

void Logger::Publish(State state) {
  const std::lock_guard lock(mutex_);
  state_ = std::make_shared<const State>(std::move(state));
}

std::vector<CategoryConfig> Logger::SortCategories(const ILoggerOutputConfig& config) const {
  std::vector<CategoryConfig> rules = config.Categories();
  std::ranges::stable_sort(rules, std::greater(), [](const CategoryConfig& rule) {
    return std::ranges::count(rule.category, '.');
  });

  std::set<std::string> seen;
  std::vector<std::string> duplicates;
  std::erase_if(rules, [&](const CategoryConfig& rule) {
    const bool repeated = !seen.insert(rule.category).second;
    if (repeated && std::ranges::count(duplicates, rule.category) == 0) {
      duplicates.push_back(rule.category);
    }
    return repeated;
  });
  if (!duplicates.empty()) {
    Log({Severity::Warning}, [&] {
      return "Output config '" + RefTo(config).type->fullName +
             "' contains duplicate categories:\n" + Join(duplicates, "\n") +
             "\nFirst found category will be used and duplicates will be removed. Remove "
             "duplicates from config to get rid of this warning.";
    });
  }
  return rules;
}

const Logger::OutputConfiguration* Logger::State::Find(const ILoggerOutputConfig* config) const {
  const auto found = std::ranges::find(outputs, config, &OutputConfiguration::config);
  return found == outputs.end() ? nullptr : &*found;
}

const Logger::OutputConfiguration* Logger::State::FindReplacement() const {
  const auto found = std::ranges::find(outputs, true, &OutputConfiguration::disableBuiltInOutput);
  return found == outputs.end() ? nullptr : &*found;
}

bool Logger::State::Accepts(const OutputConfiguration* output, const MessageInfo& message) const {
  if (!output) {
    return true;
  }
  if (!Admits(output->typeFilter, message.severity)) {
    return false;
  }
  if (output->sortedCategories.empty() || !autogenerateCategories || message.caller.empty()) {
    return true;
  }
  const std::string caller = CallerName(message.caller);
  for (const CategoryConfig& rule : output->sortedCategories) {
    if (IsInCategory(caller, rule.category)) {
      return Admits(rule.logTypeFilter, message.severity) &&
             message.priority >= rule.minimumPriority;
    }
  }
  return true;
}

}  // namespace gb::Vorlen
