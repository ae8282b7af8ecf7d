/*
 * Parses a line-based text into named scores. Each line that is neither blank nor a '#' remark
 * becomes a Statement, and one ScoreReader runs them in file order. A voice therefore has to stand
 * above the notes that use it, and a clip or loop above the notes that go into it. Options are
 * removed as they are read, so whatever remains at the end of a statement is an error. Helpers
 * throw runtime_error, which ReadScores turns into an Error with file name and line number.
 */
#include "sounds/score_reader.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "base/number.h"
#include "base/random.h"
#include "base/text.h"

namespace gb::baker {
namespace {

float NumberOf(std::string_view word) {
  const auto number = ParseNumber<float>(word);
  if (!number || *number < 0) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 up", word));
  }
  return *number;
}

/// Hertz, or a note such as "F#4".
float PitchOf(std::string_view word) {
  // The index of a letter is its distance from C in semitones, and the spaces hold the places of
  // the sharps: C is 0, E is 4, F is 5 and B is 11.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const auto letter = word.empty() ? kSemitones.npos : kSemitones.find(word.front());
  if (letter == kSemitones.npos) {
    return NumberOf(word);
  }
  const bool sharp = word.substr(1).starts_with('#');
  // "F#4" gives 5 + 1 + 12 * 4 = 54, three semitones below A4, so about 370 Hz.
  const float semitone = static_cast<float>(letter + sharp) + 12 * NumberOf(word.substr(1 + sharp));
  constexpr float kSemitoneOfA4 = 57;
  return 440 * std::exp2((semitone - kSemitoneOfA4) / 12);
}

/// A line's words, with those of the form key=value set apart.
class Statement {
 public:
  explicit Statement(std::string_view line) {
    for (std::string& word : Split(line, ' ')) {
      if (const auto equals = word.find('='); equals != word.npos) {
        // The first '=' divides key from value, and a key given twice keeps its last value.
        options_[word.substr(0, equals)] = word.substr(equals + 1);
      } else if (!word.empty()) {
        // Runs of spaces yield empty words, which are dropped so that they do not shift the
        // indexes.
        words.push_back(std::move(word));
      }
    }
  }

  const std::string& Word(std::size_t index) const {
    if (index >= words.size()) {
      throw std::runtime_error("a word is missing");
    }
    return words[index];
  }

  // Extracting the option, not just looking it up, is what lets ExpectAllTaken find the ones that
  // no command asked for.
  float Take(const std::string& key, float fallback) {
    const auto option = options_.extract(key);
    return option ? NumberOf(option.mapped()) : fallback;
  }

  // Call it only after a command has taken its options; before that, valid ones would be reported
  // too.
  void ExpectAllTaken() const {
    if (!options_.empty()) {
      throw std::runtime_error(fmt::format("unknown option \"{}\"", options_.begin()->first));
    }
  }

  std::vector<std::string> words;

 private:
  std::map<std::string, std::string> options_;
};

// Carries state from line to line: the voices defined so far, the scores now being filled and the
// random sequence.
class ScoreReader {
 public:
  void Read(Statement statement) {
    const std::string& command = statement.Word(0);
    if (command == "voice") {
      ReadVoice(statement);
    } else if (command == "clip" || command == "loop") {
      ReadClip(statement);
    } else if (takes_.empty()) {
      throw std::runtime_error("notes need a clip or a loop above them");
    } else if (command == "play" || command == "hum") {
      ReadMelody(statement);
    } else if (command == "scatter") {
      ReadScatter(statement);
    } else {
      throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
    }
    statement.ExpectAllTaken();
  }

  std::map<std::string, Score> scores;

 private:
  void ReadVoice(Statement& statement) {
    // Naming a voice again extends it: new partials are appended, and options left out keep their
    // earlier values. Notes already read hold their own copy and do not change.
    Voice& voice = voices_[statement.Word(1)];
    for (std::size_t i = 2; i < statement.words.size(); ++i) {
      // "2:0.5" is a sine at twice the pitch and half the level.
      const auto halves = Split(statement.words[i], ':');
      voice.partials.push_back({NumberOf(halves.front()), NumberOf(halves.back())});
    }
    voice.noise = statement.Take("noise", voice.noise);
    voice.resonance = statement.Take("resonance", voice.resonance);
    voice.attack = statement.Take("attack", voice.attack);
    voice.decay = statement.Take("decay", voice.decay);
    voice.damping = statement.Take("damping", voice.damping);
    voice.bend = statement.Take("bend", voice.bend);
    voice.glide = statement.Take("glide", voice.glide);
  }

