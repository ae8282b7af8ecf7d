/*
 * Casts the current screen to UnlockHost, which gives null when that screen does not implement it.
 */
#include "screens/unlock/unlock_host.h"

#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/ui_screen.h"

namespace gb {

UnlockHost* UnlockHost::Current() {
  return dynamic_cast<UnlockHost*>(Panels::Find(PanelsManager::Instance().CurrentScreen()));
}

}  // namespace gb
