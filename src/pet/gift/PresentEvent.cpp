/*
 * Plays the giving of one gift: the throw, then either a refusal or an acceptance with a line,
 * hearts and affection. The gift is known by its id in `data().present`, and the steps look it up
 * from there. On acceptance the chosen line decides the joy, the joy helps decide the love, and
 * the gain is shown before HandOver writes it to the record. Leave then picks the next state from
 * the gift's type and from what HandOver noted.
 */
#include "pet/gift/PresentEvent.h"

#include <numbers>

#include "core/defines/HeldEvent.h"
#include "core/save/SaveJournal.h"
#include "engine/draw/Camera.h"
#include "engine/kit/Theme.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/focus/CharaFocusState.h"
#include "pet/gift/AffectionRules.h"
#include "pet/speech/MsgManager.h"
#include "room/RoomGeometry.h"
#include "room/camera/DraggableCamera.h"
#include "ui/canvas/UICanvas.h"

namespace {

constexpr float ThrowTime = 1;
constexpr float StartScale = 3, EndScale = 0.7f;
/// Both from the camera.
constexpr Vec3 StartPosOffset{3, -10, 1};
constexpr float TopPosOffset = -7;
/// The share of the flight after which the gift fades.
constexpr float VanishTiming = 0.75f;

bool AreEventMissionsOn() {
  return HeldEvent::isHeld() && HeldEvent::info()->hasMission;
}

/// The greater the joy, the more hearts.
ParticleSettings Hearts(JoyType joy) {
  // With ToInt(joy) at 0 there are 2 hearts; at 2 there are 2 + 6 * 2 = 14.
  return {.sprites = {"effect/heart"},
          .colors = {Theme::Heart, Theme::Pink},
          .playOnEnable = true,
          .burst = 2 + 6 * ToInt(joy),
          .area = {1, 0.6f},
          .lifetime = {0.9f, 1.5f},
          .speed = {3, 7},
          .direction = {10, 170},
          .gravity = {0, 0.8f},
          .drag = 2.5f,
          .size = {0.35f, 0.75f},
          .angle = {-20, 20}};
}

}  // namespace

Routine<> PresentEvent::OnEventStart() {
  // The counter is static, so the count from an earlier gift would survive a refusal if it were
  // not cleared here.
  passedMilestoneCounter = 0;
  if (AreEventMissionsOn()) ++Mgr::Save().play().mission.event_NumberOfSendGift;
  main().draggableCamera->offsetYOnTargeting = CharaFocusState::CameraYOffset;
  HideOthers();

  co_await Throw();
  target().SetTalking();
  co_await (IsRefused() ? Refuse() : Accept());
}

const CharaGift& PresentEvent::charaGift() const {
  return *Defines().charaGift.GetInfo(data().present.giftId);
}

MsgContext PresentEvent::GiftContext(ContextType type) const {
  MsgContext context = MakeContext(type);
  context.reward.emplace(RewardType::CharaGift, charaGift().giftId, 1);
  return context;
}

bool PresentEvent::IsRefused() const {
  const CharaGift& gift = charaGift();
  if (std::ranges::count(gift.excludeCharaKeys, target().info->key) > 0) return true;
  const AccessoryInfo* accessory = Defines().acc.GetInfo(gift.giftId);
  return gift.giftType == CharaGiftType::Accessory && accessory &&
         !target().CanAttach(accessory->accessoryType);
}

Routine<> PresentEvent::Throw() {
  Node& picture = RoomGeometry::AddFacingChild(node(), "thrownGift");
  auto& sprite =
      picture.AddChild("picture").Add<SpriteRenderer>(charaGift().iconSprite, SortingLayer::Effect);
  picture.SetLocalScale(StartScale);
  Mgr::Audio().PlaySound("effect/throw");
  tween().Scale(picture, EndScale, ThrowTime);
  tween().RotateBy(sprite.node(), {0, 0, 360}, ThrowTime);
  ParabolaMove(picture);

  // The gift flies opaque for 0.75 s and fades over the last 0.25 s, so the fade ends together
  // with the flight.
  co_await WaitSeconds(ThrowTime * VanishTiming);
  co_await tween().Fade(sprite, 0, ThrowTime * (1 - VanishTiming)).SetEase(Ease::InQuad);
  picture.SetActive(false);
}

