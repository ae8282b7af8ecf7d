#pragma once

namespace gb::Vorlen::CrossPromo {

/// Registers the service, its two sources and its targets.
void RegisterTypes();

}  // namespace gb::Vorlen::CrossPromo
