#include "cloud/boot/damaged_save.h"

#include "cloud/data_points/data_point_service.h"
#include "cloud/popups/ui_popup_info.h"
#include "cloud/popups/ui_popup_loading.h"
#include "cloud/providers/cached_data_point_data_provider.h"
#include "data/data_service_interface.h"
#include "engine/scene/world.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "interface/text/script_localization.h"
#include "interface/widgets/ui_element_rotator.h"
#include "platform/device/device.h"

namespace gb {
namespace {

namespace Terms = ScriptTerms::Popups;
namespace Labels = ScriptTerms::Labels;

/// Whether the container is linked to an account, whose copy can be had once the host is reached.
bool IsLinked(const std::string& containerKey) {
  const auto provider = Vorlen::DataPoints::DataPointService::TryGetValidDataProvider<
      Vorlen::DataPoints::CachedDataPointDataProvider>(containerKey);
  return provider && provider->SaveToServer();
}

// Nothing moves behind a message that stops the game: neither the loading label nor what turns.
void HoldStill(bool still) {
  if (UIPopupLoading* loading = UIPopupLoading::FindInstance()) {
    loading->HoldStill(still);
  }
  ReviviZi::UIElementRotator::HoldAll(still);
}

}  // namespace

void ShowDamagedSave(const std::string& containerKey, Action takeAccountsCopy) {
  UIPopupInfo* popup = UIPopupInfo::FindInstance();
  // Every read of the damaged data reports it again. Only the offer of the account's copy takes
  // the place of a message that is up already.
  if (popup == nullptr || (popup->IsShowing(Terms::DataError) && !takeAccountsCopy)) {
    return;
  }
  const Vorlen::Data::IDataService* data = Vorlen::Core::Data();
  const std::string dump = data != nullptr ? data->DataDumpPath(containerKey) : "";
  Vorlen::Log::InfoFormat("MERIDOX: The data of container '{0}' cannot be read. Its copy: '{1}'",
                          containerKey, dump);
  // A listed row that is gone leaves no text to copy, and the player is not sent to look for one.
  const bool copied = !dump.empty();
  // An older row that can be read, kept when its table was made again, is the player's way back
  // without a backup.
  const bool earlier = data != nullptr && data->HasReadableEarlierCopy(containerKey);
  UIPopupInfo::Content content{
      .titleTerm = Terms::DataError,
      .bodyTerm = copied ? Terms::DataErrorMessage : Terms::DataErrorMessageNoCopy,
      .picture = "warning",
      .bodyParameters = {{"DATA_FOLDER", platform::Device::Current().Paths().persistentData},
                         {"EARLIER_COPY",
                          earlier ? " " + ScriptLocalization::Popups::DataErrorEarlierCopy() : ""}},
      .okTerm = Labels::Quit,
      .confirmation = [] { World::Current().RequestQuit(); }};
  if (!takeAccountsCopy && IsLinked(containerKey)) {
    content.bodyTerm = copied ? Terms::DataErrorOfflineAccountMessage
                              : Terms::DataErrorOfflineAccountMessageNoCopy;
  }
  if (takeAccountsCopy) {
    content.bodyTerm =
        copied ? Terms::DataErrorAccountMessage : Terms::DataErrorAccountMessageNoCopy;
    content.okTerm = Labels::Load;
    content.cancelTerm = Labels::Quit;
    content.confirmation = std::move(takeAccountsCopy);
    content.cancel = [] { World::Current().RequestQuit(); };
  }
  HoldStill(true);
  content.hide = [] { HoldStill(false); };
  popup->AnimateIn(std::move(content));
}

}  // namespace gb
