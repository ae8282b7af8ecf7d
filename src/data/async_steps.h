#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// Steps that answer through a callback, at once or later, joined into one that does the same.
namespace gb::Vorlen::Data {

/// Receives true on success. Wherever one is a parameter it may be empty.
using ResultCallback = std::function<void(bool success)>;

using Step = std::function<void(ResultCallback done)>;
using IndexedStep = std::function<void(std::size_t index, ResultCallback done)>;

/// Starts each step when the one before has succeeded; the first failure ends the walk.
void RunInSequence(std::size_t count, IndexedStep step, ResultCallback done);

/// Starts all steps now, and answers when the last has: true if every one succeeded.
void RunTogether(std::size_t count, const IndexedStep& step, ResultCallback done);

template <class Item, class ItemStep>
void ForEachInSequence(std::vector<Item> items, ItemStep step, ResultCallback done) {
  const std::size_t count = items.size();
  RunInSequence(
      count,
      [items = std::move(items), step = std::move(step)](std::size_t index, ResultCallback next) {
        step(items[index], std::move(next));
      },
      std::move(done));
}

template <class Item, class ItemStep>
void ForEachTogether(std::vector<Item> items, ItemStep step, ResultCallback done) {
  RunTogether(
      items.size(),
      [&](std::size_t index, ResultCallback report) { step(items[index], std::move(report)); },
      std::move(done));
}

inline void RunInSequence(std::vector<Step> steps, ResultCallback done) {
  ForEachInSequence(
      std::move(steps), [](const Step& step, ResultCallback next) { step(std::move(next)); },
      std::move(done));
}

inline void RunTogether(const std::vector<Step>& steps, ResultCallback done) {
  RunTogether(
      steps.size(), [&](std::size_t index, ResultCallback report) { steps[index](report); },
      std::move(done));
}

}  // namespace gb::Vorlen::Data
