/*
 * Shows and hides a node as it is rented and returned, and passes taps to a callback.
 */
#include "room/world/WorldTapObject.h"

void WorldTapObject::Rent() {
  PoolElement::Rent();
  node().SetActive(true);
}

void WorldTapObject::Return() {
  PoolElement::Return();
  node().SetActive(false);
}

bool WorldTapObject::OnTapped(Main&) {
  if (_onTappedCallback) _onTappedCallback(*this);
  return true;
}

void WorldTapObject::SetLayer(Layer layer) {
  // Stored once, so a second move cannot overwrite it.
  if (!_defaultLayer) _defaultLayer = node().layer();
  node().SetLayerRecursively(layer);
}
