/*
 * Tracks contact with the table to tell whether an object lies on the running belt, and shifts a
 * node at the belt's speed.
 */
#include "game/shredding/belt_rider.h"

#include "base/clock.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/loop/game_manager.h"
#include "game/project_constants.h"

namespace gb {
namespace {

bool IsWithTable(const Contact& contact) {
  return contact.other.GetNode().Tag() == ProjectConstants::tagTable;
}

}  // namespace

void BeltRider::Watch(ContactEvents& contacts) {
  const auto touch = [this](const Contact& contact) {
    if (IsWithTable(contact)) {
      isOnBelt_ = GameManager::IsAutoShredActive();
    }
  };
  contacts.began.Subscribe(this, touch);
  // Listening here as well lets the flag follow auto-shredding being switched on or off during one
  // contact.
  contacts.stayed.Subscribe(this, touch);
  // Losing contact with anything but the table leaves the flag alone.
  contacts.ended.Subscribe(
      this, [this](const Contact& contact) { isOnBelt_ = isOnBelt_ && !IsWithTable(contact); });
}

void BeltRider::Carry(Node& node) {
  node.SetPosition(node.Position() + GameManager::Instance().BeltSpeed() * Clock::DeltaTime());
}

}  // namespace gb
