#pragma once

namespace gb::test {

/// Plays that many sessions, each a new player's, in which every picture, every video and every
/// answer of the game host and the More Games page is one of the worst a server could send:
/// pictures of other formats or of enormous declared sizes, cut or endless bodies, packed ones
/// that unpack to hundreds of megabytes, pictures cut inside a chunk, JPEGs that hide a frame or
/// have endless scans, redirects, deeply nested JSON. Throws when the game crashes or hangs, holds
/// more than a little over the memory of an honest session, takes more than half a second longer
/// for three frames than an honest session did, leaves a picture that does not decode in its
/// cache, hands its session to the host a redirect names, or cannot play on afterwards with an
/// honest server without such a stall; and when a session was never asked for what it was to
/// falsify. Session N takes row N of the table
/// of each kind, counted from `first`, from the first row again at the end.
void SurviveFalseDownloads(int sessions, int first);

/// Plays cross-promotion's ads with creatives that together pass the download cache's budget, and
/// then with videos that cannot play, for that many rounds of every ad. Throws when a file in use
/// leaves the cache, an ad stops coming, or a creative that cannot play is not dropped and fetched
/// again at the next start.
void KeepCreativesInUse(int rounds);

}  // namespace gb::test
