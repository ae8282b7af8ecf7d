/*
 * Checks the rules behind the ranking without any scene: the roster, the standings around the
 * player, the climb of the simulated players, the choice of opponents and the judging of a match.
 * The fixture gives each player 2000 points less its id, so a player's place can be told from its
 * points. A fixed seed makes the random draws repeat from run to run.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/files.h"
#include "base/random.h"
#include "challenges/rules/match_result.h"
#include "challenges/rules/opponent_picker.h"
#include "challenges/rules/roster.h"
#include "challenges/rules/simulated_ranking.h"

namespace gb {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class RankingTest : public testing::Test {
 protected:
  /// The players stand in the order of their ids, the first with 2000 points and each one less.
  RankingTest() {
    Random::Seed(1);
    for (Player& player : ranking.Players()) {
      player.points = 2000 - player.id;
    }
  }

  const ChallengeSettings settings;
  SimulatedRanking ranking;
};

TEST(Roster, HasItsPlayersAndADistinctPictureForEveryAvatar) {
  std::set<std::string> pictures;
  int withoutPicture = 0;
  for (const RosterEntry& entry : Roster()) {
    const auto characters =
        std::ranges::count_if(entry.nick, [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_THAT(characters, AllOf(Ge(2), Le(12))) << entry.nick;
    if (entry.avatar == kDefaultAvatar) {
      ++withoutPicture;
    } else {
      // The set holds the contents of the files, so two names for the same picture would count
      // once and miss the 340.
      pictures.insert(*ReadFile(AssetPath("icons/avatar_" + entry.avatar + ".png")));
    }
  }
  EXPECT_EQ(Roster().size(), 813u);
  EXPECT_EQ(withoutPicture, 473);
  EXPECT_EQ(pictures.size(), 340u);
}

// With 1999 points the player ties with the second and comes third. 1801 points still take the
// last of the 200 rows; 1800 fall below the list, into an extra row 201 with a place drawn from a
// range that depends on the points.
TEST_F(RankingTest, PlacesThePlayerAfterEqualsOrBelowTheList) {
  const struct {
    int points;
    size_t rows;
    int firstPlace, lastPlace;
    PrizeType prize;
  } kCases[] = {{2001, 200, 1, 1, PrizeType::item},      {1999, 200, 3, 3, PrizeType::item},
                {1998, 200, 4, 4, PrizeType::gold},      {1801, 200, 200, 200, PrizeType::gold},
                {1800, 201, 210, 299, PrizeType::gold},  {1300, 201, 300, 999, PrizeType::gold},
                {800, 201, 1000, 3999, PrizeType::gold}, {0, 201, 4000, 19999, PrizeType::gold}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.points);
    Player me{.id = 1000, .points = test.points, .isPlayer = true};
    const auto standings = ranking.DrawUpStandings(&me, 1002);
    ASSERT_EQ(standings.size(), test.rows);
    EXPECT_THAT(me.currentPosition, AllOf(Ge(test.firstPlace), Le(test.lastPlace)));
    // A place such as 250 lies beyond the rows, so it is looked up in row 201.
    EXPECT_EQ(standings[std::min(me.currentPosition, 201) - 1], &me);
    EXPECT_EQ(me.prizeType, test.prize);
  }
}

TEST_F(RankingTest, PlayersClimbDayByDayAndEndNearTheirTargets) {
  ranking.PrepareRankingOnStart(settings);
  ranking.Advance(settings, TimeSpan::FromHours(18), TimeSpan::FromHours(66));
  // With 66 hours left, about three quarters of the players, some 1060, still have no points.
  EXPECT_NEAR(std::ranges::count(ranking.Players(), 0, &Player::points), 1413 * 0.75, 60);

  for (int day = 1; day <= 3; ++day) {
    ranking.Advance(settings, TimeSpan::FromHours(1), TimeSpan::FromHours(73 - 24 * day));
    for (const Player& player : ranking.Players()) {
      // Whole-number division loses a little: 590 / 3 * 3 is 588, so the last day takes the final
      // points themselves. On day 2 the same player is on course at 392 and the other bound is
      // 360, so 320 to 412 points pass.
      const int onCourse = day == 3 ? player.finalPoints : player.finalPoints / 3 * day;
      ASSERT_GE(player.points, std::min(onCourse, 180 * day) - 40);
      ASSERT_LE(player.points, std::max(onCourse, 180 * day) + 20);
    }
  }

  Player& leader = ranking.Players()[0];
  // Far above its course, the player is pulled back by Advance and again by Finish.
  leader.points = 1000;
  ranking.Advance(settings, TimeSpan::FromHours(1), TimeSpan::FromHours(1));
  EXPECT_EQ(leader.points, 800);
  ranking.Finish();
  EXPECT_EQ(leader.points, 720);
  // The first player is left out, as its points were set by hand.
  for (const Player& player : ranking.Players().subspan(1)) {
    ASSERT_GE(player.points, player.finalPoints);
    ASSERT_THAT(player.finalPoints + (player.isGuest ? 50 : 0), AllOf(Ge(200), Le(590)));
  }
}

TEST_F(RankingTest, OpponentsAreNeighboursAndEveryFourthHasNoPicture) {
  // One picker serves all the matches, since the turn of the opponent without a picture depends on
  // the picks before it.
  OpponentPicker picker;
  for (int match = 1; match <= 200; ++match) {
    const Player& opponent = picker.Pick(ranking.Sorted(), 1899, 99);
    ASSERT_THAT(opponent.id, AllOf(Ge(70), Le(104)));
    ASSERT_EQ(opponent.HasAvatar(), match % 4 != 0);
  }
  EXPECT_LE(picker.Pick(ranking.Sorted(), 9999, 50).id, 5);
  // Nobody down there has a picture.
  EXPECT_THAT(picker.Pick(ranking.Sorted(), 0, 99).id, AllOf(Ge(1382), Le(1411)));
}

TEST(Match, TrophiesDependOnTheRivalsStanding) {
  // A lead of 50 raises a win from 50 to 60, and one of 500 raises it no further; a far weaker
  // rival lowers it to 30. A defeat costs between 0 and 30.
  const struct {
    int score, rivalLead, change;
  } kCases[] = {{6, 0, 50},  {6, 50, 60}, {6, 500, 60}, {6, -9, 49},    {6, -500, 30},
                {4, 0, -20}, {4, 100, 0}, {4, 500, 0},  {4, -500, -30}, {5, 500, 20}};
  for (const auto& [score, rivalLead, change] : kCases) {
    EXPECT_EQ(JudgeMatch({}, {score, 600}, {5, 600 + rivalLead}).trophiesChange, change)
        << score << " against a lead of " << rivalLead;
  }
}

TEST(Match, TheOpponentsPaceFollowsThePlayer) {
  // 60 / 30 is 2, quicker than the opponent's 4, so its pace drops to 3.4. 60 / 10 is 6, slower,
  // so it rises to 5. A score of 0 allows no division and leaves 4.
  EXPECT_FLOAT_EQ(NextOpponentPace(4, 60, 30), 3.4f);
  EXPECT_FLOAT_EQ(NextOpponentPace(4, 60, 10), 5);
  EXPECT_FLOAT_EQ(NextOpponentPace(4, 60, 0), 4);
}

}  // namespace
}  // namespace gb
