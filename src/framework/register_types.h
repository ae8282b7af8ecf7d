#pragma once

namespace gb::Vorlen {

/// Registers the least that the framework runs on: stored values, the log and the component host.
void RegisterCoreTypes();

/// Registers those and every other service of the framework.
void RegisterTypes();

}  // namespace gb::Vorlen
