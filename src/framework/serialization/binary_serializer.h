#pragma once

#include <functional>
#include <stdexcept>

#include "framework/types/type_builder.h"

namespace gb::Vorlen {

class DeserializingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The compact binary form of saved data: a table of names, a table of type names, then the object
/// graph. Bytes are held in strings. An object that several pointers share is written once and is
/// shared again when read. Every type in the graph needs a name, and one that stands behind a
/// pointer to its base must be registered.
class BinarySerializer {
 public:
  /// Given the result, or null if the writing failed.
  using Callback = std::function<void(NullableString)>;

  /// @throws ArgumentNullException for a null pointer.
  template <class T>
  static std::string Serialize(const T& input) {
    return Write(RefTo(input), Encoding::Bytes);
  }
  /// The same in Base64.
  template <class T>
  static std::string SerializeToString(const T& input) {
    return Write(RefTo(input), Encoding::Base64);
  }

  /// Takes the values now, writes them on a thread of its own, and calls back through the
  /// main-thread queue. Guard the callback if its target can die meanwhile.
  template <class T>
  static void SerializeAsync(const T& input, Callback callback) {
    WriteAsync(RefTo(input), Encoding::Bytes, std::move(callback));
  }
  template <class T>
  static void SerializeToStringAsync(const T& input, Callback callback) {
    WriteAsync(RefTo(input), Encoding::Base64, std::move(callback));
  }

  /// Empty input is refused through `Exceptions::Throw`, and gives a default `T`.
  /// @throws DeserializingException for anything that is not a whole, sound `T`.
  template <class T>
  static T Deserialize(std::string_view bytes) {
    T value{};
    Read(bytes, Encoding::Bytes, {&TypeOf<T>(), &value});
    return value;
  }
  /// The same from Base64.
  template <class T>
  static T DeserializeFromString(std::string_view text) {
    T value{};
    Read(text, Encoding::Base64, {&TypeOf<T>(), &value});
    return value;
  }

 private:
  enum class Encoding { Bytes, Base64 };

  static std::string Write(ValueRef input, Encoding encoding);
  static void WriteAsync(ValueRef input, Encoding encoding, Callback callback);
  static void Read(std::string_view input, Encoding encoding, ValueRef target);
};

}  // namespace gb::Vorlen