  void ReadClip(Statement& statement) {
    const Score score{.length = NumberOf(statement.Word(2)),
                      .loops = statement.Word(0) == "loop",
                      .peak = statement.Take("peak", Score{}.peak),
                      .echoDelay = statement.Take("echo", 0),
                      .echoLevel = statement.Take("wet", 0.25f)};
    // The lower limit also keeps the mix in Synthesize from being empty, where wrapping would
    // divide by zero.
    if (score.length < 0.01f || score.peak > 1) {
      throw std::runtime_error("a clip lasts at least 0.01 s and peaks at no more than 1");
    }
    const auto takes = static_cast<int>(statement.Take("takes", 1));
    // Notes below this line no longer reach the previous clip. With takes=0 the list stays empty,
    // and following notes are refused.
    takes_.clear();
    for (int take = 1; take <= takes; ++take) {
      const std::string& name = statement.Word(1);
      // Three takes of "hit" become hit_1, hit_2 and hit_3. The pointers stay valid because a
      // std::map does not move its elements when others are added. A name used again starts over
      // with an empty score.
      takes_.push_back(&(scores[takes > 1 ? fmt::format("{}_{}", name, take) : name] = score));
    }
  }

  // One note serves as a moving cursor. With step=0.1, "C4 . E4" sounds at 0 and 0.2 s, and a
  // repeat goes on from 0.3 s. A "|" takes no time.
  void ReadMelody(Statement& statement) {
    Note note = ReadNote(statement);
    note.steady = statement.Word(0) == "hum";
    const float step = statement.Take("step", 0.1f);
    for (auto repeats = static_cast<int>(statement.Take("repeat", 1)); repeats > 0; --repeats) {
      for (std::size_t i = 2; i < statement.words.size(); ++i) {
        if (statement.words[i] != "|") {
          AddChord(note, statement.words[i]);
          note.time += step;
        }
      }
    }
  }

  // The note is a copy, so the caller's cursor keeps its time and pitch. Pitches joined by '+'
  // start together, and each take gets the same ones.
  void AddChord(Note note, std::string_view chord) {
    if (chord == ".") {
      return;
    }
    for (const std::string& pitch : Split(chord, '+')) {
      note.pitch = PitchOf(pitch);
      for (Score* score : takes_) {
        score->notes.push_back(note);
      }
    }
  }

  void ReadScatter(Statement& statement) {
    const Note first = ReadNote(statement);
    const float low = PitchOf(statement.Word(2));
    const float high = PitchOf(statement.Word(3));
    const auto count = static_cast<int>(statement.Take("count", 1));
    // The takes were all made from one score, so the first one's length holds for the others.
    const float span = statement.Take("span", takes_.front()->length);
    // Random values are drawn anew for each take, which is what makes the takes of one clip
    // differ.
    for (Score* score : takes_) {
      for (int i = 0; i < count; ++i) {
        // A loop is evenly filled; a burst is densest and loudest at its start.
        const float place = (static_cast<float>(i) + random_.Value()) / static_cast<float>(count);
        Note& note = score->notes.emplace_back(first);
        // With count=4, the third note and a draw of 0.5 give place 0.625; a burst squares that to
        // about 0.39, which crowds notes towards the start.
        note.time += span * (score->loops ? place : place * place);
        // Interpolates by ratio, so that octaves are filled alike: halfway from 200 to 800 Hz is
        // 400 Hz, not 500.
        note.pitch = low * std::pow(high / low, random_.Value());
        note.gain *= random_.Range(0.3f, 1.0f) * (score->loops ? 1 : 1 - 0.8f * place);
      }
    }
  }

  Note ReadNote(Statement& statement) const {
    const auto voice = voices_.find(statement.Word(1));
    if (voice == voices_.end()) {
      throw std::runtime_error(fmt::format("unknown voice \"{}\"", statement.Word(1)));
    }
    return {
        .voice = voice->second, .time = statement.Take("at", 0), .gain = statement.Take("gain", 1)};
  }

  std::map<std::string, Voice> voices_;
  /// The scores that notes now go to.
  std::vector<Score*> takes_;
  // The fixed seed makes a bake repeatable, but the sequence is shared: a new scatter line changes
  // the ones below it.
  RandomGenerator random_{1};
};

}  // namespace

Result<std::map<std::string, Score>> ReadScores(std::string_view fileName, std::string_view text) {
  ScoreReader reader;
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    // Counted before blank lines and remarks are skipped, so that errors point to the real line.
    ++number;
    if (Trim(line).empty() || Trim(line).starts_with('#')) {
      continue;
    }
    try {
      reader.Read(Statement(line));
    } catch (const std::runtime_error& fault) {
      // Reading ends at the first bad line, and the scores gathered so far are dropped.
      return Error{fmt::format("{}:{}: {}", fileName, number, fault.what())};
    }
  }
  return std::move(reader.scores);
}

}  // namespace gb::baker
