/*
 * Keeps the registry behind Panels as maps from ids to handles. There is one entry per id, so
 * registering an id again replaces the earlier one.
 */
#include "interface/navigation/panels.h"

#include <map>

#include "interface/navigation/ui_popup.h"
#include "interface/navigation/ui_screen.h"

namespace gb::ReviviZi {
namespace {

std::map<ScreenId, Handle<UIScreen>> screens;
std::map<PopupId, Handle<UIPopup>> popups;
std::map<InterfaceLayer, Handle<Node>> layers;

}  // namespace

UIScreen* Panels::Find(ScreenId id) {
  return screens[id];
}

UIPopup* Panels::Find(PopupId id) {
  return popups[id];
}

// The layer has to be registered first, because its handle is dereferenced here.
Node& Panels::Layer(InterfaceLayer layer) {
  return *layers[layer];
}

void Panels::Register(ScreenId id, UIScreen& screen) {
  screens[id] = screen;
}

void Panels::Register(PopupId id, UIPopup& popup) {
  popups[id] = popup;
}

void Panels::Register(InterfaceLayer layer, Node& node) {
  layers[layer] = node;
}

}  // namespace gb::ReviviZi
