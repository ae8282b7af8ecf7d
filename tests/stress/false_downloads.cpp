#include "stress/false_downloads.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "engine/render/image.h"
#include "harness/running_game.h"
#include "standins/server/local_services.h"
#include "stress/online_play.h"
#include "support/false_pictures.h"

namespace gb::test {
namespace {

using standins::FormFields;
using standins::ServerRequest;
using standins::ServerResponse;

/// Over the peak of an honest session. A picture or a video decoded at a declared size that no
/// creative has, or a body kept whole past any size a download of its kind has, goes far beyond.
constexpr double kMostExtraMegabytes = 150;
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;
/// What a packed body unpacks to: a few hundred kilobytes on the wire.
constexpr std::size_t kUnpackedBytes = std::size_t{300} << 20;
constexpr int kGreyPixelsAcross = 20000;
constexpr std::size_t kNestingDepth = 1'000'000;
/// What three frames may take over the longest of an honest session.
constexpr double kMostExtraStepSeconds = 0.5;
/// A progressive JPEG of just under 8 MB, the most a download may have, all scans.
constexpr int kEndlessScans = 690'000;
/// A PNG of just under 8 MB whose compressed pixels open with that many empty blocks.
constexpr int kEmptyBlocks = 729'000;
/// What a picture or a video is padded to: eight such creatives pass the cache's budget.
constexpr std::size_t kPaddedBytes = std::size_t{8} << 20;
/// Where a redirect of the game host leads; what the game sends there it has handed over.
constexpr std::string_view kElsewhere = "/elsewhere/";
constexpr const char* kSecretFields[] = {"sessid", "auth"};

enum class Kind { Picture, Video, Answer };
constexpr Kind kKinds[] = {Kind::Picture, Kind::Video, Kind::Answer};

/// Everything a false answer is made of, built once.
struct Samples {
  std::string address;
  std::string greyPicture;
  std::string packedZeros;
  std::string endlessScans;
  std::string emptyBlocks;
  std::string smallPicture;
  std::vector<FalsePicture> families;
};

/// A request, and what the real endpoint answered.
struct Exchange {
  const Samples& samples;
  const ServerRequest& request;
  ServerResponse honest;
  /// Of the requests of its kind in this session, those answered before it.
  int earlier;
};

struct Falsehood {
  Kind kind;
  const char* name;
  ServerResponse (*answer)(Exchange exchange);
};

std::string PngChunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type) + std::string(data);
  return Number(static_cast<std::uint32_t>(data.size()), 4) + typed +
         Number(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()), 4);
}

/// A whole PNG of eight-bit grey pixels, with its rows already packed.
std::string GreyPng(std::uint32_t width, std::uint32_t height, std::string_view packedRows) {
  const std::string header =
      Number(width, 4) + Number(height, 4) + std::string{'\x08', '\0'} + std::string(3, '\0');
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", packedRows) +
         PngChunk("IEND", "");
}

/// That many zero bytes, packed by zlib, or as gzip does.
std::string PackZeros(std::size_t count, bool gzip) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 9, Z_DEFAULT_STRATEGY);
  const std::string zeros(kPieceBytes, '\0');
  std::string packed;
  std::array<char, kPieceBytes> out{};
  const auto feed = [&](std::size_t bytes, int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(bytes);
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = out.size();
      deflate(&stream, flush);
      packed.append(out.data(), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  };
  for (std::size_t left = count; left > 0;) {
    const std::size_t piece = std::min(left, zeros.size());
    feed(piece, Z_NO_FLUSH);
    left -= piece;
  }
  feed(0, Z_FINISH);
  deflateEnd(&stream);
  return packed;
}

ServerResponse File(std::string body, std::string contentType = "image/png") {
  return {.contentType = std::move(contentType), .body = std::move(body)};
}

