#pragma once

#include <memory>
#include <vector>

#include "pet/character/Character.h"
#include "pet/character/CharacterArea.h"

class Bounds2D;

/// The characters that live in the room: the pet, and the graduates that are not in the box.
/// A character index is the `idx` of its save record.
class CharaManager : public Component {
public:
  Handle<CharacterArea> mainCharacterArea;
  std::vector<Handle<CharacterArea>> wanderAreas;
  Handle<Node> charaParent;
  /// Where the characters speak; `SerifCanvas::Setup` fills it in.
  Handle<SerifCanvas> serif;
  /// The pet.
  Handle<Character> target;
  /// In the order they were added.
  std::vector<Handle<Character>> characters;
  bool isSetup = false;

  /// Cuts the floor into the wander areas.
  void Setup(const Bounds2D& floorBound);
  void OnUpdate();

  /// With `attachAcc` it wears its remembered outfit, or else a random one.
  Handle<Character> CreateAndAddWanderCharacter(std::shared_ptr<OneCharaData> data, bool attachAcc);
  /// In another form than the record names, and bare.
  Handle<Character> CreateAndAddWanderCharacter(std::shared_ptr<OneCharaData> data,
                                                const CharaTemplate& form);
  /// These three do not add it to `characters`.
  Handle<Character> InstantiateCharacter(std::shared_ptr<OneCharaData> data, const CharaTemplate& form);
  Handle<Character> InstantiateCharacter(std::shared_ptr<OneCharaData> data);
  Handle<Character> InstantiateCharacter(const CharaTemplate& form);

  /// -1 when absent.
  int FindIndexOfCharaList(int characterIndex) const;
  Handle<Character> FindCharacter(int characterIndex) const;
  bool RemoveWanderCharacter(int characterIndex);
  void RemoveAllCharacters();
  /// Anyone who is neither talking nor out on an errand; empty when there is nobody.
  Handle<Character> ChooseTalkableCharacterRandomly() const;
  Handle<CharacterArea> GetRandomWanderArea() const { return Random::Pick(wanderAreas); }

  void SetAllInActive();
  /// Whoever is out on an errand stays hidden.
  void SetAllActive();
  void SetCharacterTransparent(bool excludeTarget);
  void ResetCharacterTransparent(bool excludeTarget);
  void StopAllMeetEvent();
  void ResetAllCharaRunning();

  void OnCreated() override;

private:
  void ForEach(void (Character::*action)(), bool excludeTarget = false);
};
