/*
 * Plays the consent SDK: it decides whether the player has to be asked, shows one dialog for all
 * who wait, and hands each listener the decisions as JSON. Both entry points lead to Ask, which
 * either answers at once from Decisions or queues the listener and opens the dialog. OnAnswered
 * then restores the time scale, remembers the answer and empties the queue.
 */
#include "standins/sdk/consent_stand_in.h"

#include <fmt/core.h>

#include "base/clock.h"
#include "base/text.h"

namespace gb::standins {
namespace {

// The first text of each entry is its template id, under which the decision is both remembered and
// reported.
constexpr ServiceConsent kServices[] = {
    {"42vRvlulK96R-F", "Analytics", "Usage statistics and crash reports"},
    {"ocv9HNX_g", "Social network", "App events for the login provider"},
    {"Gx9iMF__f", "Attribution", "Which campaign brought you here"},
    {"9dchbL797", "Personalised ads", "Ads chosen by your interests"},
    {"ax0Nljnj2szF_r", "Partner ads", "The social network's own ads"},
};

// The flag goes out as "shouldCollectConsent": true after an answered dialog, false when the
// decisions were already there.
std::string ToJson(const ServiceConsents& services, bool wasAsked) {
  std::vector<std::string> consents;
  for (const ServiceConsent& service : services) {
    consents.push_back(
        platform::ToJsonObject({{"templateId", service.templateId}, {"status", service.granted}}));
  }
  return fmt::format(R"({{"consents":[{}],"shouldCollectConsent":{}}})", Join(consents, ","),
                     wasAsked);
}

}  // namespace

void ConsentStandIn::ShowFirstLayerIfNeeded(Listener listener, bool shouldPauseEngine,
                                            int popupLayout, bool forcePopupDisplay) {
  Record("showFirstLayerIfNeeded", {{"shouldPauseEngine", shouldPauseEngine},
                                    {"popupLayout", popupLayout},
                                    {"forcePopupDisplay", forcePopupDisplay}});
  // A dialog is needed when it is forced or when nothing has been remembered yet.
  Ask(std::move(listener), forcePopupDisplay || Recall().empty(), shouldPauseEngine);
}

void ConsentStandIn::ShowSecondLayer(Listener listener, bool shouldPauseEngine) {
  Record("showSecondLayer", {{"shouldPauseEngine", shouldPauseEngine}});
  Ask(std::move(listener), true, shouldPauseEngine);
}

void ConsentStandIn::Ask(Listener listener, bool needsDialog, bool shouldPauseEngine) {
  Later([=, this] {
    // A switch set to granted or denied wins even over a forced dialog.
    if (!needsDialog || GetSwitches().consent != Switches::Consent::Ask) {
      listener(ToJson(Decisions(), false));
      return;
    }
    waiting_.push_back(listener);
    // A dialog is already open, so this listener just waits for its answer. Its wish to pause is
    // not looked at; only the first caller's counts.
    if (waiting_.size() > 1) {
      return;
    }
    if (shouldPauseEngine) {
      timeScaleToRestore_ = Clock::TimeScale();
      Clock::SetTimeScale(0);
    }
    ShowConsentDialog(Decisions(),
                      Guard(this, [this](const ServiceConsents& answer) { OnAnswered(answer); }));
  });
}

ServiceConsents ConsentStandIn::Decisions() const {
  const Switches::Consent mode = GetSwitches().consent;
  platform::SdkValues remembered = Recall();
  ServiceConsents services(std::begin(kServices), std::end(kServices));
  for (ServiceConsent& service : services) {
    // Only a remembered "true" grants a service. With the switch on granted or denied, what was
    // remembered plays no part.
    service.granted = mode == Switches::Consent::Ask
                          ? remembered[service.templateId] == platform::SdkValue(true)
                          : mode == Switches::Consent::Granted;
  }
  return services;
}

void ConsentStandIn::OnAnswered(const ServiceConsents& services) {
  // Taking the value out restores the scale once; if the dialog did not pause the game, there is
  // nothing to restore.
  if (const std::optional<float> scale = std::exchange(timeScaleToRestore_, std::nullopt)) {
    Clock::SetTimeScale(*scale);
  }
  platform::SdkValues decisions;
  for (const ServiceConsent& service : services) {
    decisions.Add(service.templateId, service.granted);
  }
  Remember(decisions);
  // The queue is emptied before the listeners are called, so one that asks again starts a new
  // round and does not disturb this loop.
  for (const Listener& listener : std::exchange(waiting_, {})) {
    listener(ToJson(services, true));
  }
}

}  // namespace gb::standins
