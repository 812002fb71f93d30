/*
 * Creates, places and removes the characters of the room and passes group orders on to them.
 * OnCreated makes the areas and the parent node, Setup then fits the wander areas to the floor,
 * and until that is done OnUpdate moves nobody. New characters get their area and record on
 * creation, and the CreateAndAdd overloads also put them in `characters`, the list that lookups,
 * group calls and removal work on.
 */
#include "pet/character/CharaManager.h"

#include "core/save/SaveManager.h"
#include "room/Bounds2D.h"
#include "room/RoomGeometry.h"

namespace {

/// The pet keeps to the part of the floor that is in view at first.
constexpr Vec3 PetAreaCenter{0, 0, -1};
constexpr Vec2 PetAreaSize{9, 7};
constexpr int WanderAreaCount = 4;

bool IsOnErrand(const Character& character) {
  return SaveManager::Instance().play().shopping.IsShopping(*character.data);
}

}  // namespace

void CharaManager::OnCreated() {
  mainCharacterArea = node().AddChild("petArea").Add<CharacterArea>(PetAreaSize.x, PetAreaSize.y);
  mainCharacterArea->node().SetPosition(PetAreaCenter);
  for (int i = 0; i < WanderAreaCount; ++i)
    wanderAreas.emplace_back(node().AddChild("wanderArea").Add<CharacterArea>());
  charaParent = node().AddChild("characters");
}

void CharaManager::Setup(const Bounds2D& floorBound) {
  // This only empties the list; RemoveAllCharacters also destroys the characters.
  characters.clear();
  for (int i = 0; i < std::ssize(wanderAreas); ++i) {
    CharacterArea& area = *wanderAreas[i];
    area.width = floorBound.width / 2;
    area.height = floorBound.height / 2;
    area.backWallZ = RoomGeometry::WallZ;
    // Even indexes go left and odd ones right, the first two at the larger z. A floor 12 wide and
    // 8 deep gives areas of 6 by 4, centred at x = -3 or 3 and 2 before or behind the floor's z.
    // The x values take the floor to be centred on 0.
    const float x = (i % 2 == 0 ? -area.width : area.width) / 2;
    area.node().SetPosition(
        {x, 0, floorBound.node().position().z + (i < 2 ? area.height : -area.height) / 2});
  }
  mainCharacterArea->backWallZ = RoomGeometry::WallZ;
  isSetup = true;
}

void CharaManager::OnUpdate() {
  if (isSetup) ForEach(&Character::OnUpdate);
}

Handle<Character> CharaManager::CreateAndAddWanderCharacter(std::shared_ptr<OneCharaData> data,
                                                            bool attachAcc) {
  const Handle<Character> character = characters.emplace_back(InstantiateCharacter(std::move(data)));
  if (attachAcc) character->RestoreOutfit();
  return character;
}

Handle<Character> CharaManager::CreateAndAddWanderCharacter(std::shared_ptr<OneCharaData> data,
                                                            const CharaTemplate& form) {
  return characters.emplace_back(InstantiateCharacter(std::move(data), form));
}

Handle<Character> CharaManager::InstantiateCharacter(std::shared_ptr<OneCharaData> data,
                                                     const CharaTemplate& form) {
  const Handle<Character> character = InstantiateCharacter(form);
  if (data->isTarget()) target = character;
  // `data` is copied, not moved: arguments are evaluated in no fixed order, so a move could empty
  // it before isTarget() is asked.
  character->Setup(serif, data->isTarget() ? mainCharacterArea : GetRandomWanderArea(), data);
  return character;
}

Handle<Character> CharaManager::InstantiateCharacter(std::shared_ptr<OneCharaData> data) {
  // The record must name a template that exists, as the pointer is dereferenced unchecked.
  return InstantiateCharacter(data, *data->currentCharacterTemplate());
}

Handle<Character> CharaManager::InstantiateCharacter(const CharaTemplate& form) {
  return Character::Create(form, *charaParent);
}

// Turns a save index into a position in the list: with records 7, 3 and 9 present, 3 gives 1.
int CharaManager::FindIndexOfCharaList(int characterIndex) const {
  const auto found =
      std::ranges::find(characters, characterIndex, [](const auto& each) { return each->data->idx; });
  return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

Handle<Character> CharaManager::FindCharacter(int characterIndex) const {
  const int position = FindIndexOfCharaList(characterIndex);
  return position < 0 ? nullptr : characters[position];
}

bool CharaManager::RemoveWanderCharacter(int characterIndex) {
  const Handle<Character> leaving = FindCharacter(characterIndex);
  if (!leaving) return false;
  leaving->DestroySelf();
  std::erase(characters, leaving);
  return true;
}

void CharaManager::RemoveAllCharacters() {
  ForEach(&Character::DestroySelf);
  characters.clear();
}

Handle<Character> CharaManager::ChooseTalkableCharacterRandomly() const {
  // A copy, so that erasing the busy ones leaves the real list alone.
  std::vector<Handle<Character>> free = characters;
  std::erase_if(free, [](const auto& each) {
    return each->current == Character::CharaState::Talk || IsOnErrand(*each);
  });
  return free.empty() ? nullptr : Random::Pick(free);
}

void CharaManager::SetAllInActive() {
  // Meetings end first, while the characters taking part are still active.
  StopAllMeetEvent();
  for (const Handle<Character>& character : characters) character->node().SetActive(false);
}

void CharaManager::SetAllActive() {
  // This also hides anyone whose errand began while everybody was hidden.
  for (const Handle<Character>& character : characters) character->node().SetActive(!IsOnErrand(*character));
}

void CharaManager::SetCharacterTransparent(bool excludeTarget) {
  ForEach(&Character::SetTransparent, excludeTarget);
}

void CharaManager::ResetCharacterTransparent(bool excludeTarget) {
  ForEach(&Character::ResetTransparent, excludeTarget);
}

void CharaManager::StopAllMeetEvent() {
  ForEach(&Character::StopMeetEvent);
}

void CharaManager::ResetAllCharaRunning() {
  ForEach(&Character::ResetRunning);
}

// The loop walks the live vector, so an action must not add or remove characters.
void CharaManager::ForEach(void (Character::*action)(), bool excludeTarget) {
  for (const Handle<Character>& character : characters) {
    if (!excludeTarget || !character->data->isTarget()) std::invoke(action, *character);
  }
}
