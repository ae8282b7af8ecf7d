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

/// A value or an `Error`; `Result<>` carries no value and is made with `return {};`.
template <class T = void>
class Result;

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}

  explicit operator bool() const { return !error_; }
  /// Only for a failed result.
  const Error& GetError() const { return error_.value(); }
  /// Throws the error, if there is one.
  void OrThrow() const {
    if (error_) {
      throw std::runtime_error(error_->message);
    }
  }

 private:
  std::optional<Error> error_;
};

/// Reading the value of a failed result throws its error.
template <class T>
class [[nodiscard]] Result : public Result<void> {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : Result<void>(std::move(error)) {}

  T& operator*() & { return *operator->(); }
  const T& operator*() const& { return *operator->(); }
  T operator*() && { return std::move(*operator->()); }

  T* operator->() {
    OrThrow();
    return &*value_;
  }

  const T* operator->() const {
    OrThrow();
    return &*value_;
  }

  T ValueOr(T fallback) const { return value_.value_or(std::move(fallback)); }

 private:
  std::optional<T> value_;
};

}  // namespace gb
