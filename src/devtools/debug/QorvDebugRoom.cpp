/*
 * Changes the pals and the pet in the save data, spawns things in the room and switches the
 * on-screen aids. A new pal is completed as a record first and only then given a body in the room.
 * Commands that need the room look it up through main() and do nothing, or tell why, when there is
 * none. Of these commands only SetAffectionMax asks for a save itself.
 */
#include "devtools/debug/QorvDebug.h"

#include "devtools/aids/LogDebugger.h"
#include "devtools/debug/DebugScene.h"
#include "devtools/debug/Picker.h"
#include "devtools/widgets/DebugParamDisp.h"
#include "engine/scene/Screen.h"
#include "flow/Mgr.h"
#include "flow/boot/ScreenInitializer.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "pet/offer/CandidateVorlas.h"
#include "room/Room.h"
#include "room/heart/HeartGenerator.h"

namespace devtools {

namespace {

constexpr int MaxAffection = 3000;
constexpr int VorlasAPhase = 3;

}  // namespace

// The pals and the room.

void QorvDebug::AddNewVorlapetiPressed() {
  AddNewVorlapeti(characterDropdown->selected());
}

void QorvDebug::AddNewVorlapeti(const std::string& key) {
  Log::Info("AddCharacter: {}", key);
  const CharaTemplate* character = Defines().charaTable.Get(key);
  const Handle<Main> room = main();
  // Both are checked before the record is made, so a refused key leaves no unfinished pal in the
  // save data.
  if (!character || !room) return Tell(fmt::format("no character {} or no room", key));
  const std::shared_ptr<OneCharaData> pal = Mgr::Save().chara().AddNewCharacter(/*asTarget=*/false);
  pal->SetCurrentCharacterKey(key);
  pal->SetPhase(ToInt(character->info.phase));
  Param param;
  // The upper bound is left out, as AddRandomCharacters relies on for its index, so each axis gets
  // 0 to 9.
  for (int axis = 0; axis < AxisCount; ++axis) param.Set(axis, Random::Range(0, 10));
  pal->param = param;
  // Three meals of each earlier phase, the nearest first.
  for (Phase phase = Prev(character->info.phase); phase != Phase::Sotsugyo; phase = Prev(phase)) {
    // The walk backwards ends when Prev comes round to Sotsugyo, so a character with two earlier
    // phases gets 2 * 3 = 6 meals. The loop tests the phase before the character's own, so a
    // character of Sotsugyo itself is fed too.
    for (int meal = 0; meal < VorlasAPhase; ++meal) {
      const VorlaList candidates = QorvUtils::GetCandidateVorlaList(phase, ParamType::L, ParamType::LDMYC);
      if (candidates.empty()) {
        Log::Warning("AddCharacter: no vorla of the phase {} to feed", phase);
        // Leaves only this phase's meals; the walk goes on with the phase before it.
        break;
      }
      pal->EatVorla(Random::Pick(candidates)->vorlaId);
    }
  }
  // Comes last, so that the character is created from a record whose key, phase, parameters and
  // meals are already set.
  room->room->chara->CreateAndAddWanderCharacter(pal, /*attachAcc=*/true);
  Tell(fmt::format("{} joins the room", key));
}

void QorvDebug::AddRandomCharacters() {
  const auto& rows = Defines().charaTable.rows;
  if (rows.empty()) return;
  // With 40 rows the index runs from 0 to 39. An empty table has no valid index, hence the return
  // above.
  AddNewVorlapeti(rows[Random::Range(0, static_cast<int>(rows.size()))].info.key);
}

void QorvDebug::ChangeCharacter() {
  const std::shared_ptr<OneCharaData> pet = Mgr::Save().chara().mainCharaData();
  const CharaTemplate* character = Defines().charaTable.Get(characterDropdown->selected());
  if (!pet || !character) return Tell("no pet or no character");
  // A graduate eats nothing, so a pet that became one would never eat, grow or graduate again.
  if (character->info.phase == Phase::Sotsugyo)
    return Tell(fmt::format("{} has graduated and cannot be the pet: StartGraduate graduates it",
                            character->info.key));
  // Key and phase change together, or the pet would keep the phase of its former character. Only
  // the record is changed here; the character standing in the room is not rebuilt.
  pet->SetCurrentCharacterKey(character->info.key);
  pet->SetPhase(ToInt(character->info.phase));
}

void QorvDebug::SetAffectionMax() {
  const std::shared_ptr<OneCharaData> pet = Mgr::Save().chara().mainCharaData();
  if (!pet) return Tell("no pet");
  pet->love = MaxAffection;
  Mgr::Save().Save(SaveFile::Chara);
}

// The room.

void QorvDebug::CreateGoldHeart() {
  if (main()) main()->heartGenerator->CreateHeart(/*forceGold=*/true);
}

void QorvDebug::ToggleHeartShow() {
  if (!main()) return;
  HeartGenerator& hearts = *main()->heartGenerator;
  // Asks the generator for its state instead of keeping a flag here, so the toggle stays right
  // when a flow such as the graduation has hidden the hearts itself.
  hearts.isShowing() ? hearts.Hide() : hearts.Show();
}

void QorvDebug::InstantiatePresent() {
  if (main()) main()->room->fallingObjectManager->InstantiatePresent();
}

void QorvDebug::InstantiateRedrawTicketPresent() {
  if (main()) main()->room->reDrawTicketBoxManager->InstantiatePresent();
}

void QorvDebug::ToggleParamCanvas() {
  // DebugScene sets this handle right after it adds the menu and leaves the display hidden, so the
  // first call shows it.
  paramCanvas->node().SetActive(!paramCanvas->node().isActive());
}

void QorvDebug::ShowScreenInfo() {
  const Rect safe = Screen::safeArea();
  // The last pair is the lower and upper edge, not a position and a size: y 50 with height 900
  // prints (50, 950).
  screenInfoText->SetText(fmt::format(
      "Screen = ({}, {})\nOriginal Screen = ({}, {})\nAspect Ratio = {}\nSafeArea = (x:{:.2f}, y:{:.2f}, "
      "width:{:.2f}, height:{:.2f})\nSafeArea.yMinMax = ({}, {})\n",
      RoundToInt(Screen::width()), RoundToInt(Screen::height()), ScreenInitializer::originalScreenWidth,
      ScreenInitializer::originalScreenHeight, ScreenInitializer::originalAspectRatio, safe.min.x, safe.min.y,
      safe.size().x, safe.size().y, safe.min.y, safe.min.y + safe.size().y));
  // Nothing here hides the note again; another call refreshes its numbers.
  screenInfoText->node().SetActive(true);
}

void QorvDebug::ShowLogInfo() {
  const Handle<::LogDebugger> log = debug->logDebugger;
  if (!log) return Tell("there is no log window");
  // Repeated calls go round three steps: hidden to minimized, minimized to full size, full size to
  // hidden. This test has to precede the next one, which would also match a minimized window and
  // hide it before it could grow.
  if (log->isShow() && log->isMinimum()) return log->Maximize();
  if (log->isShow()) return log->Hide();
  log->Show();
  log->Minimize();
}

}  // namespace devtools
