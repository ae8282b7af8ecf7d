#pragma once

#include <string>
#include <vector>

namespace gb::baker {

/// One "name = text" line. A preceding "[Category]" line is part of the key: "Category/name".
struct Term {
  std::string key;
  std::string text;
  int line = 0;
};

struct Language {
  std::string code;
  std::string name;
  std::string file;
  std::vector<Term> terms;
};

/// Throws "<file>:<line>: <reason>" at a malformed line or a repeated key.
std::vector<Term> ParseTerms(const std::string& file, const std::string& source);

/// Throws unless every language has exactly the first one's terms, each with the same {PARAMETERS}.
void CheckComplete(const std::vector<Language>& languages);

/// The tab-separated table that the game loads: a row of names, a row of codes, a row per term.
std::string WriteTable(const std::vector<Language>& languages);

/// The C++ header with `ScriptTerms` and `ScriptLocalization`: one member per term in each.
std::string WriteAccessors(const std::vector<Term>& terms);

}  // namespace gb::baker
