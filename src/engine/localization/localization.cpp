/*
 * Parses a tab-separated table into one list of languages and, for each key, one list of texts in
 * the same order, so that a single column number, current_, selects both. LoadTable fills the
 * members only after its checks on the rows have passed. SetLanguage and Restore both end in
 * Switch, which advances the revision and raises Changed when the column differs.
 */
#include "engine/localization/localization.h"

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/scene/world.h"

namespace gb {

Localization& Localization::Current() {
  return World::Current().Get<Localization>();
}

Localization::Localization() {
  const std::string path = AssetPath("localization/terms.tsv");
  const auto table = ReadFile(path);
  // After a failure the object stays usable: the built-in English remains the one language, and
  // with no terms each lookup gives an empty text.
  if (!table) {
    LogError("{}", table.GetError().message);
  } else if (const auto loaded = LoadTable(*table); !loaded) {
    LogError("{} is damaged: {}", path, loaded.GetError().message);
  }
}

Result<> Localization::LoadTable(std::string_view table) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(table, '\n')) {
    if (line.empty()) {
      continue;
    }
    // The written \n becomes a real line break only after the table was split into lines,
    // otherwise a break inside a cell would cut its row in two.
    rows.push_back(Split(ReplaceAll(line, "\\n", "\n"), '\t'));
    if (rows.back().size() != rows.front().size()) {
      return Error{fmt::format("the row \"{}\" has the wrong number of cells", rows.back()[0])};
    }
  }
  if (rows.size() < 2 || rows[0].size() < 2) {
    return Error{"it names no language"};
  }

  languages_.clear();
  for (size_t column = 1; column < rows[0].size(); ++column) {
    languages_.push_back({rows[0][column], rows[1][column]});
  }
  terms_.clear();
  for (auto row = rows.begin() + 2; row != rows.end(); ++row) {
    // Dropping the key cell aligns the texts with languages_: table column 1 becomes index 0 in
    // both. If a key occurs twice, the later row wins.
    terms_[row->front()].assign(row->begin() + 1, row->end());
  }
  current_ = 0;
  ++revision_;
  return {};
}

const Language* Localization::FindLanguage(std::string_view nameOrCode) const {
  // "de-AT" gives "de" and "pt_BR.UTF-8" gives "pt"; without a separator the whole text is the
  // code.
  const std::string_view code = nameOrCode.substr(0, nameOrCode.find_first_of("-_."));
  for (const Language& language : languages_) {
    if (EqualsIgnoreCase(language.name, nameOrCode) || EqualsIgnoreCase(language.code, code)) {
      return &language;
    }
  }
  return nullptr;
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
  const Language* language = FindLanguage(nameOrCode);
  if (!language) {
    return false;
  }
  // Raised even if this language is already in use, when Switch does nothing. Handlers still see
  // the old CurrentLanguage().
  Chosen.Raise(*language);
  Switch(*language);
  return true;
}

void Localization::Restore(std::string_view remembered, std::string_view deviceLocale) {
  const Language* language = FindLanguage(remembered);
  language = language ? language : FindLanguage(deviceLocale);
  Switch(language ? *language : languages_.front());
}

const std::string& Localization::Translate(std::string_view key) const {
  return Lookup(key, current_);
}

const std::string& Localization::Translate(std::string_view key, std::string_view language) const {
  const Language* named = FindLanguage(language);
  return Lookup(key, named ? named - languages_.data() : current_);
}

void Localization::Switch(const Language& language) {
  // The column comes from the address, so the argument must be an element of languages_, never a
  // copy.
  const size_t column = &language - languages_.data();
  if (column == current_) {
    return;
  }
  current_ = column;
  ++revision_;
  Changed.Raise();
}

const std::string& Localization::Lookup(std::string_view key, size_t column) const {
  static const std::string none;
  const auto term = terms_.find(key);
  if (term == terms_.end()) {
    return none;
  }
  return term->second[column].empty() ? term->second.front() : term->second[column];
}

}  // namespace gb
