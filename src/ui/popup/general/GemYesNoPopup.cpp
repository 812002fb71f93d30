/*
 * Builds a yes button that carries a caption, a gem and the price, and binds the inherited image,
 * text and button handles, so that the base class's setters work on this window too.
 */
#include "ui/popup/general/GemYesNoPopup.h"

#include "core/text/Localize.h"

void GemYesNoPopup::OnCreated() {
  using namespace kit;
  const Widget yes = ButtonOf("yes",
                              {Label(Localize("yes"), Theme::ButtonText).Heavy().Bind(_yesBtnText),
                               Icon("icon/gem", 60), Label("", Theme::ButtonText).Heavy().Bind(_valueText)},
                              Style::Accent);
  Window("gemYesNo", {Icon({}, 220).Bind(contentImage).Hidden(), Body().Bind(contentText),
                      Row({NoButton(), yes.Bind(okButton).OnClick([this] { OnOkPressed(); })})})
      .Become(node());
}
