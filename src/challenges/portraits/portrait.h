#pragma once

#include <string>

#include "engine/ui/ui.h"

namespace gb {

struct Player;

/// A round picture of a player in a ring.
class Portrait final : public ui::Widget, public ui::Placeable<Portrait> {
 public:
  explicit Portrait(float side);

  /// The player's avatar; for the local player the social profile's picture, while logged in.
  void SetPlayer(const Player& player);
  void SetAvatar(ui::Sprite avatar);

  /// White until it is tinted.
  ui::Image& Ring() const { return ring_; }
  /// The box of the picture, for whatever is to cover it.
  ui::Box& Window() const { return window_; }

 private:
  ui::Image& ring_;
  ui::Box& window_;
  ui::Image& picture_;
  LifetimeScope profileRequest_;
};

Portrait& AddPortrait(ui::NodeRef parent, std::string name, float side);

/// The name to show for any player.
std::string NicknameOf(const Player& player);
/// One line for a nickname, in which nothing that was typed can act as a tag.
ui::Label& AddNicknameLabel(ui::NodeRef parent, std::string name, float size);

}  // namespace gb
