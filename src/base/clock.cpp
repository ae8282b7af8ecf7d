/*
 * Keeps the game's clocks: frame times, the wall clock, the uptime and the machine's boot clock.
 * BeginFrame advances the frame times once per frame. The wall clock and uptime are a base plus a
 * stored offset: the base is the system's clock in a normal run and zero in a simulated one, where
 * BeginFrame moves the offsets itself. Reset selects the mode and must come before a SetBoot that
 * is meant to last, since it sets a boot of its own.
 */
#include "base/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>

#include "base/random_guid.h"

namespace gb {
namespace {

struct FrameTimes {
  float delta = 0;
  float realDelta = 0;
  double time = 0;
  double realTime = 0;
  std::int64_t frame = 0;
  float scale = 1;
  float fixedDelta = 0.02f;
  bool inFixedStep = false;
};

FrameTimes times;
std::atomic<bool> wallIsSimulated = false;
/// The simulated date, or else the distance from the system's.
std::atomic<std::int64_t> wallTicks = 0;
/// The simulated uptime, or else the distance from the system's.
std::atomic<std::int64_t> uptimeTicks = 0;

DateTime SystemNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {DateTime::kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

/// The system's own uptime, which goes on while the machine sleeps.
std::int64_t SystemUptimeTicks() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // A tick is 100 nanoseconds, so 1,500 ns count as 15 ticks.
  return now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / 100;
}

/// The boot of this run, and its clock's reading when the uptime was zero. Main thread only.
std::string bootId;
TimeSpan bootClockAtStart;

}  // namespace

float Clock::DeltaTime() {
  return times.inFixedStep ? times.fixedDelta : times.delta;
}

float Clock::RealDeltaTime() {
  return times.realDelta;
}

double Clock::Time() {
  return times.time;
}

double Clock::RealTime() {
  return times.realTime;
}

std::int64_t Clock::Frame() {
  return times.frame;
}

float Clock::TimeScale() {
  return times.scale;
}

void Clock::SetTimeScale(float scale) {
  times.scale = std::max(0.0f, scale);
}

float Clock::FixedDeltaTime() {
  return times.fixedDelta;
}

void Clock::SetFixedDeltaTime(float seconds) {
  constexpr float kShortestStep = 0.001f;
  // A floor of one millisecond, so that a step of zero or less can never be stored.
  times.fixedDelta = std::max(kShortestStep, seconds);
}

DateTime Clock::UtcNow() {
  return (wallIsSimulated ? DateTime{} : SystemNow()) + TimeSpan{wallTicks};
}

TimeSpan Clock::Uptime() {
  return TimeSpan{(wallIsSimulated ? 0 : SystemUptimeTicks()) + uptimeTicks};
}

const std::string& Clock::BootId() {
  return bootId;
}

TimeSpan Clock::BootClock() {
  return bootClockAtStart + Uptime();
}

Clock::Boot Clock::MachineBoot() {
  std::string id;
  // If the file cannot be read, the id stays empty and no error is raised.
  std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
  return {id, TimeSpan{SystemUptimeTicks()}};
}

Clock::Boot Clock::NewBoot() {
  return {RandomGuid(), {}};
}

void Clock::Reset(std::optional<DateTime> simulatedStart) {
  times = {};
  wallIsSimulated = simulatedStart.has_value();
  wallTicks = simulatedStart.value_or(DateTime{}).ticks;
  // Starts the uptime at zero by cancelling the system's reading. Both this and the mode must be
  // set before SetBoot, which reads Uptime.
  uptimeTicks = wallIsSimulated ? 0 : -SystemUptimeTicks();
  SetBoot(wallIsSimulated ? NewBoot() : MachineBoot());
}

void Clock::SetBoot(Boot boot) {
  bootId = std::move(boot.id);
  // Stores the boot clock's reading at uptime zero. Given 3600 s at an uptime of 10 s, it keeps
  // 3590 s, and BootClock reads 3605 s at an uptime of 15 s.
  bootClockAtStart = boot.time - Uptime();
}

void Clock::BeginFrame(double realSeconds) {
  // The cap comes before the scale and limits game time only, so after a long stall real time
  // still counts in full.
  const double gameSeconds = std::min<double>(realSeconds, kMaxDeltaTime) * times.scale;
  times.delta = static_cast<float>(gameSeconds);
  times.realDelta = static_cast<float>(realSeconds);
  times.time += gameSeconds;
  times.realTime += realSeconds;
  ++times.frame;
  // The system's clocks move by themselves; simulated ones move only when told, and by real rather
  // than scaled seconds.
  if (wallIsSimulated) {
    PassTime(TimeSpan::FromSeconds(realSeconds));
  }
}

void Clock::SetInFixedStep(bool inFixedStep) {
  times.inFixedStep = inFixedStep;
}

// Moves the date alone, as if someone had reset the clock; PassTime moves the uptime with it. Sums
// that would overflow stop at the limit.
void Clock::ShiftWallClock(TimeSpan span) {
  wallTicks = SaturatingAdd(wallTicks.load(), span.ticks);
}

void Clock::PassTime(TimeSpan span) {
  ShiftWallClock(span);
  uptimeTicks = SaturatingAdd(uptimeTicks.load(), span.ticks);
}

}  // namespace gb
