#pragma once

#include <functional>
#include <string>

namespace gb::standins {

/// Asks whether to log in as that user, over everything and across scene loads.
void ShowLoginDialog(const std::string& userName, std::function<void(bool confirmed)> answered);

}  // namespace gb::standins
