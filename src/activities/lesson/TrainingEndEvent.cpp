/*
 * Plays the closing ceremony of a lesson and settles lessons that never got that far. OnCreated
 * builds the sparkles, the bubble and the card once, all out of sight; OnEventStart raises the
 * pet's parameters, saves, and then has the Show methods fill and reveal them. After the player's
 * tap it closes the lesson's scene, hides everything from that change's callback, and only then
 * moves on to the main state. SettleCutOffLesson is a separate path that works on the save alone
 * and shows nothing.
 */
#include "activities/lesson/TrainingEndEvent.h"

#include "activities/lesson/LessonArt.h"
#include "activities/lesson/LessonRules.h"
#include "core/save/SaveJournal.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/kit/Kit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/RichText.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "pet/speech/MessageArea.h"
#include "room/Room.h"
#include "room/RoomGeometry.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/widget/ParamTypeUI.h"

using namespace kit;

namespace {

// The sparkles sort 40 above the room's objects, and the bubble takes the next order up, so it is
// drawn over them.
constexpr int SparkOrder = RoomGeometry::ObjectOrder + 40;

/// The axis of a lesson's first mark, for its colours.
int AxisOf(TrainingType lesson) {
  // Uses the lesson's own number as the axis, so the two enums must run in the same order for the
  // colours to fit. The clamp keeps the result a valid index: -1 gives 0, and a number past the
  // last axis gives the last axis.
  return std::clamp(ToInt(lesson), 0, AxisCount - 1);
}

}  // namespace

void TrainingEndEvent::SettleCutOffLesson(SaveManager& save) {
  const auto pet = save.chara().mainCharaData();
  // With no lesson on record, or no pet to receive the raise, the save is left untouched.
  if (save.state().training.type == TrainingType::None || !pet) return;
  Log::Info("a lesson was cut off: {}", save.state().training.type);
  LessonRules::SettleCutOff(save.state().training, Defines().trainingTable, pet->param);
  // The raised parameters and the lesson's record live in different files. Written separately, a
  // stop between the two writes could lose the raise or let it be given again.
  SaveJournal::SaveTogether(save, {SaveFile::Chara, SaveFile::State});
}

void TrainingEndEvent::OnCreated() {
  _sparkEffect = node()
                     .AddChild("sparkEffect")
                     .Add<ParticleSystem>(ParticleSettings{.sprites = {"effect/sparkle", "effect/star"},
                                                           .burst = 24,
                                                           .rate = 10,
                                                           .duration = 2.5f,
                                                           .area = {1.6f, 1.6f},
                                                           .lifetime = {0.6f, 1.2f},
                                                           .speed = {0.4f, 1.4f},
                                                           .direction = {30, 150},
                                                           .size = {0.25f, 0.55f},
                                                           .endScale = 0.2f,
                                                           .spin = {-180, 180},
                                                           .fadeIn = 0.1f});
  _sparkEffect->SetSorting(SortingLayer::Object, SparkOrder);
  _sparkEffect->node().SetActive(false);

  _fukidashi = RoomGeometry::AddFacingChild(node(), "fukidashi");
  // The group sorts as one object in the room, so orders 1 and 2 below only stack the bubble and
  // its icon within it.
  _fukidashi->Add<SortingGroup>(SortingLayer::Object, SparkOrder + 1);
  _fukidashiBlur = _fukidashi->AddChild("blur").Add<SpriteRenderer>(Sprite("effect/glow"));
  _fukidashi->AddChild("bubble").Add<SpriteRenderer>(Sprite("lesson/bubble"), SortingLayer::Object, 1);
  Node& icon = _fukidashi->AddChild("icon");
  icon.SetLocalPosition({0, 0.95f, 0});
  _fukidashiIcon = icon.Add<SpriteRenderer>(Sprite(), SortingLayer::Object, 2);
  _fukidashi->SetActive(false);

  Node& front = node().AddChild("axisCard");
  front.SetLayer(Layer::UI);
  front.Add<Canvas>(CanvasOrder::State, main().uiCamera);
  // The card is active but scaled to zero, so it can't be seen until ShowAxisCard grows it. Its
  // row container starts empty because the rows depend on the lesson.
  _axisCard = Column({Label("", 44).Heavy().Named("axisHeader"), Row({}).Named("axisRows").Spacing(24)})
                  .Spacing(8)
                  .Padding(40, 24)
                  .Plated(Theme::Paper, 40, 8)
                  .At(Anchor::Center, 0, 480)
                  .Scaled(0)
                  .Build(front);
  _axisRows = _axisCard->Find("axisRows");
}