ServerResponse Endless(ServerResponse honest) {
  honest.body.clear();
  honest.rest = [] { return std::string(kPieceBytes, '\0'); };
  return honest;
}

ServerResponse Packed(const Samples& samples) {
  return {.contentType = "application/octet-stream",
          .body = samples.packedZeros,
          .headers = {{"Content-Encoding", "gzip"}}};
}

ServerResponse Cut(ServerResponse honest) {
  honest.body.resize(honest.body.size() / 2);
  return honest;
}

ServerResponse Redirect(std::string address) {
  return {.status = 307, .headers = {{"Location", std::move(address)}}};
}

const Falsehood kFalsehoods[] = {
    {Kind::Picture, "each picture one of the false pictures in turn",
     [](Exchange x) {
       const std::vector<FalsePicture> pictures = FalsePictures();
       return File(pictures[x.earlier % pictures.size()].bytes);
     }},
    {Kind::Picture, "each picture of another of the false families",
     [](Exchange x) {
       // A stride across the table, so that a session meets many kinds of chunk and marker.
       const std::vector<FalsePicture>& families = x.samples.families;
       return File(families[(static_cast<std::size_t>(x.earlier) * 37) % families.size()].bytes);
     }},
    {Kind::Picture, "a valid JPEG of 690000 scans in 8 MB",
     [](Exchange x) { return File(x.samples.endlessScans, "image/jpeg"); }},
    {Kind::Picture, "a PNG of 16x16 whose first row holds 8 MB of empty blocks",
     [](Exchange x) { return File(x.samples.emptyBlocks); }},
    {Kind::Picture, "a whole grey PNG of 20000x20000",
     [](Exchange x) { return File(x.samples.greyPicture); }},
    {Kind::Picture, "the picture cut in half", [](Exchange x) { return Cut(std::move(x.honest)); }},
    {Kind::Picture, "an endless picture", [](Exchange x) { return Endless(std::move(x.honest)); }},
    {Kind::Picture, "each picture padded to 8 MB, more than the cache holds",
     [](Exchange x) {
       // After the end chunk, where decoders stop reading.
       x.honest.body.resize(std::max(kPaddedBytes, x.honest.body.size()), '\0');
       return x.honest;
     }},
    {Kind::Picture, "a packed picture of 300 MB", [](Exchange x) { return Packed(x.samples); }},
    {Kind::Picture, "a redirect to itself",
     [](Exchange x) {
       return Redirect(fmt::format("http://{}{}", x.samples.address, x.request.path));
     }},
    {Kind::Video, "the video cut in half", [](Exchange x) { return Cut(std::move(x.honest)); }},
    {Kind::Video, "an endless video", [](Exchange x) { return Endless(std::move(x.honest)); }},
    {Kind::Video, "each video padded to 8 MB, more than the cache holds",
     [](Exchange x) {
       // A box that readers skip, after the video's own.
       const std::size_t padding = kPaddedBytes - std::min(kPaddedBytes - 8, x.honest.body.size());
       x.honest.body +=
           Number(static_cast<std::uint32_t>(padding), 4) + "free" + std::string(padding - 8, '\0');
       return x.honest;
     }},
    {Kind::Video, "a packed video of 300 MB", [](Exchange x) { return Packed(x.samples); }},
    {Kind::Video, "a small PNG as the video",
     [](Exchange x) { return File(x.samples.smallPicture, "video/mp4"); }},
    {Kind::Video, "a grey PNG of 20000x20000 as the video",
     [](Exchange x) { return File(x.samples.greyPicture, "video/mp4"); }},
    {Kind::Answer, "JSON nested a million deep",
     [](Exchange) {
       return ServerResponse::Json(std::string(kNestingDepth, '[') +
                                   std::string(kNestingDepth, ']'));
     }},
    {Kind::Answer, "an endless answer",
     [](Exchange x) {
       ServerResponse answer = Endless(std::move(x.honest));
       answer.body = R"({"Ss":true,"Data":")";
       answer.rest = [] { return std::string(kPieceBytes, 'A'); };
       return answer;
     }},
    {Kind::Answer, "a packed answer of 300 MB", [](Exchange x) { return Packed(x.samples); }},
    {Kind::Answer, "the answer with its first key again",
     [](Exchange x) {
       const auto members = nlohmann::ordered_json::parse(x.honest.body, nullptr, false);
       if (members.is_object() && !members.empty()) {
         const std::string again = nlohmann::json(members.begin().key()).dump();
         x.honest.body.insert(x.honest.body.rfind('}'), "," + again + ":null");
       }
       return x.honest;
     }},
    {Kind::Answer, "a redirect to another host",
     [](Exchange x) {
       return Redirect(
           fmt::format("http://{}{}{}", x.samples.address, kElsewhere, x.request.path.substr(1)));
     }},
};

