#pragma once

#include "room/world/ElemObjectPool.h"

class Main;

/// Something in the room that answers a tap, and can be hidden from rays.
class WorldTapObject : public PoolElement {
public:
  using TapCallback = std::function<void(WorldTapObject&)>;

  void Rent() override;
  void Return() override;
  virtual void Setup() {}
  /// Whether the tap is used up.
  virtual bool OnTapped(Main& main);
  void SetOnTappedCallback(TapCallback callback) { _onTappedCallback = std::move(callback); }

  /// These move everything below it too. Its default layer is the one it had before the first move.
  void SetLayer(Layer layer);
  void SetDefaultLayer() { SetLayer(_defaultLayer.value_or(node().layer())); }
  void SetIgnoreRaycast(bool isOn) { isOn ? SetLayer(Layer::IgnoreRaycast) : SetDefaultLayer(); }
  bool isIgnoreRaycast() const { return node().layer() == Layer::IgnoreRaycast; }

private:
  TapCallback _onTappedCallback;
  std::optional<Layer> _defaultLayer;
};
