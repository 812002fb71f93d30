#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/data/OneCharaData.h"
#include "core/save/data/TryingAccessoryInfo.h"
#include "core/tables/CharaTemplate.h"
#include "core/util/Timer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "pet/character/Accessory.h"

class Animator;
class CharacterArea;
class Collider;
class IconFukidashi;
class Main;
class MainState;
class SerifCanvas;
class SerifWindow;
class SortingGroup;

/// One visible character: a wanderer in the room, or a display copy on a canvas. Its node is the point
/// between its feet.
class Character : public Component {
public:
  enum class CharaState { Stay, Walk, Run, Talk, Meet, Sit };

  const CharaInfo* info;
  /// Null until it is set up.
  std::shared_ptr<OneCharaData> data;
  float minSpeed = 0.7f, maxSpeed = 1.1f;
  float eatAnimationTime = 2.3f;
  /// Its first layer's states include "eat", "action" and "evolve".
  Handle<Animator> animator;
  /// The body, the white glow over it, and the shadow.
  Handle<SpriteRenderer> mainSpriteRenderer, subSpriteRenderer, shadowSpriteRenderer;
  std::vector<Handle<AccLocator>> accLocators;
  CharaState current = CharaState::Stay;
  Timer walkTimer;
  Vec3 origPoint{0}, nextPoint{0};
  float moveSpeed = 0.3f;
  bool isInTraining = false;
  Handle<CharacterArea> area;
  Handle<SerifCanvas> serifManager;
  /// One entry for each slot.
  std::vector<Handle<Accessory>> attachedAccessories;
  std::shared_ptr<TryingAccessoryInfo> tryingAccInfo;
  /// It carries a coin or candy bubble.
  bool hasIcon = false;
  Handle<IconFukidashi> iconFukidashi;
  const bool isUI;

  Character(const CharaTemplate& source, bool isUI) : info(&source.info), isUI(isUI), _source(source) {}

  /// A figure for the room, facing the camera.
  static Handle<Character> Create(const CharaTemplate& source, Node& parent);
  /// A flat copy that breathes and blinks, drawn in its turn among the widgets. Scale 1 is its picture's
  /// own size. It stands on the parent's centre, or with `isCentered` has its middle there.
  static Handle<Character> CreateOnCanvas(const CharaTemplate& source, Node& parent, float scale = 1,
                                          bool isCentered = false);
  /// A copy of the record's character that wears the outfit if that fits it, and without one some of its
  /// accessories at random.
  static Handle<Character> CreateOnCanvas(std::shared_ptr<OneCharaData> record,
                                          std::shared_ptr<TryingAccessoryInfo> outfit, Node& parent,
                                          float scale, bool isCentered);

  // Set-up and display.
  /// Puts it somewhere in the area, walking.
  void Setup(Handle<SerifCanvas> serif, Handle<CharacterArea> home, std::shared_ptr<OneCharaData> record);
  void SetupForUI(std::shared_ptr<OneCharaData> record);
  void SetCharacterArea(Handle<CharacterArea> home) { area = home; }
  void DestroySelf();
  std::string CharaName() const;
  /// Where its speech bubble points, and where words are eaten. Neither moves with the animation.
  Node& serifPosition() const { return *_serifPosition; }
  Node& mousePosition() const { return *_mousePosition; }
  void SetTransparent();
  void ResetTransparent();
  /// Drifts up and is gone after two seconds.
  void StartFadeAnimation();
  void SetUISortingLayer(int order);
  void ResetSortingLayer();
  /// Drawn over everyone and everything else in the room, as the one in focus; or back in its place.
  void SetInFront(bool isOn);
  /// Whether the ray passes through its picture.
  bool IsHitBy(Vec3 origin, Vec3 direction) const;
  static void SetUILayerRecursively(Node& root) { root.SetLayerRecursively(Layer::UI); }
  /// Shows only its shape, in that colour.
  void SetSilhouetteMaterial(Color color);

  // Animations.
  void StartActionAnimation();
  void StartEatAnimation();
  /// Ends after three seconds as a white shape, for the new form to take its place.
  void StartEvolveAnimation();
  void Jump();
  void PlayJumpSound();
  void PlayEatSound();