const Falsehood& Named(std::string_view name) {
  return *std::ranges::find_if(kFalsehoods,
                               [name](const Falsehood& each) { return each.name == name; });
}

std::optional<Kind> KindOf(const ServerRequest& request) {
  const std::string& path = request.path;
  if (path.starts_with("/promo/")) {
    if (path.ends_with(".mp4")) {
      return Kind::Video;
    }
    return path.ends_with(".png") || path.ends_with(".jpg") ? std::optional(Kind::Picture)
                                                            : std::nullopt;
  }
  // The queues of ads stay honest: they lead to the pictures and videos.
  const bool isQueue = path == "/api/runtime/queue" || path == "/api/queue";
  return request.method == "POST" && path.starts_with("/api/") && !isQueue
             ? std::optional(Kind::Answer)
             : std::nullopt;
}

/// Passes requests on to the real endpoints, and answers those of the chosen kinds falsely.
class FalsifyingServer {
 public:
  FalsifyingServer() {
    const auto answer = [this](const ServerRequest& request) { return Answer(request); };
    server_.Get("/*", answer);
    server_.Post("/*", answer);
    server_.Start().OrThrow();
    samples_.address = server_.Address();
    samples_.greyPicture =
        GreyPng(kGreyPixelsAcross, kGreyPixelsAcross,
                PackZeros(std::size_t{kGreyPixelsAcross} * (kGreyPixelsAcross + 1), false));
    samples_.packedZeros = PackZeros(kUnpackedBytes, true);
    samples_.endlessScans = JpegOfEndlessScans(kEndlessScans);
    samples_.emptyBlocks = PngOfEmptyBlocks(16, 16, kEmptyBlocks);
    samples_.smallPicture = GreyPng(16, 16, PackZeros(16 * 17, false));
    samples_.families = FalsePictureFamilies();
  }

  std::string Address() const { return server_.Address(); }

  /// From now on, until the next call, answers every request of a falsehood's kind with it.
  void Falsify(std::vector<const Falsehood*> falsehoods) {
    const std::lock_guard lock(mutex_);
    falsehoods_ = std::move(falsehoods);
    served_.clear();
  }

