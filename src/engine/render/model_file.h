#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/model.h"

namespace gb {

/// The bytes of a model file. They are a build product, in the byte order of the building machine.
std::string EncodeModel(const Model& model);

/// Empty if the bytes are cut short, of another version, or hold an index that is out of range.
std::optional<Model> DecodeModel(std::string_view bytes);

}  // namespace gb
