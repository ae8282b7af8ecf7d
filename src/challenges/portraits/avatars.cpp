/*
 * Turns avatar keys into sprites and keeps the nickname in the device preferences, apart from the
 * challenge's own save values.
 */
#include "challenges/portraits/avatars.h"

#include "base/random.h"
#include "challenges/rules/player.h"
#include "challenges/rules/roster.h"
#include "game/save/save_keys.h"
#include "platform/device/device.h"

namespace gb {

ui::Sprite GetAvatarByName(std::string_view avatarName) {
  const ui::Sprite avatar = ui::Sprite::Find("avatar_" + std::string(avatarName));
  return avatar ? avatar : ui::Sprite("avatar_Default");
}

ui::Sprite GetRandomAvatar() {
  // The default goes in once here and is skipped below, however many roster entries use it.
  // Another picture that several entries share is listed once for each.
  std::vector<std::string_view> keys{kDefaultAvatar};
  for (const RosterEntry& entry : Roster()) {
    if (entry.avatar != kDefaultAvatar) {
      keys.push_back(entry.avatar);
    }
  }
  return GetAvatarByName(Random::Pick(keys));
}

std::string StoredNickname() {
  return platform::Prefs().GetString(DeviceKeys::kPlayerNickname, "");
}

void StoreNickname(std::string nickname) {
  platform::Prefs().SetString(DeviceKeys::kPlayerNickname, std::move(nickname));
}

}  // namespace gb