  /// How many requests so far had a path that ends so.
  int Requests(std::string_view pathEnd) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count_if(
        asked_, [pathEnd](const std::string& path) { return path.ends_with(pathEnd); }));
  }

  /// Throws if a falsehood was never served, or a secret went where a redirect led.
  void Check() const {
    const std::lock_guard lock(mutex_);
    if (!handedOver_.empty()) {
      throw std::runtime_error(fmt::format("the game followed a redirect with its session: {}",
                                           Join(handedOver_, ", ")));
    }
    for (const Falsehood* falsehood : falsehoods_) {
      if (!served_.contains(falsehood->kind)) {
        throw std::runtime_error(
            fmt::format("never asked for what {} stands for", falsehood->name));
      }
    }
  }

 private:
  ServerResponse Answer(const ServerRequest& request) {
    const std::lock_guard lock(mutex_);
    if (request.path.starts_with(kElsewhere)) {
      FormFields fields = request.Form();
      fields.insert(request.query.begin(), request.query.end());
      if (std::ranges::any_of(kSecretFields,
                              [&](const char* name) { return fields.contains(name); })) {
        handedOver_.push_back(request.path);
      }
      return ServerResponse::Json(R"({"Ss":true})");
    }
    ServerResponse honest = services_->Server().Answer(request);
    calls_.Take();
    asked_.push_back(request.path);
    const std::optional<Kind> kind = KindOf(request);
    const auto falsehood = std::ranges::find_if(
        falsehoods_, [&](const Falsehood* each) { return kind == each->kind; });
    if (falsehood == falsehoods_.end()) {
      return honest;
    }
    return (*falsehood)->answer({samples_, request, std::move(honest), served_[*kind]++});
  }

  TemporaryFolder data_;
  standins::CallLog calls_;
  std::unique_ptr<standins::LocalServices> services_ =
      *standins::LocalServices::Start(data_.Path(), 0, calls_);
  Samples samples_;
  mutable std::mutex mutex_;
  std::vector<const Falsehood*> falsehoods_;
  std::map<Kind, int> served_;
  std::vector<std::string> handedOver_;
  std::vector<std::string> asked_;
  /// Last, so that it stops before what its handlers use is destroyed.
  standins::LocalServer server_;
};

/// The address sanitizer keeps what is freed out of use, up to 256 MB, and a peak would count it:
/// the downloads that the game drops would seem to be held. A small quarantine leaves the peak
/// the game's own. Other builds ignore the setting.
std::vector<std::string> SmallQuarantine() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return {fmt::format("ASAN_OPTIONS={}{}quarantine_size_mb=16", options ? options : "",
                      options ? ":" : "")};
}

/// What a session cost: the most memory the game held, and the longest that three frames took
/// while it showed pictures from outside.
struct Cost {
  double peakMegabytes = 0;
  double longestStep = 0;
  int refusedForRoom = 0;
};

/// Opens everything that shows pictures from outside, and times three frames at a time after each.
/// Drawing is left out: it takes as long whatever a server sends, and far longer on a loaded
/// machine without a graphics card.
double LongestStep(RunningGame& game) {
  double longest = 0;
  for (const char* command : {"wait 0", "show Icons", "show MoreGames", "tap adClose", "wait 1",
                              "show Icons", "tap adClose"}) {
    game.Ask(command);
    for (int step = 0; step < 20; ++step) {
      const auto start = std::chrono::steady_clock::now();
      game.Do("wait 0.05");
      longest = std::max(
          longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  return longest;
}

/// Throws if the download cache holds a picture that does not decode.
void CheckCache(const std::string& dataFolder) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
    if (!entry.is_regular_file() || entry.path().parent_path().filename() != "Temp") {
      continue;
    }
    const std::string bytes = ReadFile(entry.path().string()).ValueOr("");
    if (Image::HasDownloadedSignature(bytes) && !Image::DecodeDownloaded(bytes)) {
      throw std::runtime_error(fmt::format("a picture that does not decode stayed in the cache: {}",
                                           entry.path().filename().string()));
    }
  }
}

/// Throws if the game went to a downloaded file that had left the cache under it. Gives how many
/// downloads found no room in the cache beside the files in use.
int CheckFilesInUse(const RunningGame& game) {
  int refused = 0;
  for (const std::string& line : Split(game.Log(), '\n')) {
    if (Contains(line, "/Temp/") && Contains(line, "No such file")) {
      throw std::runtime_error(fmt::format("a file in use left the cache: {}", line));
    }
    refused += Contains(line, "beside the files in use") ? 1 : 0;
  }
  return refused;
}

/// Plays a new player's session online.
Cost PlaySession(const std::string& dataFolder, const FalsifyingServer& server, Mutator& chance) {
  RunningGame game(dataFolder, {"--services", server.Address(), "--remote", "adsMinSession=0"},
                   SmallQuarantine());
  UseEveryServer(game, chance);
  const double longestStep = LongestStep(game);
  const double peak = game.PeakMegabytes();
  const int refused = CheckFilesInUse(game);
  game.Quit();
  return {peak, longestStep, refused};
}

/// What was downloaded stays in the cache: the next start must take it as the game would, and
/// without a stall. Gives the longest that three frames took.
double PlayOn(const std::string& dataFolder, const FalsifyingServer& server, Mutator& chance) {
  RunningGame game(dataFolder, {"--services", server.Address(), "--remote", "adsMinSession=0"});
  game.Await("expect screen Game");
  const double longestStep = LongestStep(game);
  game.Ask("show Icons");
  Settle(game, chance, 3);
  CheckFilesInUse(game);
  game.Quit();
  return longestStep;
}

std::vector<const Falsehood*> ChooseFor(int session) {
  std::vector<const Falsehood*> chosen;
  for (const Kind kind : kKinds) {
    std::vector<const Falsehood*> ofKind;
    for (const Falsehood& falsehood : kFalsehoods) {
      if (falsehood.kind == kind) {
        ofKind.push_back(&falsehood);
      }
    }
    chosen.push_back(ofKind[session % ofKind.size()]);
  }
  return chosen;
}

}  // namespace

