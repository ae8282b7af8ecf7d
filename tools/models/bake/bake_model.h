#pragma once

#include "engine/render/model.h"
#include "models/language/syntax.h"

namespace gb::baker {

/// The same source always gives the same model. Throws `SourceError`.
Model BakeModel(const Source& source);

}  // namespace gb::baker
