/*
 * Puts a pal's figure on a canvas spot, replacing whatever that spot held.
 */
#include "activities/errand/ErrandFigure.h"

#include "core/save/data/OneCharaData.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "room/Room.h"

namespace ErrandFigure {

Handle<Character> Show(std::shared_ptr<OneCharaData> record, Node& spot, float scale) {
  spot.DestroyAllChildren();
  // The fallback outfit is read before the record is moved into the call below; a walker found in
  // the room overrides it, and a missing scene, room or manager leaves it standing.
  std::shared_ptr<TryingAccessoryInfo> outfit = record->GetMemoizedTryingAccInfo();
  if (const Handle<Main> main = Scenes::Find<Main>(); main && main->room && main->room->chara) {
    if (const Handle<Character> walker = main->room->chara->FindCharacter(record->idx))
      outfit = walker->tryingAccInfo;
  }
  return Character::CreateOnCanvas(std::move(record), std::move(outfit), spot, scale, /*isCentered=*/true);
}

}  // namespace ErrandFigure