void SurviveFalseDownloads(int sessions, int first) {
  FalsifyingServer server;
  Mutator chance(1);
  const Cost honest = [&] {
    const TemporaryFolder data;
    PrepareLateGameSave(data.Path());
    return PlaySession(data.Path(), server, chance);
  }();
  fmt::print("An honest session held at most {:.0f} MB, and three frames took at most {:.2f} s\n",
             honest.peakMegabytes, honest.longestStep);
  const auto check = [&honest](const char* when, double longestStep) {
    if (longestStep > honest.longestStep + kMostExtraStepSeconds) {
      throw std::runtime_error(fmt::format("{}, three frames took {:.2f} s", when, longestStep));
    }
  };
  for (int session = first; session < first + sessions; ++session) {
    const std::vector<const Falsehood*> falsehoods = ChooseFor(session);
    std::vector<std::string> names;
    for (const Falsehood* falsehood : falsehoods) {
      names.emplace_back(falsehood->name);
    }
    try {
      const TemporaryFolder data;
      PrepareLateGameSave(data.Path());
      server.Falsify(falsehoods);
      const Cost cost = PlaySession(data.Path(), server, chance);
      server.Check();
      if (cost.peakMegabytes > honest.peakMegabytes + kMostExtraMegabytes) {
        throw std::runtime_error(fmt::format("the game held {:.0f} MB", cost.peakMegabytes));
      }
      check("in the session", cost.longestStep);
      CheckCache(data.Path());
      server.Falsify({});
      const double nextStart = PlayOn(data.Path(), server, chance);
      check("at the next start", nextStart);
      fmt::print("{}: at most {:.0f} MB, three frames at most {:.2f} s, then {:.2f} s{}\n",
                 Join(names, ", "), cost.peakMegabytes, cost.longestStep, nextStart,
                 cost.refusedForRoom == 0
                     ? ""
                     : fmt::format("; {} downloads found no room beside the files in use",
                                   cost.refusedForRoom));
    } catch (const std::exception& fault) {
      throw std::runtime_error(
          fmt::format("session {} ({}): {}", session, Join(names, ", "), fault.what()));
    }
  }
}

