/*
 * Shows a text in a scrolling page of fixed height, above a button that closes it.
 */
#include "ui/popup/general/TextPopup.h"

#include "core/text/Localize.h"

void TextPopup::OnCreated() {
  using namespace kit;
  const Widget page = Column({Body().Left().Bind(_contentText)}).Padding(32);
  Window("text",
         {Box({Scroll("page", page).Fill()}).Height(1000).Backed(Theme::White), OkButton(Localize("close"))})
      .Become(node());
}

void TextPopup::Setup(std::string_view header, std::string_view text) {
  SetHeader(header);
  _contentText->SetText(text);
}

void TextPopup::SetupLocal(std::string_view headerKey, std::string_view textKey) {
  Setup(Localize(headerKey), Localize(textKey));
}

void TextPopup::SetSmallFontSize() {
  _contentText->fontSize = 35;
  // The size of the text follows from its font, so the layout has to be worked out again.
  _contentText->node().InvalidateLayout();
}
