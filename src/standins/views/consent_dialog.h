#pragma once

#include <functional>
#include <vector>

namespace gb::standins {

struct ServiceConsent {
  const char* templateId;
  const char* name;
  const char* purpose;
  bool granted = false;
};

using ServiceConsents = std::vector<ServiceConsent>;

/// Shows a switch for each service, over everything and across scene loads, until it is answered.
void ShowConsentDialog(ServiceConsents services, std::function<void(ServiceConsents)> answered);

}  // namespace gb::standins
