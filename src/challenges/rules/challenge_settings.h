#pragma once

namespace gb {

/// The numbers of the challenge mode, at their coded values.
struct ChallengeSettings {
  /// With the remote configuration's values in place of the coded ones.
  static ChallengeSettings FromRemote();

  // The range of the simulated players' targets, and the most they gain in a day.
  int maxPointsInRanking = 590;
  int minPointsInRanking = 200;
  int maxPointsPerDay = 180;
  // Matches a day: free ones, and those for a video.
  int freeEntries = 2;
  int adsEntries = 2;
  int pointsPerWinBase = 50;
  int pointsPerLooseBase = -20;
  /// At least 1.
  int challengeDurationInDays = 3;
  int challengeBreakInMinutes = 720;
  /// Counted from the midnight that began the first day of play.
  int firstChallengeFromStartInMinutes = 2580;
  int gameDurationInSeconds = 60;
};

}  // namespace gb
