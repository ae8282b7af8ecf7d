/*
 * Turns an object into JSON text once, when the payload is created, so later changes to the object
 * do not reach the request.
 */
#pragma once

#include "framework/serialization/json.h"
#include "framework/web/web_request_payload.h"

namespace gb::Vorlen::Web {

/// An object that travels as the JSON body of a POST.
class JsonPayload final : public IWebRequestPayload {
 public:
  template <class T>
  static JsonPayload CreatePostFromObject(const T& payload) {
    return JsonPayload(Json::SerializeToString(payload));
  }

  std::string Payload() const override { return json_; }
  std::string ContentType() const override { return "application/json"; }
  std::string DefaultMethod() const override { return "POST"; }
  // Keeps the JSON out of the address; `WebRequest` takes it from `BinaryData` instead.
  bool AttachToUri() const override { return false; }
  std::optional<std::string> BinaryData() const override { return json_; }

 private:
  explicit JsonPayload(std::string json) : json_(std::move(json)) {}

  std::string json_;
};

}  // namespace gb::Vorlen::Web