namespace {

/// Gives cross-promotion every turn of the banner, the interstitial and the rewarded video, from
/// the first on, and lets the tester panel open.
std::vector<std::string> CrossPromotionAtEveryTurn(const FalsifyingServer& server) {
  std::vector<std::string> options = {"--services", server.Address()};
  for (const char* value :
       {"adsMinSession=0", "TESTER_GUI_ON=TRUE", "BannerRefreshTime=10", "PloxaBannerInterval=1",
        "PloxaInterstitialInterval=1", "CpInterstitialPossibleFirst=TRUE",
        "PloxaRewardedInterval=1", "CpRewardedPossibleFirst=TRUE"}) {
    options.insert(options.end(), {"--remote", value});
  }
  return options;
}

/// Whether a node on screen lies under both.
bool Shows(RunningGame& game, std::string_view outer, std::string_view inner) {
  const auto answer = game.Do("ui");
  return std::ranges::any_of(answer["nodes"], [&](const nlohmann::json& node) {
    const std::string path = node["path"];
    return Contains(path, outer) && Contains(path, inner);
  });
}

/// Whether such a node comes within that many seconds of game time.
bool AwaitShown(RunningGame& game, std::string_view outer, std::string_view inner, double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.1) {
    if (Shows(game, outer, inner)) {
      return true;
    }
    game.Do("wait 0.1");
  }
  return false;
}

void OpenTesterPanel(RunningGame& game) {
  for (const char* command : {"press 0.18 0.18", "move 0.9 0.1", "move 0.9 0.9", "move 0.1 0.9",
                              "move 0.1 0.1", "release"}) {
    game.Do(command);
  }
  if (!AwaitShown(game, "", "testerShowInterstitial", 3)) {
    throw std::runtime_error("the tester panel did not open");
  }
}

/// What a session saw of cross-promotion's ads.
struct AdsSeen {
  int moreGames = 0;
  int banners = 0;
  int interstitials = 0;
  int rewarded = 0;
  int squares = 0;
  int rounds = 0;

  std::string Text() const {
    return fmt::format(
        "of {} tries each, More Games opened {}, the banner was cross-promotion's {}, its "
        "interstitial showed {}, its rewarded video {}, the square {}",
        rounds, moreGames, banners, interstitials, rewarded, squares);
  }
};

/// Opens More Games, looks at the banner, asks the tester panel for an interstitial and a rewarded
/// video and a popup for the square, and counts those of cross-promotion that came.
void TryEveryAd(RunningGame& game, AdsSeen& seen) {
  ++seen.rounds;
  seen.banners += Shows(game, "testWebView", "adBanner") ? 1 : 0;
  game.Do("show MoreGames");
  seen.moreGames += AwaitShown(game, "testWebView", "muffin", 3) ? 1 : 0;
  game.Ask("tap adClose");
  game.Do("wait 1");
  for (auto [button, count] : {std::pair{"testerShowInterstitial", &seen.interstitials},
                               std::pair{"testerShowVideo", &seen.rewarded}}) {
    game.Do("calls");
    game.Do(fmt::format("tap {}", button));
    game.Do("wait 1");
    const bool ours = Contains(game.Do("calls").dump(), R"("service":"webView")") &&
                      Shows(game, "testWebView", "adClose");
    *count += ours ? 1 : 0;
    game.Do(ours && *count == seen.rewarded ? "wait 6" : "wait 0");
    game.Ask("tap adClose");
    game.Do("wait 1");
  }
  game.Do("show LevelUp");
  seen.squares += AwaitShown(game, "", "rawImage", 5) ? 1 : 0;
  game.Ask("tap buttonClaim");
  game.Do("wait 1");
}

