#pragma once

#include "base/lifetime.h"
#include "engine/physics/contact.h"

namespace gb {

class Node;

/// Knows whether something lies on the running belt, and carries it along.
class BeltRider : public Trackable {
 public:
  /// Follows these contacts from now on.
  void Watch(ContactEvents& contacts);

  bool IsOnBelt() const { return isOnBelt_; }
  /// Moves the node by one frame of the belt's travel.
  static void Carry(Node& node);

 private:
  bool isOnBelt_ = false;
};

}  // namespace gb
