/*
 * Reads a script line by line, runs each command against the game and prints one JSON answer per
 * command. RunScript feeds the lines to a Driver, whose table maps the first word to a method;
 * that method takes its own arguments, acts, and may add fields to the shared answer. Input
 * commands go through Submit, which also runs a frame, so the game moves on as the script does.
 * Faults are thrown as exceptions and turned into an error answer in one place, and the script
 * carries on after them.
 */
#include "app/driver/script_driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "app/application.h"
#include "app/driver/arguments.h"
#include "app/driver/frame_stepper.h"
#include "app/driver/internal/game_probe.h"
#include "app/driver/script_source.h"
#include "base/clock.h"
#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"

namespace gb::app {
namespace {

constexpr double kRestBeforeRelease = 0.3;

double Percentile(std::vector<float> values, double fraction) {
  // Must come first: with no values, size() - 1 would wrap around to a huge index.
  if (values.empty()) {
    return 0;
  }
  std::ranges::sort(values);
  // The index is cut down to a whole number: of ten values, 0.5 gives 4.5 and picks index 4, and
  // 0.99 gives 8.91 and picks index 8.
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

std::string Print(const JsonValue& value) {
  // An indent of -1 keeps the answer on one line, which the one-line-per-command output relies on.
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

bool Matches(const JsonValue& value, const std::string& expected) {
  if (value.is_number_float()) {
    // Compared as float, since a stored 0.1f widened to double is no longer equal to the double
    // 0.1. Text that is no number does not match.
    return ParseNumber<float>(expected) == value.get<float>();
  }
  // The expected text may be the string itself or JSON: 12 matches the number 12, true a boolean,
  // and null a key with nothing saved. The false makes a failed parse yield a discarded value
  // instead of an exception.
  return value == expected || value == JsonValue::parse(expected, nullptr, false);
}

class Driver {
 public:
  explicit Driver(Application& application) : application_(application), frames_(application) {}

  JsonValue Execute(Arguments arguments) {
    static const std::map<std::string, void (Driver::*)(Arguments&)> kCommands = {
        {"wait", &Driver::Wait},       {"tap", &Driver::Tap},
        {"press", &Driver::Press},     {"move", &Driver::Move},
        {"release", &Driver::Release}, {"drag", &Driver::Drag},
        {"key", &Driver::PressKey},    {"type", &Driver::Type},
        {"pause", &Driver::Pause},     {"resume", &Driver::Resume},
        {"quit", &Driver::Quit},       {"clock", &Driver::ShiftClock},
        {"outside", &Driver::Outside}, {"push", &Driver::Push},
        {"show", &Driver::Show},       {"state", &Driver::State},
        {"get", &Driver::Get},         {"ui", &Driver::Ui},
        {"calls", &Driver::Calls},     {"shot", &Driver::Shot},
        {"draw", &Driver::Draw},       {"stats", &Driver::Stats},
        {"expect", &Driver::Expect}};
    // Every command starts from a fresh success; fields left by the previous one must not leak
    // into this answer.
    answer_ = {{"ok", true}};
    try {
      const std::string name = arguments.Word();
      const auto command = kCommands.find(name);
      if (command == kCommands.end()) {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
      }
      (this->*command->second)(arguments);
    } catch (const std::exception& fault) {
      // Builds a new answer, so fields that the command had already added are dropped. What it has
      // done to the game by then stays done.
      return {{"ok", false}, {"error", fault.what()}};
    }
    return answer_;
  }

 private:
  void Submit(InputEvent event) {
    // A paused world runs no frames, so the event would be left waiting; the script gets an error
    // instead.
    if (World::Current().IsPaused()) {
      throw std::runtime_error("the game is paused");
    }
    Input::Current().Submit(std::move(event));
    // One frame per event lets the game see a press and its release in separate frames.
    frames_.Run(1);
  }

  void Wait(Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    frames_.Run(FrameStepper::FramesIn(seconds));
  }

  // "tap 0.5 0.5" is a place, anything other than two numbers is looked up as a phrase. Both
  // branches use up the line, so no End is needed.
  void Tap(Arguments& arguments) {
    Submit(PointerPress{arguments.IsPosition() ? arguments.Position()
                                               : *ui::FindTapPoint(arguments.Phrase())});
    Submit(PointerRelease{});
  }

  void Press(Arguments& arguments) {
    const Vec2 position = arguments.Position();
    arguments.End();
    Submit(PointerPress{position});
  }

  void Move(Arguments& arguments) {
    const Vec2 position = arguments.Position();
    arguments.End();
    Submit(PointerMove{position});
  }

  void Release(Arguments& arguments) {
    arguments.End();
    Submit(PointerRelease{});
  }

  // Takes the two positions and the duration before it presses, so a malformed line leaves the
  // pointer alone. A drag of 0.5 s runs 50 frames if nothing interrupts it: the press, 30 moves,
  // 18 at rest and the release.
  void Drag(Arguments& arguments) {
    const Vec2 from = arguments.Position();
    const Vec2 to = arguments.Position();
    // At least one step, so that a drag of 0 s still reaches its target.
    const int steps = std::max(1, FrameStepper::FramesIn(arguments.Seconds()));
    arguments.End();
    Submit(PointerPress{from});
    for (int step = 1; step <= steps && application_.PollWindow(); ++step) {
      // Counting from 1 to steps makes the last move land exactly on the target; the press has
      // already covered the start.
      Submit(PointerMove{Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    }
    // The pointer stands still for a while, so the release does not come straight out of a
    // movement.
    frames_.Run(FrameStepper::FramesIn(kRestBeforeRelease));
    Submit(PointerRelease{});
  }

  void PressKey(Arguments& arguments) {
    if (arguments.Phrase() != "back") {
      throw std::invalid_argument("the only key is \"back\"");
    }
    Submit(KeyPress{Key::Back});
  }

  // Takes the text as it is, so a # in it is typed and does not start a comment.
  void Type(Arguments& arguments) { Submit(TextEntry{arguments.Text()}); }

  void Pause(Arguments& arguments) {
    arguments.End();
    application_.SetPaused(true);
  }

  void Resume(Arguments& arguments) {
    arguments.End();
    application_.SetPaused(false);
  }

  void Quit(Arguments& arguments) {
    arguments.End();
    // Only asks; the next PollWindow returns false and thereby ends the frames and the script.
    World::Current().RequestQuit();
  }

  void ShiftClock(Arguments& arguments) {
    // Number and not Seconds, because a negative value is allowed here and shifts the clock back.
    const double seconds = arguments.Number();
    arguments.End();
    Clock::ShiftWallClock(TimeSpan::FromSeconds(seconds));
  }

  void Outside(Arguments& arguments) {
    const std::string key = arguments.Word();
    application_.Outside().SetSwitch(key, arguments.Phrase()).OrThrow();
  }

  void Push(Arguments& arguments) {
    // The message is taken whole, # included, and a frame is run after it.
    application_.Outside().Push(arguments.Text());
    frames_.Run(1);
  }

  void Show(Arguments& arguments) { ShowByName(arguments.Phrase()); }

  void State(Arguments& arguments) {
    arguments.End();
    answer_.update(DescribeState());
  }

  void Get(Arguments& arguments) { answer_["value"] = SavedValue(arguments.Phrase()); }

  void Ui(Arguments& arguments) {
    arguments.End();
    // This reference points into the answer. An ordered_json object keeps its fields in a vector,
    // so adding another field while the loop runs could leave it dangling.
    JsonValue& nodes = answer_["nodes"] = JsonValue::array();
    const auto rounded = [](double fraction) { return std::round(fraction * 1e4) / 1e4; };
    // The nodes are placed on the game's picture; a script's positions are fractions of the
    // window around it, letterbox bars included, as for tap.
    const Display& display = Display::Current();
    // Turns a share of the picture into a share of the window: with a picture 900 wide in a window
    // of 1200, a width of 0.5 becomes 0.375.
    const Vec2 toWindow = display.Size() / Vec2(display.WindowSize());
    for (const ui::VisibleNode& node : ui::ListVisibleNodes()) {
      const Vec2 center =
          display.ToWindowFraction(Vec2(node.center.x, 1 - node.center.y) * display.Size());
      const Vec2 size = node.size * toWindow;
      nodes.push_back({{"name", node.name},
                       {"path", node.path},
                       {"text", node.text},
                       {"x", rounded(center.x)},
                       {"y", rounded(center.y)},
                       {"w", rounded(size.x)},
                       {"h", rounded(size.y)},
                       {"tappable", node.tappable}});
    }
  }

  void Calls(Arguments& arguments) {
    arguments.End();
    // Parsed and not stored as text, so that the calls appear as JSON inside the answer.
    answer_["calls"] = JsonValue::parse(application_.Outside().Calls().TakeAsJson());
  }

  void Shot(Arguments& arguments) {
    const std::string path = arguments.Phrase();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    // A bare file name has no folder and skips the check. With the error code, a folder that
    // cannot be examined counts as missing and does not throw a filesystem error.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
      throw std::runtime_error(fmt::format("there is no folder {}", folder.string()));
    }
    application_.GetWindow().Screenshot()->SavePng(path).OrThrow();
  }

  void Draw(Arguments& arguments) {
    const std::string choice = arguments.Phrase();
    if (choice != "on" && choice != "off") {
      throw std::invalid_argument("drawing is \"on\" or \"off\"");
    }
    frames_.SetAlwaysDraw(choice == "on");
  }

  void Stats(Arguments& arguments) {
    arguments.End();
    // Taking the figures also clears them, so two calls in a row report separate stretches.
    // Without drawn frames the draw times are 0.
    const FrameStats stats = frames_.TakeStats();
    answer_.update({{"frames", stats.updateMs.size()},
                    {"update_ms_p50", Percentile(stats.updateMs, 0.5)},
                    {"update_ms_p99", Percentile(stats.updateMs, 0.99)},
                    {"draw_ms_p50", Percentile(stats.drawMs, 0.5)},
                    {"draw_ms_p99", Percentile(stats.drawMs, 0.99)},
                    {"draw_calls", stats.peak.drawCalls},
                    {"triangles", stats.peak.triangles}});
  }

  void Expect(Arguments& arguments) {
    const std::string field = arguments.Word();
    const std::string expected = arguments.Phrase();
    const JsonValue state = DescribeState();
    // The state comes first, so a field there hides a saved value of the same name; "expect gold
    // 100" reads the save only if the state has no gold.
    const JsonValue value = state.contains(field) ? state[field] : SavedValue(field);
    if (!Matches(value, expected)) {
      throw std::runtime_error(fmt::format("{} is {}, not {}", field, Print(value), expected));
    }
  }

  Application& application_;
  FrameStepper frames_;
  JsonValue answer_;
};

}  // namespace

bool RunScript(Application& application, ScriptSource& script) {
  Driver driver(application);
  bool succeeded = true;
  while (const auto line = script.NextLine([&] { return application.PollWindow(); })) {
    const Arguments arguments(*line);
    // Blank lines and comments get no answer, so answers match commands and not lines.
    if (arguments.IsEmpty()) {
      continue;
    }
    const JsonValue answer = driver.Execute(arguments);
    // One failure decides the result for good, but the remaining lines still run.
    succeeded &= answer["ok"].get<bool>();
    std::puts(Print(answer).c_str());
    // Flushed each time, so that a program reading through a pipe gets the answer before it sends
    // the next command.
    std::fflush(stdout);
  }
  return succeeded;
}

}  // namespace gb::app