/// Plays on until the server has been asked for nothing new for a while, however slow the build.
void AwaitDownloads(RunningGame& game, const FalsifyingServer& server) {
  for (int quiet = 0, asked = -1, step = 0; quiet < 3 && step < 60; ++step) {
    const int now = server.Requests("");
    quiet = now == asked ? quiet + 1 : 0;
    asked = now;
    game.Do("wait 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
}

/// The size of the files in the download cache, in MB.
double CacheMegabytes(const std::string& dataFolder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
    if (entry.is_regular_file() && entry.path().parent_path().filename() == "Temp") {
      bytes += entry.file_size();
    }
  }
  return static_cast<double>(bytes) / (1 << 20);
}

/// The addresses' paths of the creatives that the game dropped from its cache.
std::vector<std::string> DroppedCreatives(const RunningGame& game) {
  constexpr std::string_view kDropped = "Dropped asset http://";
  std::vector<std::string> paths;
  for (const std::string& line : Split(game.Log(), '\n')) {
    if (const std::size_t at = line.find(kDropped); at != std::string::npos) {
      const std::string address = line.substr(at + kDropped.size());
      const std::size_t path = address.find('/');
      paths.push_back(address.substr(path, address.find(' ') - path));
    }
  }
  return paths;
}

}  // namespace

void KeepCreativesInUse(int rounds) {
  FalsifyingServer server;
  const std::vector<std::string> options = CrossPromotionAtEveryTurn(server);
  // Plays that many rounds of every ad on a late-game save, on the same data each time.
  const auto play = [&](const std::string& dataFolder, const auto& afterwards) {
    RunningGame game(dataFolder, options);
    game.AwaitGameScreen();
    AwaitDownloads(game, server);
    OpenTesterPanel(game);
    AdsSeen seen;
    for (int round = 0; round < rounds; ++round) {
      TryEveryAd(game, seen);
      game.Do("wait 10");
    }
    afterwards(game);
    game.Quit();
    return seen;
  };
  const auto checkAllCame = [](const char* when, const AdsSeen& seen) {
    for (const int count :
         {seen.moreGames, seen.banners, seen.interstitials, seen.rewarded, seen.squares}) {
      if (count != seen.rounds) {
        throw std::runtime_error(fmt::format("{}, {}", when, seen.Text()));
      }
    }
  };
  {
    // Every creative valid, and together more than twice the cache.
    const TemporaryFolder data;
    PrepareLateGameSave(data.Path());
    server.Falsify({&Named("each picture padded to 8 MB, more than the cache holds"),
                    &Named("each video padded to 8 MB, more than the cache holds")});
    int refused = 0;
    const AdsSeen seen =
        play(data.Path(), [&](const RunningGame& game) { refused = CheckFilesInUse(game); });
    checkAllCame("with creatives of 8 MB", seen);
    fmt::print(
        "Creatives of 8 MB: {}; {} downloads found no room beside the files in use, and "
        "the cache held {:.0f} MB\n",
        seen.Text(), refused, CacheMegabytes(data.Path()));
  }
  for (const char* name : {"the video cut in half", "a small PNG as the video"}) {
    const TemporaryFolder data;
    PrepareLateGameSave(data.Path());
    server.Falsify({&Named(name)});
    std::vector<std::string> dropped;
    std::map<std::string, int> asked;
    const AdsSeen seen = play(data.Path(), [&](const RunningGame& game) {
      dropped = DroppedCreatives(game);
      for (const std::string& path : dropped) {
        asked[path] = server.Requests(path);
      }
    });
    if (seen.interstitials + seen.rewarded + seen.squares > 0 || dropped.empty()) {
      throw std::runtime_error(
          fmt::format("{}: {}; {} creatives dropped", name, seen.Text(), dropped.size()));
    }
    server.Falsify({});
    const AdsSeen next = play(data.Path(), [](const RunningGame&) {});
    checkAllCame(fmt::format("{}, at the next start", name).c_str(), next);
    for (const auto& [path, count] : asked) {
      if (server.Requests(path) == count) {
        throw std::runtime_error(
            fmt::format("{}: {} was dropped, and not fetched again at the next start", name, path));
      }
    }
    fmt::print(
        "{}: {}; {} creatives dropped from the cache, each fetched again at the next "
        "start, where {}\n",
        name, seen.Text(), dropped.size(), next.Text());
  }
}

}  // namespace gb::test
