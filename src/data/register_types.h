#pragma once

namespace gb::Vorlen::Data {

/// Registers the data service and all that its configuration and stored data may name.
void RegisterTypes();

}  // namespace gb::Vorlen::Data
