#pragma once

#include <string>
#include <vector>

#include "framework/types/type_builder.h"

namespace gb::Vorlen::Privacy {

/// Flags.
enum class ConsentType { None = 0, Legal = 1, AdvertisingIdentifier = 2, All = 3 };

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
  return static_cast<ConsentType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ConsentType Without(ConsentType types, ConsentType removed) {
  return static_cast<ConsentType>(static_cast<int>(types) & ~static_cast<int>(removed));
}
/// Whether the two share a flag.
constexpr bool Intersects(ConsentType a, ConsentType b) {
  return Without(a, b) != a;
}

enum class ConsentStatus { Unknown, Granted, Denied };

void Describe(TypeBuilder<ConsentType>& type);
void Describe(TypeBuilder<ConsentStatus>& type);

struct Consent {
  /// A single type.
  ConsentType type = ConsentType::None;
  /// The template of one data-processing service; empty for the advertising identifier.
  std::string serviceIdentifier;
  ConsentStatus status = ConsentStatus::Unknown;

  bool operator==(const Consent&) const = default;
};

/// A failure when `error` is not empty.
struct ConsentViewResult {
  std::string error;
  std::vector<Consent> consents;
};

}  // namespace gb::Vorlen::Privacy
