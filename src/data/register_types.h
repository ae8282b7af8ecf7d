#pragma once

namespace gb::Vorlen::Data {

/// Registers the data service and all that its configuration and stored data may name, and makes
/// the stored data the judge of configuration patches.
void RegisterTypes();

}  // namespace gb::Vorlen::Data
