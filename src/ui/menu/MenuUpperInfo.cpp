/*
 * Builds the card that describes a chosen entry, and fills it piece by piece through small
 * setters. The card starts out inactive, and Show brings it up after a one-time Setup. A press on
 * the button runs whichever action was stored last.
 */
#include "ui/menu/MenuUpperInfo.h"

#include "core/defines/DefineManager.h"
#include "room/furniture/CharaFrame.h"

using namespace kit;

Widget MenuUpperInfo::InfoRow::Build() {
  return Row({Note().OneLine().Bind(header), Label("", Theme::SmallText).Heavy().OneLine().Bind(content)})
      .Spacing(12)
      .Justify(Alignment::Start)
      .Bind(node)
      .Hidden();
}

void MenuUpperInfo::InfoRow::Show(std::string_view headerText, std::string_view contentText) {
  node->SetActive(true);
  header->SetText(headerText);
  content->SetText(contentText);
}

void MenuUpperInfo::OnCreated() {
  const Widget picture =
      Box({Icon({}, 180).Bind(icon_image), Icon({}, 96).Bind(icon_image2).Hidden()}).Size(220, 220).Backed();
  const Widget decide = Button("decide", "")
                            .Height(108)
                            .MinSize(260, 0)
                            .Bind(decision_button)
                            .Bind(decision_text)
                            .OnClick([this] {
                              // Runs a copy, because the action may store a new one through
                              // SetPurchaseCallback and so replace the original while it is still
                              // running. Without an action the press does nothing.
                              if (const Action action = _onDecision) action();
                            });
  const Widget facts = Column({_item1.Build(), _item2.Build()}).Spacing(0).Grow();
  const Widget words =
      Column({Label("", Theme::ButtonText).Heavy().Left().OneLine().Bind(header_text),
              Label("", Theme::SmallText).Left().Height(96).Bind(description_text), Row({facts, decide})});
  Row({Column({picture}).Spacing(8).Hug().Bind(pictureColumn), words.Spacing(6).Width(0).Grow()})
      .Padding({32, 26, 32, 34})
      .Plated(Theme::Paper, Theme::Corner, Theme::Lip)
      .Become(node());
  node().SetActive(false);
}

void MenuUpperInfo::Setup() {
  // The flag is set before Hide is called, so an override of Hide that leads back here does not
  // recurse.
  if (!std::exchange(_isSetup, true)) Hide();
}

void MenuUpperInfo::Show() {
  // Goes before the activation; otherwise the one-time Hide could close the card that was just
  // shown.
  Setup();
  node().SetActive(true);
}

void MenuUpperInfo::SetCharaFrameTitle(std::string_view format, int furnitureId) {
  SetTitle(WithFrameOwner(format, furnitureId));
}

void MenuUpperInfo::SetCharaFrameDescription(std::string_view format, int furnitureId) {
  SetDescription(WithFrameOwner(format, furnitureId));
}

void MenuUpperInfo::SetIconImage(Sprite picture) {
  icon_image->sprite = std::move(picture);
  // For an entry with both pictures, SetIcon2Image has to be called after this, or its portrait is
  // hidden again.
  icon_image2->node().SetActive(false);
}

void MenuUpperInfo::SetIcon2Image(int furnitureId) {
  icon_image2->sprite = Defines().GetFramePortrait(furnitureId);
  icon_image2->node().SetActive(true);
}

void MenuUpperInfo::SetPurchaseButton(bool isInteractable, std::string_view caption) {
  decision_button->interactable = isInteractable;
  decision_text->SetText(caption);
}
