/*
 * Checks that an event stays sound when its own handlers connect, disconnect, raise it again or
 * destroy it in the middle of a raise.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include <string>

#include "base/handle.h"

namespace gb {
namespace {

TEST(Event, HandlersMayChangeTheSubscribersWhileItIsRaised) {
  Event<int> event;
  const Trackable owner;
  std::string calls;
  Connection second;
  // The subscription is gone before its handler runs, so the nested raise adds "2" without a
  // second "a".
  event.SubscribeOnce(owner, [&](int) {
    calls += 'a';
    second.Disconnect();
    event.Subscribe(owner, [&](int value) { calls += std::to_string(value); });
    event.Raise(2);
  });
  second = event.Connect([&](int) { calls += 'b'; });
  event.Raise(1);
  event.Unsubscribe(owner);
  event.Raise(3);
  EXPECT_EQ(calls, "a2");
}

TEST(Event, AHandlerMayDestroyTheEventAndAnotherOwner) {
  auto event = std::make_unique<Event<>>();
  auto owner = std::make_unique<Trackable>();
  const Handle handle = *owner;
  event->Subscribe(Lifetime::Forever(), [&] {
    // The second handler must not run after this, although the raise has already begun.
    owner.reset();
    event.reset();
  });
  event->Subscribe(*owner, [] { FAIL(); });
  event->Raise();
  EXPECT_FALSE(handle);
  EXPECT_THROW(*handle, std::logic_error);
}

}  // namespace
}  // namespace gb
