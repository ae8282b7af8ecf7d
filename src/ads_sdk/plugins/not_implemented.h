/*
 * Throws std::logic_error on behalf of plug-in members that do no work.
 */
#pragma once

#include <stdexcept>

namespace gb::Vorlen::DAROZPlugins {

[[noreturn]] inline void NotImplemented() {
  throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace gb::Vorlen::DAROZPlugins
