#pragma once

namespace gb::ads {

/// Registers the plug-in service.
void RegisterTypes();

}  // namespace gb::ads