Routine<> TrainingEndEvent::OnEventStart() {
  // Paired with OnEventEnd, which runs in the callback of the scene change below.
  main().OnMainCharacterEventStart(/*isInstant=*/false);
  const TrainingType lesson = data().trainingEnd.trainingType;
  const TrainingInfo* row = Defines().trainingTable.Find(lesson);
  const auto record = Mgr::Save().chara().mainCharaData();
  const Handle<Character> pet = main().room->chara->target;
  // Without a table row or a pet record there is nothing to raise, so the raise, the save and the
  // card are skipped, while the rest of the event still runs to its end.
  if (row && record) {
    // A copy, taken before Raise changes the record in place. The card needs both the old and the
    // new numbers.
    const Param before = record->param;
    LessonRules::Raise(*row, record->param);
    // The raise reaches the disk together with the end of the paid lesson's record.
    data().training.Init();
    SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Chara, SaveFile::State, SaveFile::InPlay});
    ShowAxisCard(*row, before, record->param);
  }
  if (pet) {
    ShowSparkle(lesson, *pet);
    ShowBubble(lesson, *pet);
  }
  Mgr::Audio().PlaySound(AudioManager::cheerBig);
  co_await WaitSeconds(0.3f);
  const std::string name = pet ? pet->CharaName() : std::string();
  // The name is escaped so that characters in it that look like markup are shown as text. Without
  // a table row the message is empty.
  co_await ui().messageArea->ShowMessage(row ? row->endMessage(RichText::Escape(name)) : std::string());
  co_await WaitForMessageEnd();
  co_await WaitForTap();
  ui().messageArea->Hide();
  co_await WaitSeconds(0.7f);
  // The callback may outlive this event, so it holds a handle and does nothing once the event is
  // gone.
  stateManager().ChangeTrainingState(TrainingType::None, [event = Handle(*this)] {
    if (!event) return;
    event->main().OnEventEnd();
    event->HideAll();
  });
  // Gives the change a frame to get under way; otherwise isTChanging might still be false and the
  // wait below would end at once. The main state is entered only after the lesson's scene has
  // finished changing.
  co_await NextFrame();
  co_await WaitUntil([this] { return !stateManager().isTChanging(); });
  stateManager().ChangeState(StateType::Main);
}

void TrainingEndEvent::ShowSparkle(TrainingType lesson, Character& pet) {
  const int axis = AxisOf(lesson);
  // Colours and position are set before Play so that the opening burst already has them.
  _sparkEffect->settings.colors = {AxisColor(axis), Theme::Sun, Theme::White};
  _sparkEffect->node().SetPosition(pet.node().position() + Vec3(0, 0.5f + 1, 0));
  _sparkEffect->node().SetActive(true);
  _sparkEffect->Play();
}

void TrainingEndEvent::ShowBubble(TrainingType lesson, Character& pet) {
  const auto index = static_cast<size_t>(AxisOf(lesson));
  _fukidashiIcon->sprite = LessonArt::BubbleIcons.at(index);
  _fukidashiBlur->SetColor(AxisColor(static_cast<int>(index)).WithAlpha(0.7f));
  _fukidashi->SetPosition(pet.serifPosition().position() + Vec3(-0.1f, 1, 0));
  _fukidashi->SetActive(true);
  // Hiding the bubble doesn't reset its scale, so it is set to zero here for the pop to start from
  // nothing. OutBack overshoots the full size a little before settling.
  _fukidashi->SetLocalScale(Vec3(0));
  tween().Scale(*_fukidashi, 1, 0.4f).SetEase(Ease::OutBack);
}

void TrainingEndEvent::ShowAxisCard(const TrainingInfo& row, const Param& before, const Param& after) {
  using namespace kit;
  _axisCard->Find("axisHeader")->Get<UIText>()->SetText(Localize("lesson_axis_up"));
  for (int axis = 0; axis < AxisCount; ++axis) {
    // paramType is a set of flags: a lesson marked with two axes gets two rows, and the other axes
    // get none.
    if (!HasAny(row.paramType, ParamTypeFromIndex(axis))) continue;
    Handle<UIText> number;
    Row({Icon(AxisIcon(axis), 84), Label(Localize(fmt::format("lesson_axis_{}", axis)), 40).Heavy().OneLine(),
         Label(std::to_string(before.Get(axis)), 56)
             .Heavy()
             .Outlined(AxisColor(axis))
             .OneLine()
             .Bind(number)})
        .Spacing(14)
        .Named(fmt::format("axis{}", axis))
        .Build(*_axisRows);
    // Each row runs its own sequence from the same moment, so the numbers change together. The old
    // number stands for 0.8 s and swells for 0.15 s, the new one replaces it at its largest, at
    // 0.95 s, and it is back to normal size at 1.2 s.
    tween()
        .Sequence()
        .AppendInterval(0.8f)
        .Append(tween().Scale(number->node(), 1.5f, 0.15f))
        .AppendCallback([number, value = after.Get(axis)] { number->SetText(std::to_string(value)); })
        .Append(tween().Scale(number->node(), 1, 0.25f).SetEase(Ease::OutBack));
  }
  tween().Scale(*_axisCard, 1, 0.4f).SetEase(Ease::OutBack);
}

void TrainingEndEvent::HideAll() {
  _sparkEffect->Stop();
  _sparkEffect->node().SetActive(false);
  _fukidashi->SetActive(false);
  _axisCard->SetActive(false);
}
