/*
 * Joins the two stages of each direction: writing captures a value into a member tree and then
 * encodes the tree, while reading decodes a tree and then builds the target from it. Base64 is a
 * last step on the way out and a first one on the way in.
 */
#include "framework/serialization/binary_serializer.h"

#include <thread>

#include "base/diagnostics.h"
#include "framework/core/exceptions.h"
#include "framework/serialization/internal/member_tree.h"
#include "framework/utility/cryptography_utility.h"
#include "framework/utility/thread_utility.h"

namespace gb::Vorlen {

std::string BinarySerializer::Write(ValueRef input, Encoding encoding) {
  if (!Unwrap(input)) {
    Exceptions::Throw(ArgumentNullException("input"));
    throw ArgumentNullException("data");
  }
  std::string bytes = binary::WriteBytes(binary::Capture(input));
  return encoding == Encoding::Base64 ? CryptographyUtility::ToBase64(bytes) : bytes;
}

void BinarySerializer::WriteAsync(ValueRef input, Encoding encoding, Callback callback) {
  if (!Unwrap(input) || !callback) {
    throw ArgumentNullException(callback ? "input" : "callback");
  }
  // The capture runs in the caller's thread, before the new one starts, so the input may change or
  // die afterwards.
  std::thread([root = binary::Capture(input), encoding, callback = std::move(callback)]() mutable {
    // Stays null if the writing fails, so that the callback still hears of it.
    NullableString result;
    RunLogged([&] {
      std::string bytes = binary::WriteBytes(root);
      result = encoding == Encoding::Base64 ? CryptographyUtility::ToBase64(bytes) : bytes;
    });
    ThreadUtility::ExecuteOnMainThread(
        [callback = std::move(callback), result = std::move(result)] { callback(result); });
  }).detach();
}

void BinarySerializer::Read(std::string_view input, Encoding encoding, ValueRef target) {
  if (input.empty()) {
    Exceptions::Throw(ArgumentNullException("input"));
    return;
  }
  const NullableString bytes =
      encoding == Encoding::Base64 ? CryptographyUtility::FromBase64(input) : std::string(input);
  if (!bytes) {
    throw DeserializingException("The input is not valid Base64.");
  }
  // A failure can leave `target` half filled; the callers in the header then lose it with the
  // exception.
  try {
    binary::Build(binary::ReadBytes(*bytes, *target.type), target);
  } catch (const std::exception& cause) {
    throw DeserializingException(fmt::format(
        "An error occured during the deserialization. Details are in the inner exception.\n{}",
        cause.what()));
  }
}

}  // namespace gb::Vorlen
