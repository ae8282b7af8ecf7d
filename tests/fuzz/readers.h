#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/containers/data_container.h"
#include "data/properties/property_data.h"
#include "framework/serialization/binary_serializer.h"

namespace gb::fuzz {

/// Reads a stored container as the game does. Tells whether it was taken; anything but a refusal
/// throws. What was taken is written again, and must read back to the same bytes.
inline bool ReadSave(std::string_view input) {
  using Vorlen::BinarySerializer;
  std::string written;
  try {
    written = BinarySerializer::Serialize(
        BinarySerializer::Deserialize<Vorlen::Data::PropertyDataMap>(input));
  } catch (const Vorlen::DeserializingException&) {
    return false;
  }
  const std::string again = BinarySerializer::Serialize(
      BinarySerializer::Deserialize<Vorlen::Data::PropertyDataMap>(written));
  if (again != written) {
    throw std::logic_error("a container that was read does not read back as it was written");
  }
  return true;
}

/// Reads a stored text as a container does, in the form the text itself shows (JSON, or the binary
/// form's text), whatever form is configured. Tells whether it was taken; anything but a refusal
/// throws.
inline bool ReadStoredText(std::string_view input) {
  try {
    Vorlen::Data::DataContainer::DeserializeMap(std::string(input));
  } catch (const std::runtime_error&) {
    return false;
  }
  return true;
}

}  // namespace gb::fuzz
