/*
 * Parses the translation files, checks them against each other and generates the game's table and
 * a C++ header. The first language is the reference: its terms set the rows of the table and their
 * order, and the other languages are matched to it by key. The table writer uses its lookups
 * without a null test, so the completeness check has to pass first.
 */
#include "term_table.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace gb::baker {
namespace {

constexpr std::string_view kSeparator = " = ";

[[noreturn]] void Fail(const std::string& file, int line, const std::string& reason) {
  throw std::runtime_error(file + ":" + std::to_string(line) + ": " + reason);
}

// Null if the key is absent. The result points into the vector, so it must not be kept across a
// change to it.
const Term* Find(const std::vector<Term>& terms, const std::string& key) {
  const auto found = std::ranges::find(terms, key, &Term::key);
  return found == terms.end() ? nullptr : &*found;
}

// "{COUNT} of {MAX}" yields "{COUNT" and "{MAX". Being a set, it lets a translation reorder or
// repeat its parameters.
std::set<std::string> Parameters(const std::string& text) {
  std::set<std::string> names;
  for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    names.insert(text.substr(at, text.find('}', at) - at));
  }
  return names;
}

void CheckAgainst(const Language& reference, const Language& language) {
  for (const Term& term : language.terms) {
    const Term* original = Find(reference.terms, term.key);
    if (original == nullptr) {
      Fail(language.file, term.line, '"' + term.key + "\" is not a term of " + reference.name);
    }
    if (Parameters(term.text) != Parameters(original->text)) {
      Fail(language.file, term.line, "the parameters differ from those in " + reference.name);
    }
  }
  // A missing term has no line in the translation, so the error points at the reference file.
  for (const Term& term : reference.terms) {
    if (Find(language.terms, term.key) == nullptr) {
      Fail(reference.file, term.line, '"' + term.key + "\" is missing in " + language.name);
    }
  }
}

// One declaration per term, inside a namespace for its category.
template <typename Declare>
void WriteMembers(std::ostream& out, const std::string& root, const std::vector<Term>& terms,
                  Declare declare) {
  for (const Term& term : terms) {
    const std::size_t slash = term.key.find('/');
    const std::string scope = slash == std::string::npos ? "" : "::" + term.key.substr(0, slash);
    // Without a slash, npos + 1 wraps to 0 and the whole key becomes the member. "Menu/Play now"
    // gives the scope Menu and the member Play_now, while the quoted key keeps its space.
    std::string member = term.key.substr(slash + 1);
    std::ranges::replace(member, ' ', '_');
    out << "namespace " << root << scope << " { " << declare(member, '"' + term.key + '"')
        << " }\n";
  }
}

}  // namespace

std::vector<Term> ParseTerms(const std::string& file, const std::string& source) {
  std::vector<Term> terms;
  std::istringstream lines(source);
  std::string category;
  std::string text;
  for (int line = 1; std::getline(lines, text); ++line) {
    if (text.empty() || text.starts_with('#')) {
      continue;
    }
    if (text.starts_with('[') && text.ends_with(']')) {
      // Holds until the next heading: after "[Menu]", the line "Play = Start" gets the key
      // "Menu/Play".
      category = text.substr(1, text.size() - 2) + '/';
      continue;
    }
    // Splits at the first separator, so the text may contain " = " itself. Tabs are refused
    // because they divide the table's columns.
    const std::size_t split = text.find(kSeparator);
    if (split == std::string::npos || split + kSeparator.size() == text.size() ||
        text.find('\t') != std::string::npos) {
      Fail(file, line, "expected \"name = text\", without tabs");
    }
    Term term{category + text.substr(0, split), text.substr(split + kSeparator.size()), line};
    if (Find(terms, term.key) != nullptr) {
      Fail(file, line, '"' + term.key + "\" is given twice");
    }
    terms.push_back(std::move(term));
  }
  return terms;
}

void CheckComplete(const std::vector<Language>& languages) {
  // The first language is compared with itself too, which passes. An empty list does nothing.
  for (const Language& language : languages) {
    CheckAgainst(languages.front(), language);
  }
}

std::string WriteTable(const std::vector<Language>& languages) {
  std::string table;
  const auto addRow = [&](const std::string& heading, auto cell) {
    table += heading;
    for (const Language& language : languages) {
      table += '\t' + cell(language);
    }
    table += '\n';
  };
  addRow("Key", [](const Language& language) { return language.name; });
  addRow("Code", [](const Language& language) { return language.code; });
  for (const Term& term : languages.front().terms) {
    // Looked up by key, so each file may order its terms freely.
    addRow(term.key,
           [&](const Language& language) { return Find(language.terms, term.key)->text; });
  }
  return table;
}

std::string WriteAccessors(const std::vector<Term>& terms) {
  std::ostringstream out;
  out << "// Generated from content/terms by bake-terms.\n#pragma once\n\n";
  WriteMembers(out, "gb::ScriptTerms", terms, [](const std::string& name, const std::string& key) {
    return "inline constexpr const char* " + name + " = " + key + ";";
  });
  // These functions call Text each time, whereas the constants above hold just the key. The output
  // includes nothing, so std::string and Text must be declared ahead of it.
  WriteMembers(out, "gb::ScriptLocalization", terms,
               [](const std::string& name, const std::string& key) {
                 return "inline std::string " + name + "() { return Text(" + key + "); }";
               });
  return out.str();
}

}  // namespace gb::baker
