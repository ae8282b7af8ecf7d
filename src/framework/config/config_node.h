#pragma once

#include "base/event.h"
#include "framework/types/type_builder.h"

namespace gb::Vorlen {

/// A typed view of a subtree of the configuration, which remote patches change in place.
class PatchableNode : public IExternalUpdateController, public IExternalUpdateNotifier {
 public:
  /// Raised after a patch has changed the node.
  Event<> UpdatedExternally;

  bool WantsExternalUpdates() const override { return true; }

  void NotifyUpdatedExternally() final {
    OnContentExternallyUpdated();
    UpdatedExternally.Raise();
  }

 protected:
  virtual void OnContentExternallyUpdated() {}
};

/// A node that is read under a key of its own choosing. Its `Describe` need list only its fields.
class ConfigNode : public PatchableNode, public IDeserializationCallback {
 public:
  virtual std::string Key() const = 0;

  void OnDeserialization() override {}
  // For authoring; the running system takes nodes as they are stored.
  virtual bool IsValid() const { return true; }
  virtual bool Validate() { return false; }
};

/// A node that lives in the configuration under its own qualified type name.
class JsonConfigNode : public PatchableNode {
 public:
  template <class T>
  static std::string GetConfigKey() {
    return TypeOf<T>().QualifiedName();
  }
};

/// A node that can bring an older stored form up to date. The loader never asks it to.
class IVersionedConfigNode {
 public:
  virtual ~IVersionedConfigNode() = default;
  /// Tells whether the node changed.
  virtual bool UpgradeVersion() = 0;
};

}  // namespace gb::Vorlen
