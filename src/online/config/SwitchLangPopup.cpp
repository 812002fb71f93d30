/*
 * Builds a popup with one button for each configured language, the one in use accented, and a note
 * below them. A click passes the language code to onClick and does nothing else, so the switch
 * itself is up to whoever set that callback.
 */
#include "online/config/SwitchLangPopup.h"

#include "flow/Mgr.h"

void SwitchLangPopup::OnCreated() {
  using namespace kit;
  showClose = true;
  Widgets content;
  for (const LocalizedTextSettings& language : Defines().localization.languages) {
    const std::string code = language.langCode;
    const Style style = code == Mgr::Local().usingLangCode() ? Style::Accent : Style::Quiet;
    content.push_back(Button("lang_" + code, language.Localize(), style).Width(600).OnClick([this, code] {
      onClick(code);
    }));
  }
  content.push_back(Note(Localize("config_language_note")));
  Window("switchLang", std::move(content)).Become(node());
  SetHeader(Localize("config_language"));
}
