/*
 * Hands out a single social-network plug-in and passes initialization and shutdown on to it. Both
 * share panels throw std::logic_error instead of opening.
 */
#pragma once

#include "ads_sdk/plugins/facebook.h"
#include "ads_sdk/plugins/not_implemented.h"
#include "framework/platform_services/plugins/plugins_service.h"

namespace gb::Vorlen::DAROZPlugins {

/// Of the social plug-ins, only the network itself is there.
class SocialPlugins final : public Plugins::ISocial {
 public:
  // Points into this object, so the pointer must not be used after this object is gone.
  Plugins::IFacebook* Facebook() override { return &facebook_; }
  void Initialize() override { facebook_.Initialize(); }
  void Deinitialize() override { facebook_.Deinitialize(); }

  void OpenSharePanel(const std::vector<std::string>&, const std::string&, Vec2) override {
    NotImplemented();
  }
  void OpenSharePanel(const std::string&, const Texture&, const std::string&) override {
    NotImplemented();
  }

 private:
  DAROZPlugins::Facebook facebook_;
};

}  // namespace gb::Vorlen::DAROZPlugins
