/*
 * Fills the system plug-in interface with members that all throw std::logic_error, Initialize and
 * Deinitialize included, so even starting it up ends in an exception.
 */
#pragma once

#include "ads_sdk/plugins/not_implemented.h"
#include "framework/platform_services/plugins/plugins_service.h"

namespace gb::Vorlen::DAROZPlugins {

/// Implements nothing, and raises none of its events.
class SystemNative final : public Plugins::ISystem {
 public:
  void Initialize() override { NotImplemented(); }
  void Deinitialize() override { NotImplemented(); }
  void CopyToClipboard(const std::string&) override { NotImplemented(); }
  // Needs no return statement, because NotImplemented is [[noreturn]] and control never comes back
  // to yield a value.
  std::string GetDeviceLocalization() const override { NotImplemented(); }
  std::string GetDeviceLanguage() const override { NotImplemented(); }
  std::string GetDeviceTypeString() const override { NotImplemented(); }
  void Vibrate(Plugins::VibrationLevel) override { NotImplemented(); }
  void EnableOnDemandVibration() override { NotImplemented(); }
  void DisableOnDemandVibration() override { NotImplemented(); }
  bool IsOnDemandVibrationEnabled() const override { NotImplemented(); }
};

}  // namespace gb::Vorlen::DAROZPlugins
