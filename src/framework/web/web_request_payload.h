#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"

namespace gb::Vorlen::Web {

/// What a request carries, in its address or as its body.
class IWebRequestPayload {
 public:
  virtual ~IWebRequestPayload() = default;

  virtual std::string Payload() const = 0;
  virtual std::string ContentType() const = 0;
  virtual std::string DefaultMethod() const = 0;
  /// Whether `Payload` is appended to the address. Otherwise that text is not sent.
  virtual bool AttachToUri() const = 0;
  /// The body, if there is one.
  virtual std::optional<std::string> BinaryData() const = 0;
};

/// A form that travels in the address.
class UrlEncodedPayload final : public IWebRequestPayload {
 public:
  /// Values are escaped; keys are taken as they are.
  static UrlEncodedPayload CreateFromDictionary(const OrderedMap<std::string, std::string>& fields);

  std::string Payload() const override { return payload_; }
  std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
  std::string DefaultMethod() const override { return "GET"; }
  bool AttachToUri() const override { return true; }
  std::optional<std::string> BinaryData() const override { return std::nullopt; }

 private:
  std::string payload_;
};

}  // namespace gb::Vorlen::Web
