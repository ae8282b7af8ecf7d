#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/core_service.h"

namespace gb::Vorlen {

class ILanguage {
 public:
  virtual ~ILanguage() = default;

  virtual const std::string& Name() const = 0;
  virtual std::string TranslatedName() const { return {}; }
  virtual bool RightToLeft() const { return false; }
  /// A culture's name, such as "de-AT".
  virtual std::optional<std::string> CultureInfo() const { return std::nullopt; }
};

class ILanguageChangeObserver {
 public:
  virtual ~ILanguageChangeObserver() = default;

  virtual void OnLanguageChanged(const ILanguage& language) = 0;
};

/// Translated texts for framework code. The application supplies the service, which has to be able
/// to translate; any other operation that it does not override throws `std::logic_error`.
class ILocalizationService : public virtual ICoreService {
 public:
  using Texts = std::vector<std::string>;
  using LanguagePtr = std::shared_ptr<const ILanguage>;

  static void Describe(TypeBuilder<ILocalizationService>& type) {
    type.Name("Vorlen.ILocalizationService").Bases<ICoreService>();
    type.ServiceTypeKey("servicesFacade/servicesConfig/localizationServiceType",
                        "Vorlen.Localization.LocalizationService");
    type.FailCoreInitializationOnServiceInitializationFail();
  }

  Event<const ILanguage&> LanguageChanged;

  virtual const ILanguage& ActiveLanguage() = 0;
  /// Empty for an unknown key. Without a language's name, in the current language.
  virtual std::string GetString(std::string_view key, std::string_view language = {}) const = 0;
  /// Puts the values in the places of "{0}", "{1}" and so on.
  virtual std::string GetStringFormat(std::string_view key, const Texts& values) const = 0;

  /// These give nothing instead of the empty text.
  std::optional<std::string> TryGetString(std::string_view key,
                                          std::string_view language = {}) const {
    return UnlessEmpty(GetString(key, language));
  }
  std::optional<std::string> TryGetStringFormat(std::string_view key, const Texts& values) const {
    return UnlessEmpty(GetStringFormat(key, values));
  }

  virtual LanguagePtr GetLanguage(std::string_view /*name*/) const { NotImplemented(); }
  virtual void SetActiveLanguage(std::string_view /*nameOrCode*/) { NotImplemented(); }
  virtual Texts GetAllLanguageNames() const { NotImplemented(); }
  virtual std::vector<LanguagePtr> GetAllLanguages() const { NotImplemented(); }
  virtual Texts GetAllLocales(std::string_view /*language*/ = {}) const { NotImplemented(); }
  virtual Texts GetAllStrings(const ILanguage* = nullptr) const { NotImplemented(); }
  virtual std::string ApplyBiDi(std::string_view /*text*/, const ILanguage* = nullptr) const {
    NotImplemented();
  }
  virtual bool ValidateFont(std::string_view /*font*/, std::string_view /*language*/ = {}) const {
    NotImplemented();
  }
  virtual bool FontSupportsLanguage(std::string_view /*font*/, const ILanguage&) const {
    NotImplemented();
  }
  virtual void RegisterILanguageChangeObserver(ILanguageChangeObserver&) { NotImplemented(); }
  virtual void UnregisterILanguageChangeObserver(ILanguageChangeObserver&) { NotImplemented(); }

 private:
  [[noreturn]] static void NotImplemented() {
    throw std::logic_error("The localization service does not implement this operation");
  }

  static std::optional<std::string> UnlessEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
  }
};

}  // namespace gb::Vorlen
