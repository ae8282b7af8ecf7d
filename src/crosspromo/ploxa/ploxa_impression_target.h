#pragma once

#include "crosspromo/sources/advertising_identifier.h"
#include "crosspromo/targets/targets.h"

namespace gb::Vorlen::CrossPromo::Ploxa {

/// Reports to the Ploxa server the display of an ad that has no tracking address of its own.
class PloxaImpressionTarget final : public IImpressionTarget {
 public:
  int Priority() const override { return -10; }
  void Initialize() override;
  /// True once the event is sent, whatever the server answers.
  /// @throws std::out_of_range for an ad that cannot be that server's.
  Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) override;

  static void Describe(TypeBuilder<PloxaImpressionTarget>& type) {
    type.Name("Vorlen.CrossPromo.Ploxa.PloxaImpressionTarget", "CrossPromo");
    type.Bases<IImpressionTarget>();
  }

 private:
  Task<> UpdateIdfa();

  std::string idfa_ = kDefaultIdfa;
};

}  // namespace gb::Vorlen::CrossPromo::Ploxa
