/*
 * Supplies the names of the simulated players: a packaged table for those with a nickname of their
 * own, and drawn numbers for the guests.
 */
#include "challenges/rules/roster.h"

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/random.h"
#include "base/text.h"

namespace gb {
namespace {

std::vector<RosterEntry> LoadRoster() {
  const auto text = ReadFile(AssetPath("resources/challenges/roster.tsv"));
  if (!text) {
    LogError("{}", text.GetError().message);
    return {};
  }
  std::vector<RosterEntry> roster;
  for (const std::string& line : Split(*text, '\n')) {
    // Lines without exactly two fields are skipped. Ids follow from the position in this list, so
    // a skipped line moves all later players down by one.
    if (const std::vector<std::string> fields = Split(line, '\t'); fields.size() == 2) {
      roster.push_back({fields[0], fields[1]});
    }
  }
  return roster;
}

}  // namespace

const std::vector<RosterEntry>& Roster() {
  // Loaded once; after a failed read the list stays empty for the rest of the run.
  static const std::vector<RosterEntry> roster = LoadRoster();
  return roster;
}

std::string DrawGuestNickname() {
  return fmt::format("GUEST_{}", Random::Range(100000, 999999));
}

}  // namespace gb
