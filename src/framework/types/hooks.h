#pragma once

#include <memory>

namespace gb::Vorlen {

class PropertyTree;

// A described type only has to inherit these; it need not list them among its bases.

/// An object that writes and reads its own JSON form.
class ICustomJsonSerialization {
 public:
  virtual ~ICustomJsonSerialization() = default;
  virtual std::shared_ptr<PropertyTree> Serialize() const = 0;
  virtual void Deserialize(const PropertyTree& propertyTree) = 0;
};

/// An object that is told when a reader has filled its fields.
class IDeserializationCallback {
 public:
  virtual ~IDeserializationCallback() = default;
  virtual void OnDeserialization() = 0;
};

/// An object that may refuse configuration patches.
class IExternalUpdateController {
 public:
  virtual ~IExternalUpdateController() = default;
  virtual bool WantsExternalUpdates() const = 0;
};

/// An object that is told when a configuration patch has changed its fields.
class IExternalUpdateNotifier {
 public:
  virtual ~IExternalUpdateNotifier() = default;
  virtual void NotifyUpdatedExternally() = 0;
};

}  // namespace gb::Vorlen
