/*
 * Leafs through a help entry in one window that is built once and refilled by ShowPage. Setup
 * stores the entry and opens page 0.
 */
#include "ui/popup/general/HelpPopup.h"

#include "core/text/Localize.h"

void HelpPopup::OnCreated() {
  using namespace kit;
  // It is shown only once, so a stray tap must not end it.
  allowBackgroundClose = false;
  const Widget picture = Box({Box().Fill().Clipped().Bind(_pictureArea)}).Size(PictureSize.x, PictureSize.y);
  const Widget buttons = Row({NoButton(Localize("back")).Grow(), OkButton().Grow()});
  Window("help", {picture.Plated(Theme::Cream), Body().Height(240).Bind(_mainText), buttons}).Become(node());
}

void HelpPopup::Setup(HelpPage entry) {
  _helpPage = std::move(entry);
  ShowPage(0);
}

void HelpPopup::OnOkPressed() {
  isLastPage() ? Close() : ShowPage(_currentIndex + 1);
}

void HelpPopup::ShowPage(int index) {
  // The lookup is checked: an entry without pages throws here, before anything has changed.
  const HelpPage::Page& page = _helpPage.pages.at(index);
  const std::string title = Localize(_helpPage.titleKey);
  const int count = _helpPage.numberOfPage();
  // Set before the captions below, because isLastPage() reads it.
  _currentIndex = index;
  // The first of 3 pages is headed "title (1/3)"; a single page shows the title alone.
  SetHeader(count > 1 ? fmt::format("{} ({}/{})", title, index + 1, count) : title);
  _mainText->SetText(Localize(page.textKey));
  _pictureArea->DestroyAllChildren();
  tween().Scale(page.picture().Scaled(0.9f).Build(*_pictureArea), 1, 0.25f).SetEase(Ease::OutBack);
  // Hidden on the first page, where a step back would ask for page -1.
  noButton->node().SetActive(index > 0);
  okButton->node().GetInChildren<UIText>()->SetText(isLastPage() ? Localize("close") : Localize("next"));
}
