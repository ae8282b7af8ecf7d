/*
 * Turns the command line into an Options value, an answer to print, or an error. DeclareOptions
 * ties each option to a small reader that checks its text and writes straight into the Options
 * being filled. A reader rejects its text by throwing; the exception is rethrown under the
 * option's name as a parse error, which ParseOptions turns into an Error. The folders of the
 * current user are looked up last, and only if no option has set them.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/text.h"

namespace gb::app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kLargestPort = 65535;
/// A thousand years of boot clock, far beyond any machine's, and far inside what it can count.
constexpr double kLongestBootSeconds = 1000.0 * 365 * 24 * 3600;

[[noreturn]] void Refuse(std::string_view expected, std::string_view given) {
  throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, given));
}

// Text that is no number needs no check of its own: an empty optional compares less than any
// number, so it fails the test against `min` and comes back empty.
std::optional<int> NumberWithin(std::string_view text, int min, int max) {
  const auto number = ParseNumber<int>(text);
  return number >= min && number <= max ? number : std::nullopt;
}

void ReadSize(const std::string& text, WindowOptions& window) {
  const auto sides = Split(text, 'x');
  const auto width = NumberWithin(sides.front(), kSmallestSide, kLargestSide);
  const auto height = NumberWithin(sides.back(), kSmallestSide, kLargestSide);
  // A text without an "x", such as "800", is a single part that serves as both front and back, so
  // the count has to be checked as well as the two numbers.
  if (sides.size() != 2 || !width || !height) {
    Refuse(fmt::format("WxH, each from {} to {}", kSmallestSide, kLargestSide), text);
  }
  window.width = *width;
  window.height = *height;
}

std::string ReadAddress(const std::string& text) {
  const auto colon = text.rfind(':');
  // The last colon splits off the port, so a host may contain colons itself: "[::1]:8080" gives
  // port 8080. Port 0 is refused here, though --serve accepts it, because a client cannot connect
  // to "any free port".
  if (colon == 0 || colon == text.npos || !NumberWithin(text.substr(colon + 1), 1, kLargestPort)) {
    Refuse("HOST:PORT", text);
  }
  return text;
}

std::pair<std::string, std::string> ReadPair(const std::string& text) {
  // Splits at the first equals sign, so "a=b=c" is key "a" with value "b=c". The value may be
  // empty, the key may not.
  const auto equals = text.find('=');
  if (equals == 0 || equals == text.npos) {
    Refuse("KEY=VALUE", text);
  }
  return {text.substr(0, equals), text.substr(equals + 1)};
}

Clock::Boot ReadBoot(const std::string& text) {
  const auto at = text.rfind('@');
  const auto seconds = at == text.npos ? std::nullopt : ParseNumber<double>(text.substr(at + 1));
  const bool blank = text.find_first_of(" \t\r\n") != text.npos;
  // The range is tested in its positive form and then negated, so that a NaN, which fails every
  // comparison, is refused too.
  if (at == 0 || !seconds || !(*seconds >= 0 && *seconds < kLongestBootSeconds) || blank) {
    Refuse("ID@SECONDS, such as 4f1c2d7e@3600", text);
  }
  return {text.substr(0, at), TimeSpan::FromSeconds(*seconds)};
}

template <class T>
T Required(std::optional<T> value, std::string_view expected, std::string_view given) {
  if (!value) {
    Refuse(expected, given);
  }
  return *value;
}

void DeclareOptions(CLI::App& parser, Options& options) {
  using Reader = std::function<void(const std::string&)>;
  const auto add = [&](const char* name, const char* value, const char* help, const Reader& read) {
    // Holds the name and the reader by value, because the parser calls it long after this call of
    // `add` has returned. Whatever a reader throws becomes a ValidationError, a kind of
    // ParseError, so ParseOptions needs no handler for the readers' own exceptions.
    const auto readNamed = [name, read](const std::string& text) {
      try {
        read(text);
      } catch (const std::exception& fault) {
        throw CLI::ValidationError(name, fault.what());
      }
    };
    // With trigger_on_parse the reader runs at each occurrence, in command-line order. That makes
    // options repeatable: "--remote a=1 --remote b=2" sets both keys, and a repeated --seed keeps
    // the last number.
    parser.add_option_function<std::string>(name, readNamed, help)
        ->type_name(value)
        ->trigger_on_parse();
  };

  add("--data-dir", "DIR", "Keep saves, cache and the local server's data under DIR",
      [&](const auto& text) {
        // An empty one would quietly mean the player's own saves.
        if (text.empty()) {
          Refuse("a folder", text);
        }
        options.paths = platform::DevicePaths::Under(text);
      });
  add("--size", "WxH", "Window size in pixels",
      [&](const auto& text) { ReadSize(text, options.window); });
  parser.add_flag("--headless", options.window.headless, "No window and no sound");
  add("--script", "FILE", "Take commands from FILE, - for standard input",
      [&](const auto& text) { options.script = text; });
  add("--seed", "N", "Seed of the game's random source", [&](const auto& text) {
    // Parsed as signed but stored as unsigned, so negative seeds are accepted and wrap: -1 becomes
    // 18446744073709551615.
    options.seed = Required(ParseNumber<std::int64_t>(text), "a whole number", text);
  });
  add("--now", "TIME", "Where the wall clock starts, as 2030-01-01T10:00:00Z",
      [&](const auto& text) {
        options.now =
            Required(DateTime::ParseIso(text), "a time such as 2030-01-01T10:00:00Z", text);
      });
  add("--boot", "ID@SECONDS",
      "The machine's boot that the run is on, and its boot clock's reading at the start",
      [&](const auto& text) { options.boot = ReadBoot(text); });
  add("--remote", "KEY=VALUE", "A value that the remote configuration serves; repeatable",
      [&](const auto& text) {
        auto [key, value] = ReadPair(text);
        options.outside.remote.Set(std::move(key), std::move(value));
      });
  add("--outside", "KEY=VALUE",
      "A switch of the stand-ins: network, consent, ads, installed or user", [&](const auto& text) {
        const auto [key, value] = ReadPair(text);
        options.outside.switches.Set(key, value).OrThrow();
      });
  add("--services", "HOST:PORT", "Use the local server at this address, not an embedded one",
      [&](const auto& text) { options.outside.servicesAddress = ReadAddress(text); });
  add("--serve", "PORT", "Run only the local server, on loopback", [&](const auto& text) {
    options.servePort = Required(NumberWithin(text, 0, kLargestPort), "a port", text);
  });
  parser.add_flag("--developer", options.developer, "F1 opens the developer screen");
  parser.add_flag("--verbose", options.verbose, "Log at every level");
  parser.set_version_flag("--version", "Grinder Bay " GB_VERSION "\n");
}

}  // namespace

Result<Options> ParseOptions(int argc, const char* const* argv) {
  Options options{.window = {.title = "Grinder Bay"}};
  CLI::App parser("Grinder Bay: drag things into the shredder, earn gold, buy more things.",
                  "grinder-bay");
  DeclareOptions(parser, options);
  // Help and version requests are also thrown as kinds of ParseError, so their handlers must stand
  // before the general one, or they would be reported as errors.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Options{.answer = parser.help()};
  } catch (const CLI::CallForVersion& version) {
    return Options{.answer = version.what()};
  } catch (const CLI::ParseError& fault) {
    return Error{fmt::format("{} (see --help)", fault.what())};
  }

  if (options.paths.persistentData.empty()) {
    const auto paths = platform::DevicePaths::ForCurrentUser();
    if (!paths) {
      return paths.GetError();
    }
    options.paths = *paths;
  }
  return options;
}

}  // namespace gb::app
