#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "models/language/source_error.h"

namespace gb::baker {

using Variables = std::map<std::string, double, std::less<>>;

/// The values of comma-separated arithmetic such as "i*2-1,sin(30),0". Throws `SourceError`.
std::vector<double> Evaluate(std::string_view text, const Variables& variables,
                             const SourceLine& line);

}  // namespace gb::baker
