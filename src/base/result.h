#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace gb {

/// Why something failed, in one line that a person can act on.
struct Error {
  std::string message;
};

/// A value or an `Error`; `Result<>` carries no value and is made with `return {};`. An error type
/// of its own, `E`, holds more than the line; it has a `message` too.
template <class T = void, class E = Error>
class Result;

template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  Result(E error) : error_(std::move(error)) {}

  explicit operator bool() const { return !error_; }
  /// Only for a failed result.
  const E& GetError() const { return error_.value(); }
  /// Throws the error, if there is one.
  void OrThrow() const {
    if (error_) {
      throw std::runtime_error(error_->message);
    }
  }

 private:
  std::optional<E> error_;
};

/// Reading the value of a failed result throws its error.
template <class T, class E>
class [[nodiscard]] Result : public Result<void, E> {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(E error) : Result<void, E>(std::move(error)) {}

  T& operator*() & { return *operator->(); }
  const T& operator*() const& { return *operator->(); }
  T operator*() && { return std::move(*operator->()); }

  T* operator->() {
    this->OrThrow();
    return &*value_;
  }

  const T* operator->() const {
    this->OrThrow();
    return &*value_;
  }

  T ValueOr(T fallback) const { return value_.value_or(std::move(fallback)); }

 private:
  std::optional<T> value_;
};

template <class T>
Result(T) -> Result<T>;

}  // namespace gb
