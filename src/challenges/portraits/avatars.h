#pragma once

#include <string>
#include <string_view>

#include "engine/ui/sprite.h"

// The pictures and the name under which players appear.
namespace gb {

/// The default picture when there is none for that key. Each is decoded when it is first drawn.
ui::Sprite GetAvatarByName(std::string_view avatarName);
/// Any of the pictures, the default one included.
ui::Sprite GetRandomAvatar();

/// What the player typed or the social profile gave; empty until then.
std::string StoredNickname();
void StoreNickname(std::string nickname);

}  // namespace gb
