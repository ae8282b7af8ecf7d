/*
 * Builds the standings and keeps the player's row in view while the rest scrolls. Prepare puts
 * back a row that is still stuck, adds whatever rows are missing, fills them from the current
 * ranking and centres the list. From then on every scroll event moves the scrollbar image and asks
 * EdgeReachedByPlayer where the player's row stands. StickPlayerEntry acts on the answer by moving
 * the row's contents between the row and an overlay. stuckTo_ remembers the last edge, so borders
 * and track change only when the edge does.
 */
#include "challenges/leaderboard/ui_challenges_leaderboard_controller.h"

#include <fmt/core.h>

#include "challenges/leaderboard/ui_challenges_leaderboard_entry.h"
#include "challenges/rules/challenge_manager.h"
#include "interface/theme/style.h"

namespace gb {
namespace {

using namespace ProjectConstants;

constexpr const char* kStickId = "PlayerEntrySticked";
constexpr int kTopEntries = 3;
constexpr float kRowHeight = UIChallengesLeaderboardEntry::kHeight;
constexpr float kTopHeight = kTopEntries * kRowHeight;
constexpr float kFrameWidth = 8;
constexpr float kScrollbarWidth = 14;
constexpr float kScrollbarLength = 90;

// Starts at alpha 0, as nothing is stuck yet; TweenBorders later fades the line in and out by
// alpha alone.
ui::Image& AddEdgeLine(ui::Box& parent, std::string name, ui::Anchor edge) {
  const Color color = colorLeaderboardStickedBorder.WithAlpha(0);
  return ui::AddFill(parent, std::move(name), color).Size(0, 5).Dock(edge).StretchX();
}

}  // namespace

UIChallengesLeaderboardController::UIChallengesLeaderboardController()
    : canvasGroupLeaderboard_(GetNode().Add<ui::Group>()) {
  auto& list = ui::AddBox(this, "list").Inset(kFrameWidth).Masked(30);
  parentLeaderboardTop_ = &ui::AddBox(list, "top");
  scrollLeaderboard_ = &ui::AddScrollView(list, "scrollLeaderboard").Inset(0, kTopHeight, 0, 0);
  scrollLeaderboard_->Scrolled.Subscribe(this, [this](Vec2) { OnValueChangedScrollLeaderboard(); });

  scrollbarTrack_ = &ui::AddBox(list, "scrollbar").Size(kScrollbarWidth, 0);
  scrollbarTrack_->Dock(ui::kMiddleRight, -4, 0);
  FitScrollbarTrack();
  // Has the same insets as the scroll view, so docking to its top or bottom puts a row exactly at
  // an edge of the visible list.
  playerEntryStorage_ = &ui::AddBox(list, "playerEntryStorage").Inset(0, kTopHeight, 0, 0);
  auto& edges = ui::AddBox(list, "edges").Inset(0, kTopHeight, 0, 0);
  imageScrollColoredBorderTop_ = &AddEdgeLine(edges, "imageScrollColoredBorderTop", ui::kTop);
  imageScrollColoredBorderBottom_ =
      &AddEdgeLine(edges, "imageScrollColoredBorderBottom", ui::kBottom);
  imageScrollbar_ = &ui::AddImage(*scrollbarTrack_, "imageScrollbar", "rounded_small")
                         .Tint(colorLeaderboardChallengeEntryTop)
                         .Size(kScrollbarWidth, kScrollbarLength);

  imageLeaderboardDimmer_ =
      &ui::AddFill(list, "imageLeaderboardDimmer", theme::kDimmer.WithAlpha(0.45f));
  ui::AddImage(this, "frame", "rounded_frame").Tint(theme::kInk).Stretch();
}

void UIChallengesLeaderboardController::Prepare(bool isPreview) {
  // A fade begun by HideLeaderboard may still be running. Left alive, it would go on lowering the
  // alpha and hide the box again when it completes.
  KillTweensOf(&canvasGroupLeaderboard_);
  canvasGroupLeaderboard_.Show().SetAlpha(1);
  // Must come before SetupLeaderboardData, which forgets playerEntry_: the old pointer is needed
  // to hand the contents back to the right row.
  StickPlayerEntry(Edge::None);

  const std::vector<const Player*> players = ChallengeManager::Instance().GetCurrentRanking();
  TryToPopulateLeaderboard(static_cast<int>(players.size()));
  SetupLeaderboardData(players);

  imageLeaderboardDimmer_->Show(isPreview);
  imageScrollbar_->Show(!isPreview);
  scrollLeaderboard_->SetInteractable(!isPreview);
}

void UIChallengesLeaderboardController::HideLeaderboard() {
  ui::FadeTo(canvasGroupLeaderboard_, 0, tweenTimeOut, Ease::InOutSine).OnComplete([this] {
    GetBox().Hide();
  });
}

// Rows are kept once they are built. The canvas skips those that are scrolled out of view.
void UIChallengesLeaderboardController::TryToPopulateLeaderboard(int count) {
  ui::Box& content = scrollLeaderboard_->Content();
  // Adds just the rows that are missing, so an entry's index in the vector is also its place in
  // the ranking, counted from 0.
  for (int index = static_cast<int>(leaderboardEntries_.size()); index < count; ++index) {
    const bool isInTop = index < kTopEntries;
    auto& row = ui::AddBox(isInTop ? *parentLeaderboardTop_ : content,
                           fmt::format("Container - Leaderboard Entry - {}", index));
    // Rows in the scroll view count their offset from the fourth place. With rows of 96, row 2
    // lies at -192 in the top box, while row 3 lies at 288 - 288 = 0 in the scroll content and row
    // 4 at -96.
    const float y = (isInTop ? 0 : kTopHeight) - static_cast<float>(index) * kRowHeight;
    row.Size(0, kRowHeight).Dock(ui::kTop, 0, y).StretchX();
    leaderboardEntries_.push_back(&row.With<UIChallengesLeaderboardEntry>());
  }
  // Rows left over from a longer ranking are hidden, not destroyed.
  for (int index = 0; const UIChallengesLeaderboardEntry* entry : leaderboardEntries_) {
    entry->GetBox().Show(index++ < count);
  }
  // The top rows lie outside the content, so 50 players need 47 * 96 = 4512.
  content.SetHeight(static_cast<float>(count - kTopEntries) * kRowHeight);
}

void UIChallengesLeaderboardController::SetupLeaderboardData(
    std::span<const Player* const> players) {
  playerEntry_ = nullptr;
  for (int index = 0; index < std::ssize(players); ++index) {
    const bool isInTop = index < kTopEntries;
    leaderboardEntries_[index]->Setup(isInTop, index, *players[index]);
    // A player among the top rows is in view anyway. playerEntry_ then stays null, and nothing
    // sticks.
    if (players[index]->isPlayer && !isInTop) {
      playerEntry_ = leaderboardEntries_[index];
    }
  }
  // Without a scrolling player row the list centres on row 3, so at least four rows must have been
  // built by then.
  const auto* center = playerEntry_ ? playerEntry_ : leaderboardEntries_[kTopEntries];
  scrollLeaderboard_->CenterOn(center->GetBox());
  // Called directly, so that the bar and the stuck row are right even if centring raises no scroll
  // event.
  OnValueChangedScrollLeaderboard();
}

void UIChallengesLeaderboardController::OnValueChangedScrollLeaderboard() {
  // The clamp keeps the bar within its track when the list is pulled past either end.
  const ui::Anchor along{0.5f, Clamp01(scrollLeaderboard_->NormalizedPosition().y)};
  imageScrollbar_->Dock(along);
  StickPlayerEntry(EdgeReachedByPlayer());
}

UIChallengesLeaderboardController::Edge UIChallengesLeaderboardController::EdgeReachedByPlayer()
    const {
  if (!playerEntry_) {
    return Edge::None;
  }
  // A row that rests against an edge, as the first and the last one do, counts as stuck to it.
  constexpr float kTouching = 0.5f;
  // Distance from the top of the view down to the row. Row 10 lies at -672 in the content;
  // scrolled by 600 it has a depth of 72, and scrolled by 672 a depth of 0, which is Top. The row
  // itself is measured, not its contents, so sticking does not change the answer.
  const float depth = -playerEntry_->GetBox().AnchoredPosition().y -
                      scrollLeaderboard_->Content().AnchoredPosition().y;
  if (depth < kTouching) {
    return Edge::Top;
  }
  const float room = scrollLeaderboard_->GetBox().Height() - depth - kRowHeight;
  return room < kTouching ? Edge::Bottom : Edge::None;
}

void UIChallengesLeaderboardController::StickPlayerEntry(Edge edge) {
  // Records the new edge and leaves if it is the old one. This also covers a null playerEntry_,
  // for which the edge stays None.
  if (edge == std::exchange(stuckTo_, edge)) {
    return;
  }
  ui::Box& content = playerEntry_->Content();
  if (edge == Edge::None) {
    content.GetNode().SetParent(playerEntry_->GetNode(), false);
    content.Stretch();
  } else {
    // Just the contents move. The row keeps its place in the list, and so still tells when to let
    // go.
    content.GetNode().SetParent(playerEntryStorage_->GetNode(), false);
    content.Size(0, kRowHeight).Dock(edge == Edge::Top ? ui::kTop : ui::kBottom).StretchX();
  }
  FitScrollbarTrack();
  TweenBorders();
}

// The bar keeps clear of the player's row where that row stands pinned to an edge.
void UIChallengesLeaderboardController::FitScrollbarTrack() {
  // Stuck at the top, the track starts at 288 + 8 + 96 = 392; stuck at the bottom, it ends 96 + 8
  // = 104 above the lower edge.
  scrollbarTrack_->StretchY(kTopHeight + 8 + (stuckTo_ == Edge::Top ? kRowHeight : 0),
                            stuckTo_ == Edge::Bottom ? kRowHeight + 8 : 22);
}

void UIChallengesLeaderboardController::TweenBorders() {
  const auto tint = [](ui::Image& border, Color color) {
    TweenTo(ui::ColorOf(border), color, tweenTimeOut).SetEase(Ease::InOutSine).SetId(kStickId);
  };
  const auto show = [&](ui::Image& border, bool shown) {
    tint(border, border.GetColor().WithAlpha(shown ? 1 : 0));
  };
  // Stops the tweens of the previous change, which would otherwise pull the same borders towards
  // their old colours.
  KillTweens(kStickId);
  // This line parts the fixed rows from the scrolling ones, so it changes colour instead of fading
  // out.
  tint(leaderboardEntries_[kTopEntries - 1]->BorderBottom(),
       stuckTo_ == Edge::Top ? colorLeaderboardStickedBorder : kWhite);
  show(playerEntry_->BorderBottom(), stuckTo_ == Edge::Top);
  show(*imageScrollColoredBorderTop_, stuckTo_ == Edge::Top);
  show(playerEntry_->BorderTop(), stuckTo_ == Edge::Bottom);
  show(*imageScrollColoredBorderBottom_, stuckTo_ == Edge::Bottom);
}

}  // namespace gb
