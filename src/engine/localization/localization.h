#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/result.h"
#include "engine/scene/system.h"

namespace gb {

struct Language {
  /// In English, such as "German".
  std::string name;
  /// Such as "de".
  std::string code;
};

/// The terms in every language, and the language in use. Texts stay in reading order: labels join
/// and turn right-to-left scripts when they draw them.
///
/// It starts with the table "localization/terms.tsv", in its first language. A table is UTF-8 with
/// tabs between its cells and \n for a line break. Its first row holds the languages' names and its
/// second their codes, each after a heading; every further row is a key and its texts.
class Localization : public System {
 public:
  static Localization& Current();
  Localization();

  /// Replaces the languages and terms. A table that is not whole changes nothing.
  Result<> LoadTable(std::string_view table);

  const std::vector<Language>& Languages() const { return languages_; }
  const Language& CurrentLanguage() const { return languages_[current_]; }
  /// By name or by code, also that of a locale such as "de-AT". Null if there is none.
  const Language* FindLanguage(std::string_view nameOrCode) const;

  /// The player's choice. False, and no change, for a language that is not there.
  bool SetLanguage(std::string_view nameOrCode);
  /// Starts in the remembered language, else the device's, else the first. It is not a choice.
  void Restore(std::string_view remembered, std::string_view deviceLocale);

  /// Empty for an unknown key. A text that a language lacks is taken from the first.
  const std::string& Translate(std::string_view key) const;
  const std::string& Translate(std::string_view key, std::string_view language) const;

  /// Changes whenever a translation may have.
  int Revision() const { return revision_; }

  Event<> Changed;
  /// The player chose a language: whoever has a store remembers its name for `Restore`.
  Event<const Language&> Chosen;

 private:
  void Switch(const Language& language);
  const std::string& Lookup(std::string_view key, size_t column) const;

  std::vector<Language> languages_{{"English", "en"}};
  std::map<std::string, std::vector<std::string>, std::less<>> terms_;
  size_t current_ = 0;
  int revision_ = 0;
};

}  // namespace gb
