/*
 * Passes the framework's text requests on to the current Localization, which is looked up at each
 * call, so texts follow a change of language. The active language, by contrast, is stored once.
 */
#include "game/localization/duskmarch_localization_service.h"

#include <fmt/args.h>

#include "data/data_service_interface.h"
#include "engine/localization/localization.h"
#include "framework/logging/logger_configurator.h"

namespace gb {

void DuskmarchLocalizationService::Describe(
    Vorlen::TypeBuilder<DuskmarchLocalizationService>& type) {
  type.Name("DuskmarchLocalizationService", "Game").Bases<Vorlen::ILocalizationService>();
  type.RequiredServices<>();
  type.InitializeAfterServices<Vorlen::ILoggerConfiguratorService, Vorlen::Data::IDataService>();
}

const Vorlen::ILanguage& DuskmarchLocalizationService::ActiveLanguage() {
  if (!currentlySetLanguage_) {
    // Filled once and never replaced, so references handed out earlier stay valid as long as the
    // service lives.
    currentlySetLanguage_.emplace(Localization::Current().CurrentLanguage().name);
  }
  return *currentlySetLanguage_;
}

std::string DuskmarchLocalizationService::GetString(std::string_view key,
                                                    std::string_view language) const {
  const Localization& terms = Localization::Current();
  // An empty language means the current one.
  return language.empty() ? terms.Translate(key) : terms.Translate(key, language);
}

std::string DuskmarchLocalizationService::GetStringFormat(std::string_view key,
                                                          const Texts& values) const {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& value : values) {
    arguments.push_back(value);
  }
  // The translated text is the format string, so a placeholder without a matching value makes fmt
  // throw.
  return fmt::vformat(GetString(key), arguments);
}

}  // namespace gb
