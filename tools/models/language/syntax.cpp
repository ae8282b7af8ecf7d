/*
 * Parses a source straight from its characters into nested statements. ParseBlock and
 * ParseStatement call each other for braces, and Add calls ParseFile for an `include`, splicing
 * that file's statements into the block where it stands. A parser serves one file and consumes its
 * text from the front, while all of them append to the same Source.
 */
#include "models/language/syntax.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace gb::baker {
namespace {

constexpr int kDeepestNesting = 24;
constexpr std::string_view kWordEnds = " \t\r\n;{}";

class Parser {
 public:
  Parser(Source& source, const FileReader& read, std::string path, std::string_view text)
      : source_(source), read_(read), line_{std::move(path)}, rest_(text) {}

  static std::vector<Statement> ParseFile(Source& source, const FileReader& read,
                                          const std::string& path, const SourceLine& askedAt,
                                          int depth) {
    const std::optional<std::string> text = read(path);
    if (!text) {
      throw SourceError(askedAt, "cannot read " + path);
    }
    // Recorded before parsing, so a file comes ahead of those it includes. The null character
    // marks where one file's text ends.
    source.text += *text + '\0';
    return Parser(source, read, path, *text).ParseBlock(nullptr, depth);
  }

 private:
  // A null `openedAt` stands for a whole file, which must end with the text and not with a brace.
  // Braces and includes share one depth count, so a file that includes itself also ends in an
  // error.
  std::vector<Statement> ParseBlock(const SourceLine* openedAt, int depth) {
    if (depth > kDeepestNesting) {
      throw SourceError(line_, "blocks or includes are nested too deeply");
    }
    std::vector<Statement> block;
    while (SkipBlanks(), !rest_.empty() && rest_.front() != '}') {
      if (Take('\n')) {
        ++line_.number;
      } else if (!Take(';')) {
        Add(block, ParseStatement(depth), depth);
      }
    }
    if (openedAt != nullptr && !Take('}')) {
      throw SourceError(*openedAt, "'{' is never closed");
    }
    if (openedAt == nullptr && !rest_.empty()) {
      throw SourceError(line_, "'}' closes nothing");
    }
    return block;
  }

  Statement ParseStatement(int depth) {
    Statement statement{.line = line_, .verb = TakeWord()};
    while (SkipBlanks(), !rest_.empty() && kWordEnds.find(rest_.front()) == kWordEnds.npos) {
      statement.words.push_back(TakeWord());
    }
    if (Take('{')) {
      statement.block = ParseBlock(&statement.line, depth + 1);
    }
    return statement;
  }

  void Add(std::vector<Statement>& block, Statement statement, int depth) {
    if (statement.verb != "include") {
      block.push_back(std::move(statement));
      return;
    }
    if (statement.words.size() != 1) {
      throw SourceError(statement.line, "include takes one file name");
    }
    // The name is taken relative to the folder of the including file, so `../b/leg` in `a/cat`
    // becomes `b/leg`.
    const auto path = std::filesystem::path(line_.file).parent_path() / statement.words[0];
    std::ranges::move(ParseFile(source_, read_, path.lexically_normal(), statement.line, depth + 1),
                      std::back_inserter(block));
  }

  // Needs text left to read. A quoted word may hold blanks and braces but no line break; `"big
  // cat"` yields `"big cat`, and its closing quote is consumed separately.
  std::string TakeWord() {
    const bool quoted = rest_.front() == '"';
    const std::string word(
        rest_.substr(0, quoted ? rest_.find_first_of("\"\n", 1) : rest_.find_first_of(kWordEnds)));
    rest_.remove_prefix(word.size());
    if (quoted && !Take('"')) {
      throw SourceError(line_, "the text has no closing quote");
    }
    return word;
  }

  /// Skips spaces, a comment, and a line break that follows a backslash.
  void SkipBlanks() {
    while (true) {
      // The comment's line break is left for ParseBlock, which counts it and thereby ends the
      // statement. Inside a word `//` is ordinary text, because blanks are skipped only between
      // words.
      if (rest_.starts_with("//")) {
        rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
      } else if (rest_.starts_with("\\\n")) {
        rest_.remove_prefix(2);
        ++line_.number;
      } else if (!Take(' ') && !Take('\t') && !Take('\r')) {
        return;
      }
    }
  }

  bool Take(char character) {
    const bool found = rest_.starts_with(character);
    rest_.remove_prefix(found ? 1 : 0);
    return found;
  }

  Source& source_;
  const FileReader& read_;
  SourceLine line_;
  // Views the text that ParseFile holds while parsing. Statements own copies of their words and so
  // outlive it.
  std::string_view rest_;
};

}  // namespace

Source ParseSource(const std::string& path, const FileReader& read) {
  Source source{.file = path};
  source.statements = Parser::ParseFile(source, read, path, {path}, 0);
  return source;
}

}  // namespace gb::baker
