#pragma once

#include <string>
#include <string_view>

namespace gb::ScriptLocalization {

/// The text of the term with that key in the current language, its {PARAMETERS} left as they are.
std::string Text(std::string_view key);

}  // namespace gb::ScriptLocalization

// For every term of content/terms, say "Game/Try It", this declares its key
// `ScriptTerms::Game::Try_It` and its text `ScriptLocalization::Game::Try_It()`.
#include "generated/term_accessors.h"