void PresentEvent::ParabolaMove(Node& picture) {
  const auto place = [this, flying = Handle(picture)](float t) {
    // Both ends are read again at each step, so the arc follows a camera or a character that moves
    // during the flight.
    const Vec3 camera = main().mainCam->node().position();
    const Vec3 end = target().mousePosition().position();
    flying->SetPosition(GetPositionOnParabola(t, camera + StartPosOffset, camera.y + TopPosOffset, end));
  };
  // The gift is put at the start by hand, so that it is in place before the tween takes its first
  // step.
  place(0);
  tween().Value(0.0f, 1.0f, ThrowTime, place).SetEase(Ease::Linear);
}

Vec3 PresentEvent::GetPositionOnParabola(float t, Vec3 start, float top, Vec3 end) {
  // The way from start to end begins and ends slowly, while y rises to `top` and falls again. With
  // start.y at -10, top at -7 and end.y at -9, t = 0.5 gives a sine of 1 and so a y of -7. The
  // base height changes from start to end at that very point, where it has no weight, so the gift
  // does not jump.
  const float angle = std::numbers::pi_v<float> * Clamp01(t);
  const float along = (1 - std::cos(angle)) / 2;
  Vec3 position = Lerp(start, end, along);
  position.y = Lerp(along < 0.5f ? start.y : end.y, top, Clamp01(std::sin(angle)));
  return position;
}

Routine<> PresentEvent::Refuse() {
  co_await ShowMsgWith(GiftContext(ContextType::RefuseGift), target(), Mgr::Msg().refuseNarration);
  co_await WaitSeconds(1);
  ReturnToFocus();
}

Routine<> PresentEvent::Accept() {
  MsgContext context = GiftContext(ContextType::ReceiveGift);
  // The line is chosen before it is shown because its joy goes into the love; without a line the
  // joy is None.
  const SerifBase* line = Mgr::Msg().ChooseSerif(context);
  const JoyType joy = line ? line->joyType : JoyType::None;
  const int love = AffectionRules::LoveFor(charaGift().lovePoint, joy);

  ShowLoveGain(love, joy);
  co_await ShowMsgWith(context, target(), line, nullptr);
  HandOver(love);
  Leave();
}

void PresentEvent::ShowLoveGain(int love, JoyType joy) {
  const OneCharaData& record = *target().data;
  if (joy >= JoyType::Happy) actions().affectionUI->ShowJoyEffect(AffectionRules::JoyRatio(joy));
  // This has to come before HandOver: the gauge runs from the stored love to that plus the gain,
  // and the gain would count twice once the record had grown.
  actions().affectionUI->PlayIncrease(record.currentLoveLevel(), record.love, record.love + love);

  Node& hearts = RoomGeometry::AddFacingChild(node(), "hearts");
  hearts.SetPosition(target().mousePosition().position());
  hearts.Add<ParticleSystem>(Hearts(joy)).SetSorting(SortingLayer::Object, RoomGeometry::ObjectOrder - 1);
}

void PresentEvent::HandOver(int love) {
  const CharaGift& gift = charaGift();
  OneCharaData& record = *target().data;
  if (gift.giftType == CharaGiftType::Accessory) record.AddAccessory(gift.giftId);
  record.AddLovePoint(love);
  if (AreEventMissionsOn()) Mgr::Save().play().mission.event_NumberOfLoveAffection += love;

  // Set either way: a mark left by an interrupted celebration must not earn a level.
  passedMilestoneCounter = std::max(record.currentLoveLevel() - record.recLoveLv, 0);
  // With currentLoveLevel() at 5 and recLoveLv at 3 the counter is 2 and the flag is set; a
  // negative difference becomes 0 and clears it.
  data().present.passedMilestone = passedMilestoneCounter > 0;

  // Together, so that a gift is never spent without having arrived, nor arrives and stays to be given again.
  Mgr::Save().item().ConsumeCharaGift(gift.giftId);
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Chara, SaveFile::Item});
}

void PresentEvent::Leave() {
  // An accessory leads to its own state even if a milestone was passed; the flag then stays set in
  // `data().present`.
  if (charaGift().giftType == CharaGiftType::Accessory) {
    target().SetWalkingRandomly();
    stateManager().ChangeState(StateType::Accessory);
  } else if (data().present.passedMilestone) {
    stateManager().ChangeState(StateType::Affection);
  } else {
    ReturnToFocus();
  }
}