  // Wandering.
  void OnUpdate();
  /// The one way to leave a seat.
  void SetWalking(Vec3 point);
  void SetWalkingRandomly();
  void SetRunning(Vec3 point);
  void ResetRunning();
  void SetTalking();
  void SetSit();
  void SetInTraining(bool isOn);
  void EscapeSelf(const Node& from);

  // The player's touch.
  /// A long press: opens the focus state. `state` may be null.
  void OnTap(MainState* state);
  void OnStroked(Main& main, bool isGuageUp);

  // Meetings and talk.
  void Chase(Character& other);
  void Greeting(Character& other);
  void TakeFreeTalk(Character& other);
  void Escape(Character& other);
  /// Cuts a meeting, a welcome or a coin line short; whoever took part is free again.
  void StopMeetEvent();
  void WelcomeTalk(const std::string& text);
  void SetCoinFukidashi(Handle<IconFukidashi> bubble);
  /// `onComplete` also runs when the line is cut short.
  Tween PlayCoinAnimation(Action onComplete);

  // Accessories.
  std::vector<AccessoryType> slotTypes() const;
  bool CanAttachAt(AccessoryType type, int slot) const;
  bool CanAttach(AccessoryType type) const;
  bool CanAttach(const AccessoryInfo& accessory) const;
  bool HasAcc(int slot) const { return static_cast<bool>(attachedAccessories.at(slot)); }
  /// The slots that share a wearing place with the type, in order.
  std::vector<int> SlotsFor(AccessoryType type) const;
  void AttachAccessory(const AccessoryTemplate& accessory, int slot);
  /// Into the first free slot that suits it; false when there is none.
  bool AttachAccessory(const AccessoryTemplate* accessory);
  bool AttachAccessory(int giftId);
  void SetAccessory(const AccessoryTemplate& accessory, int slot);
  void RemoveAccessory(int slot);
  void RemoveAllAccessories();
  /// Wears the outfit, and from now on changes that very record. It must be valid for `slotTypes()`.
  bool TakeOverAccessory(std::shared_ptr<TryingAccessoryInfo> outfit);
  /// Makes it the owner of one.
  void AddAccessory(int giftId) { data->AddAccessory(giftId); }
  /// Fills the free slots from what it owns. `seasonAdjust` favours the season of the event that is on.
  void AttachAccessoryRandomly(bool permitNoAcc, bool seasonAdjust);
  /// The remembered outfit if it still fits, else one at random.
  void RestoreOutfit();

  void OnCreated() override;
  void OnFrame() override;

private:
  void BuildFigure();
  void BuildSlots(Node& outfit);
  void BuildColliders();
  Node& AddAnchor(std::string name, Vec2 picturePoint);
  void PlaceSerifPosition();
  Vec2 ToLocal(Vec2 picturePoint) const;
  Vec3 FromFigure(Vec2 point) const;
  void RestartAnimation(std::string_view trigger);

  void Step();
  void Head(CharaState state, Vec3 point, float pace);
  bool isSitting() const { return current == CharaState::Sit; }
  bool isBusy() const { return current != CharaState::Stay && current != CharaState::Walk; }

  void OnTriggerEnter(Collider& other);
  void Meet(Character& other);
  Tween BeginMeetEvent(Handle<Character> partner);
  void Say(const std::string& text);
  void EndConversation();

  void Wear(const AccessoryTemplate& accessory, int slot);
  void TakeOff(int slot);
  const AccessoryInfo* DrawAccessory(const std::vector<const AccessoryInfo*>& candidates, int slot,
                                     SeasonType season, bool permitNoAcc) const;

  const CharaTemplate& _source;
  Handle<Node> _figure, _serifPosition, _mousePosition, _lean, _touchArea;
  Handle<SortingGroup> _sorting;
  Handle<SerifWindow> _bubble;
  Tween _meetEvent, _coinTapEvent;
  /// How it last moved, and in which frame: it looks like walking only while it gets somewhere.
  Vec3 _stride{0};
  int64_t _strideFrame = -2;
  float _leanAngle = 0;
};
