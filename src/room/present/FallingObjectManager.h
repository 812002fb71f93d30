#pragma once

#include "engine/sound/Sound.h"
#include "room/Bounds2D.h"
#include "room/present/FallingObject.h"

enum class SkipAdsType;

/// Drops one kind of present into the room now and then. A tap offers to open it for an ad or for gems.
class FallingObjectManager : public Component {
public:
  Handle<Bounds2D> createBounds2D;
  int maxSize = 1;
  /// The wait for the first box and for each later one, give or take the share `birthSecsError`.
  float firstBirthSecs = 30, secondBirthSecs = 120, birthSecsError = 0.3f;
  float boxDestroySecs = 300;
  Handle<Main> main;
  std::vector<Handle<FallingObject>> objects;

  void Setup(Main& owner, float halfWidth);
  /// To be polled every few frames.
  void OnUpdate();
  void Show() { node().SetActive(true); }
  void Hide() { node().SetActive(false); }
  void SetTransparent(bool isOn);

  /// Drops one box now, whatever the timer says.
  void InstantiatePresent() { Spawn(); }
  void OnTapped(WorldTapObject& box);
  void DestroyFallingObjectByTap();

  void OnCreated() override;

protected:
  /// What the popup shows, and which ad it asks for.
  struct Offer {
    std::string headerKey, contentKey;
    Sprite picture;
    SkipAdsType adsType;
  };

  /// Its boxes take that name and that picture.
  FallingObjectManager(std::string boxName, Sprite picture)
      : boxSprite(std::move(picture)), _boxName(std::move(boxName)) {}

  virtual bool canFall() const { return true; }
  virtual void OnFallingObjectInstantiated(FallingObject& /*box*/) {}
  virtual void OnTappedInner(WorldTapObject& /*box*/) {}
  /// Hands out what is in the box, in memory; false when there turns out to be nothing.
  virtual bool Open() = 0;

  void ShowOffer(const Offer& offer);

  Sprite boxSprite;

private:
  void Spawn();
  /// Inside the drop area and the camera's view alike.
  Vec3 LandingSpot() const;
  void Remove(Handle<FallingObject> box);
  void Receive(int gemPrice);

  std::string _boxName;
  Timer _timer;
  bool _firstInstance = true;
  Handle<FallingObject> _currentTapWorldObject;
};
