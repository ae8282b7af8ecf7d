/*
 * Shows a player's picture in a ring and works out the name to go with it. SetPlayer puts the
 * avatar up at once, and for the logged-in local player a profile picture replaces it if one
 * arrives.
 */
#include "challenges/portraits/portrait.h"

#include "challenges/portraits/avatars.h"
#include "challenges/rules/player.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/theme/style.h"

namespace gb {
namespace {

// As shares of the side.
constexpr float kOutline = 0.03f;
constexpr float kFrame = 0.08f;

// With a side of 100, the outline shows 3 units wide around the ring, and the picture's window
// starts 8 units in.
ui::Image& AddRing(ui::Box& box, float side) {
  ui::AddImage(box.Size(side), "outline", "circle").Tint(theme::kInk).Stretch();
  return ui::AddImage(box, "imageAvatarBorder", "circle").Inset(side * kOutline);
}

}  // namespace

Portrait::Portrait(float side)
    : ring_(AddRing(GetBox(), side)),
      window_(ui::AddBox(this, "window").Inset(side * kFrame)),
      picture_(ui::AddImage(window_, "imageAvatar", GetAvatarByName(kDefaultAvatar)).Stretch()) {}

void Portrait::SetPlayer(const Player& player) {
  SetAvatar(GetAvatarByName(player.avatar));
  if (!player.isPlayer || !DUDERUzurido::FacebookIsLoggedIn()) {
    return;
  }
  const auto onProfile = [this](const TexturePtr& picture, const std::string&) {
    // Without a picture the avatar set above simply stays.
    if (picture) {
      picture_.SetSprite(picture);
      // The game's own avatars are round already.
      window_.SetMask(window_.Width() / 2);
    }
  };
  DUDERUzurido::GetFacebookAvatarAndName(Guard(profileRequest_, onProfile));
}

void Portrait::SetAvatar(ui::Sprite avatar) {
  // Drops a profile request still under way, so that its late answer can't replace the newer
  // avatar.
  profileRequest_.Reset();
  picture_.SetSprite(std::move(avatar));
  // Takes off the round mask that an earlier profile picture may have left.
  window_.SetMask(std::nullopt);
}

Portrait& AddPortrait(ui::NodeRef parent, std::string name, float side) {
  return ui::AddBox(parent, std::move(name)).With<Portrait>(side);
}

std::string NicknameOf(const Player& player) {
  // The stored name belongs to the local player alone; while it is empty, the player's own nick is
  // shown.
  const std::string stored = player.isPlayer ? StoredNickname() : "";
  return stored.empty() ? player.nick : stored;
}

ui::Label& AddNicknameLabel(ui::NodeRef parent, std::string name, float size) {
  return ui::AddLabel(parent, std::move(name), theme::Lettering(size)).Plain().SingleLine();
}

}  // namespace gb
