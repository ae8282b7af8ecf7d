#pragma once

#include <optional>
#include <string>

#include "framework/localization/localization_service.h"

namespace gb {

/// A language of which only the name is known.
class LanguageHelper final : public Vorlen::ILanguage {
 public:
  explicit LanguageHelper(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
};

/// Answers the framework's requests for texts from the game's terms. The screens do not use it:
/// they go to `Localization` themselves.
class DuskmarchLocalizationService final : public Vorlen::AsyncCoreService,
                                           public Vorlen::ILocalizationService {
 public:
  static void Describe(Vorlen::TypeBuilder<DuskmarchLocalizationService>& type);

  /// The language at the first call; it does not follow later changes.
  const Vorlen::ILanguage& ActiveLanguage() override;
  std::string GetString(std::string_view key, std::string_view language = {}) const override;
  std::string GetStringFormat(std::string_view key, const Texts& values) const override;

 private:
  void Initialize(std::function<void(bool)> callback) override { callback(true); }
  void Deinitialize(Action callback) override { callback(); }

  std::optional<LanguageHelper> currentlySetLanguage_;
};

}  // namespace gb
