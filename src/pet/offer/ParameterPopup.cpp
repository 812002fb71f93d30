/*
 * Fills a popup window with one character, its name and a radar chart of its param. OnCreated
 * binds the widgets that Setup then writes to, and Setup stores main before it calls
 * InstantiateCharacter, which looks into main's room.
 */
#include "pet/offer/ParameterPopup.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "room/Room.h"
#include "ui/widget/RadarChartUI.h"

void ParameterPopup::OnCreated() {
  using namespace kit;
  Window("parameter", {Box({Box().Bind(_charaPos)}).Height(290), Label("", 48).Heavy().Bind(_nameText),
                       Column({RadarChartUI::Make().Bind(_radarChartUI)}).Padding(12).Backed(), OkButton()})
      .Become(node());
}

void ParameterPopup::Setup(std::shared_ptr<OneCharaData> record, Handle<Main> main) {
  _main = main;
  _nameText->SetText(record->charaInfo()->defaultName());
  ShowParam(record->param);
  // The record is moved away here, so its name and param have to be read before.
  InstantiateCharacter(std::move(record));
}

void ParameterPopup::SetHeaderLocal(std::string_view headerKey) {
  SetHeader(Localize(headerKey));
}

void ParameterPopup::ShowParam(const Param& param) {
  _radarChartUI->Show(param, 0.3f);
}

void ParameterPopup::InstantiateCharacter(std::shared_ptr<OneCharaData> record) {
  if (_character) _character->node().Destroy();
  // For a character that is not in the room, null is passed in place of what it is trying on.
  const Handle<Character> inRoom = _main->room->chara->FindCharacter(record->idx);
  _character = Character::CreateOnCanvas(std::move(record), inRoom ? inRoom->tryingAccInfo : nullptr,
                                         *_charaPos, 0.85f, /*isCentered=*/true);
}
