/*
 * Puts a character on a canvas from a key, from a template, or from saved data together with an
 * outfit. The key overload looks up the template and hands it to the template overload, which
 * calls the factory. The variant with accessories starts from the key overload, then sets the copy
 * up and dresses it.
 */
#include "core/defines/DefineManager.h"
#include "core/save/data/OneCharaData.h"
#include "pet/character/Character.h"
#include "pet/utils/QorvUtils.h"

namespace QorvUtils {

Character& InstantiateCharacterOnCanvas(std::string_view key, Node& parent, float scale, bool halfDown) {
  const CharaTemplate* chara = Defines().charaTable.Get(key);
  if (!chara) throw std::out_of_range(fmt::format("there is no character \"{}\"", key));
  return InstantiateCharacterOnCanvas(*chara, parent, scale, halfDown);
}

Character& InstantiateCharacterOnCanvas(const CharaTemplate& chara, Node& parent, float scale,
                                        bool halfDown) {
  return *Character::CreateOnCanvas(chara, parent, scale, halfDown);
}

Character& InstantiateCharacterOnCanvasWithAcc(std::shared_ptr<OneCharaData> data,
                                               std::shared_ptr<TryingAccessoryInfo> outfit, Node& parent,
                                               float scale, bool halfDown) {
  Character& copy = InstantiateCharacterOnCanvas(data->currentCharacterKey(), parent, scale, halfDown);
  // The key had to be read through `data` before this line, which gives the pointer away.
  copy.SetupForUI(std::move(data));
  // No outfit means random accessories; one that is not valid for the copy's slots is left out,
  // with no random one instead.
  if (!outfit) {
    copy.AttachAccessoryRandomly(false, false);
  } else if (outfit->IsValid(copy.slotTypes())) {
    copy.TakeOverAccessory(std::move(outfit));
  }
  return copy;
}

}  // namespace QorvUtils
