#pragma once

#include <functional>

#include "base/lifetime.h"
#include "framework/privacy/consent.h"

namespace gb::Vorlen::Privacy {

/// Asks the player, or the platform, for some types of consent. A new one is made for each
/// question, and answers on the main thread unless it has been destroyed by then.
class IConsentView : public virtual Trackable {
 public:
  using Answered = std::function<void(ConsentViewResult)>;

  static void Describe(TypeBuilder<IConsentView>& type) {
    type.Name("Vorlen.Privacy.IConsentView");
  }

  virtual ConsentType SupportedConsentTypes() const = 0;
  virtual void Show(Answered answered) = 0;
  /// Lets the player review and change the legal consent.
  virtual void ShowLegalConsentManagement(Answered answered) = 0;
};

}  // namespace gb::Vorlen::Privacy
