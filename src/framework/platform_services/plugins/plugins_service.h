/*
 * Declares the plug-in service and the families of functions reached through it. A caller gets
 * IPluginsService, waits for Initialized if IsInitialized() is false, asks for a family and tests
 * the pointer before use. The events are plain members of the interfaces here, so an
 * implementation inherits them and raises them itself.
 */
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "framework/core/core_service.h"
#include "framework/platform_services/plugins/facebook_plugin.h"

namespace gb::Vorlen {

namespace Plugins {

// Families that other platforms and games have. Here they are always absent.
class IAds;
class IPushNotification;
class ILocalNotification;
class IGameServices;
class IPrivacy;
class ITwitter;
class ISms;
class IMail;
class IWhatsapp;
class IRating;

class ITracking {
 public:
  virtual ~ITracking() = default;

  virtual void LogEvent(const std::string& name) = 0;
};

class ISocial {
 public:
  virtual ~ISocial() = default;

  virtual IFacebook* Facebook() = 0;
  // Returning null needs no full type, so the forward declarations above are enough, and an
  // implementation overrides just the families it has.
  virtual ITwitter* Twitter() { return nullptr; }
  virtual ISms* Sms() { return nullptr; }
  virtual IMail* Mail() { return nullptr; }
  virtual IWhatsapp* Whatsapp() { return nullptr; }
  virtual IRating* Rating() { return nullptr; }

  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
  virtual void OpenSharePanel(const std::vector<std::string>& messages,
                              const std::string& mailTitle, Vec2 screenPosition) = 0;
  virtual void OpenSharePanel(const std::string& message, const Texture& picture,
                              const std::string& mailTitle) = 0;
};

class ISystem {
 public:
  virtual ~ISystem() = default;

  Event<> EnableAllTouches;
  Event<> DisableAllTouches;
  Event<> BackFromBackground;
  Event<const std::string&> StartWithShortcutItem;

  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual std::string GetDeviceLocalization() const = 0;
  virtual std::string GetDeviceLanguage() const = 0;
  virtual std::string GetDeviceTypeString() const = 0;
  // The default level comes from the type the call is made through, so another default in an
  // override has no effect on calls through ISystem.
  virtual void Vibrate(VibrationLevel level = VibrationLevel::Medium) = 0;
  virtual void EnableOnDemandVibration() = 0;
  virtual void DisableOnDemandVibration() = 0;
  virtual bool IsOnDemandVibrationEnabled() const = 0;
};

class IConfig {
 public:
  virtual ~IConfig() = default;

  // PluginsRemoteConfigHandler reads its parameter again at each raise, so GetParameter must
  // already give the new values by then.
  Event<> NewConfigDownloaded;

  virtual bool IsConfigDownloaded() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
  virtual bool IsInReview() const = 0;
  // PluginsRemoteConfigHandler passes "" as the default and takes an empty result for no patch, so
  // it treats an absent key and an empty value alike.
  virtual std::string GetParameter(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace Plugins

/// What outside SDKs offer, in families; a family that is absent is null. The framework only
/// declares it. An operation that an implementation lacks throws `std::logic_error`.
class IPluginsService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IPluginsService>& type) {
    type.Name("Vorlen.Plugins.IPluginsService").Bases<ICoreService>();
    type.ServiceTypeKey("servicesFacade/servicesConfig/pluginsServiceType",
                        "Vorlen.TestPlugins.TestPluginsService");
  }

  // PluginsRemoteConfigHandler waits for this if IsInitialized() is still false, so an
  // implementation that becomes ready later without raising it gets no remote patch applied.
  Event<> Initialized;

  virtual Plugins::GameState GameState() const = 0;
  virtual void SetGameState(Plugins::GameState state) = 0;

  virtual Plugins::ISocial* Social() = 0;
  virtual Plugins::ISystem* System() = 0;
  // Null is allowed although the method is pure; PluginsRemoteConfigHandler then stops without a
  // patch.
  virtual Plugins::IConfig* Config() = 0;
  virtual Plugins::IAds* Ads() { return nullptr; }
  virtual Plugins::IPushNotification* PushNotification() { return nullptr; }
  virtual Plugins::ILocalNotification* LocalNotification() { return nullptr; }
  virtual Plugins::ITracking* Tracking() { return nullptr; }
  virtual Plugins::IGameServices* GameServices() { return nullptr; }
  virtual Plugins::IPrivacy* Privacy() { return nullptr; }
};

}  // namespace gb::Vorlen
