#pragma once

#include <string_view>

#include "platform/sdk/sdk_values.h"

namespace gb::ads {

/// The scalars of a property list whose root is a dictionary, as text; a boolean reads "True" or
/// "False". Anything else reads as an empty list.
platform::SdkTexts ReadPropertyList(std::string_view bytes);

}  // namespace gb::ads
