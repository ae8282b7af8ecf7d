/*
 * Registers the framework's types with `ReflectionUtility`, which makes them available by stored
 * name at run time. `RegisterTypes` starts with the core set and then adds the services, so a
 * caller needs one of the two functions, not both. Reading saved data depends on this as well: a
 * type name that differs from the declared type's is resolved through `ReflectionUtility`.
 */
#include "framework/register_types.h"

#include "framework/assets/assets_service.h"
#include "framework/core/activity_service.h"
#include "framework/core/input_service.h"
#include "framework/logging/logger_configurator.h"
#include "framework/platform_services/app_reviews_service.h"
#include "framework/platform_services/application_metadata_service.h"
#include "framework/platform_services/facebook/facebook_service.h"
#include "framework/platform_services/firebase/firebase_analytics.h"
#include "framework/platform_services/firebase/firebase_crashlytics.h"
#include "framework/platform_services/firebase/firebase_messaging.h"
#include "framework/platform_services/firebase/firebase_remote_config.h"
#include "framework/platform_services/firebase/firebase_remote_config_handler.h"
#include "framework/platform_services/plugins/plugins_remote_config_handler.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "framework/privacy/advertisements_service.h"
#include "framework/privacy/advertising_id_service.h"
#include "framework/privacy/advertising_identifier_consent_view.h"
#include "framework/privacy/consent_service.h"
#include "framework/privacy/usercentrics_consent_view.h"
#include "framework/property/property_tree.h"
#include "framework/types/reflection_utility.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen {

// `ISmartProperty::Create` composes the name of a `SmartProperty` from its value type and looks
// that name up, so the first list decides which value types it can serve. A value type outside it,
// such as `double`, gets null until its own `SmartProperty` is registered too.
void RegisterCoreTypes() {
  // Before the tree, whose text properties have the same stored name as the nullable ones.
  ReflectionUtility::Register<SmartProperty<bool>, SmartProperty<int32_t>, SmartProperty<int64_t>,
                              SmartProperty<float>, SmartProperty<NullableString>>();
  ReflectionUtility::Register<PropertyTree>();
  ReflectionUtility::Register<EngineOutput, ConsoleOutput, LoggerConfiguratorConfigNode>();
  ReflectionUtility::Register<LoggerConfiguratorService, ComponentHostService>();
}

void RegisterTypes() {
  RegisterCoreTypes();
  ReflectionUtility::Register<Assets::AssetsService, IPluginsService>();
  ReflectionUtility::Register<InputService, ActivityService>();
  ReflectionUtility::Register<Initialization::PluginsRemoteConfigHandler,
                              Firebase::FirebaseRemoteConfigHandler>();
  ReflectionUtility::Register<Privacy::ConsentService, Privacy::AdvertisingIdentifierConsentView,
                              Privacy::Usercentrics::UsercentricsConsentView>();
  ReflectionUtility::Register<Metadata::ApplicationMetadataService,
                              AppReviews::AndroidAppReviewsService>();
  // No platform check stands around the Android classes, so they are registered wherever this
  // function runs.
  ReflectionUtility::Register<Firebase::AndroidFirebase, Firebase::AndroidFirebaseRemoteConfig>();
  ReflectionUtility::Register<
      Firebase::FirebaseService, Firebase::AndroidFirebaseCrashlyticsService,
      Firebase::AndroidFirebaseMessagingService, Firebase::FirebaseRemoteConfigService>();
  ReflectionUtility::Register<Advertisements::AdvertisementsService,
                              AdvertisingId::AndroidAdvertisingIdService,
                              Facebook::FacebookService>();
}

}  // namespace gb::Vorlen
