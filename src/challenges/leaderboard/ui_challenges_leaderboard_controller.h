#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui.h"

namespace gb {

struct Player;
class UIChallengesLeaderboardEntry;

/// The standings: the first places stand still, and the others scroll under them. The player's row
/// never leaves the view, but sticks to the edge that it would leave by.
class UIChallengesLeaderboardController : public ui::Widget {
 public:
  /// Draws in the section's own box, which it fills.
  UIChallengesLeaderboardController();

  /// Fills and shows the list. A preview is dimmed and does not scroll.
  void Prepare(bool isPreview);
  /// Fades out, and switches the section off.
  void HideLeaderboard();

 private:
  enum class Edge { None, Top, Bottom };

  void OnDisable() override { StickPlayerEntry(Edge::None); }
  void TryToPopulateLeaderboard(int count);
  void SetupLeaderboardData(std::span<const Player* const> players);
  void OnValueChangedScrollLeaderboard();
  Edge EdgeReachedByPlayer() const;
  void StickPlayerEntry(Edge edge);
  void FitScrollbarTrack();
  void TweenBorders();

  ui::Group& canvasGroupLeaderboard_;
  ui::Box* parentLeaderboardTop_;
  ui::ScrollView* scrollLeaderboard_;
  ui::Box* playerEntryStorage_;
  ui::Box* scrollbarTrack_;
  ui::Image* imageScrollbar_;
  ui::Image* imageScrollColoredBorderTop_;
  ui::Image* imageScrollColoredBorderBottom_;
  ui::Image* imageLeaderboardDimmer_;

  std::vector<UIChallengesLeaderboardEntry*> leaderboardEntries_;
  /// Null unless the player is among the rows that scroll.
  UIChallengesLeaderboardEntry* playerEntry_ = nullptr;
  Edge stuckTo_ = Edge::None;
};

}  // namespace gb
