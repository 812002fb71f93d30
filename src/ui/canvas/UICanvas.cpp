/*
 * Builds the room's interface as one tree of widgets and keeps the card, the event button and the
 * banner strip in step with the screen. BuildRoomInterface adds the component, OnCreated builds
 * the tree, and the handles bound on the way are what later calls work through. UpdateAdBottom
 * sets the strip's height from the banner, and FitScreen, which also runs each frame, places the
 * parts above it.
 */
#include "ui/canvas/UICanvas.h"

#include "core/util/NodeExtensions.h"
#include "flow/Mgr.h"
#include "flow/boot/ScreenInitializer.h"
#include "flow/main/Main.h"
#include "pet/list/PlayerChoiceButtonUI.h"
#include "pet/speech/MessageArea.h"
#include "pet/speech/SerifCanvas.h"
#include "room/world/Effect.h"
#include "store/ads/AdManager.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/HudKit.h"
#include "ui/canvas/ScreenshotCanvas.h"
#include "ui/canvas/TapEffect.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/BottomMenuUI.h"

using namespace kit;

void UICanvas::OnCreated() {
  // The node needs its canvas before the tree is built into it, as the widgets below are laid out
  // inside that canvas.
  node().Add<Canvas>(CanvasOrder::Room, _main->uiCamera);
  node().Add<MainUI>();
  // Become builds the widgets and fills the handles named in Bind. The shortcuts below read
  // header, messageArea and charaActionUI, so they must come after it.
  Box(RoomControls()).Holding(EventControls()).Become(node());
  upper = header->currency;
  topButton = header->buttons;
  messageText = messageArea->messageText;
  playerChoice->charaActionAreaCg = charaActionUI->cg;
  UpdateAdBottom();
}

Widgets UICanvas::RoomControls() {
  // These insets are fixed when the tree is built and count on the banner's minimum height, the
  // same value BannerHeightIn gives while there is no banner.
  const Insets playArea{.top = TopHeaderUI::Height, .bottom = BottomMenuUI::Height + BannerAdBase::MinHeight};
  return {
      Widget("playArea")
          .Add<CanvasWorldConverter>(_main->mainCam, _main->uiCamera)
          .Bind(converter)
          .Fill(playArea),
      Widget("speech").Add<SerifCanvas>().Bind(serif),
      Widget("adsArea").AlongBottom().Bind(bottomAdsArea),
      hud::OffPhoto(Box().Add<CharaCardUI>().Bind(charaCard).At(Anchor::Left, 24).Pivot(Anchor::BottomLeft)),
      hud::OffPhoto(Box().Add<EventButtonArea>().Bind(eventButtonArea).At(Anchor::BottomRight, -24)),
      Box().Add<CharaActionUI>().Bind(charaActionUI),
      hud::OffPhoto(Box().Add<TopHeaderUI>().Bind(header)),
      hud::OffPhoto(Box().Add<TinyNewsUI>().Bind(tinyNewsUI).At(Anchor::Left, 24, 300))};
}

Widgets UICanvas::EventControls() {
  const Widget skip =
      ButtonOf("skip", {Label(Localize("skip"), 36).Heavy(), Icon("icon/skip", 48)}, Style::Quiet);
  // Above whatever the state itself shows.
  const auto lifted = [](const Widget& widget) { return widget.Add<Canvas>(CanvasOrder::State + 1); };
  return {Widget("message").Add<MessageArea>().Bind(messageArea),
          Box().Add<PlayerChoiceButtonUI>().Bind(playerChoice), Box().Add<YesNoDialog>().Bind(yesNoDialog),
          lifted(skip.Height(92).MinSize(0, 0).At(Anchor::Right, -24, 560).Bind(SkipBtn).Hidden())};
}

void UICanvas::UpdateUI() {
  header->ShowPlusButtons(Mgr::Save().flag().IsFlagOn(FlagType::UnlockedPack));
  topButton->UpdateUI();
  UpdateAdBottom();
}

void UICanvas::UpdateAdBottom() {
  // Keeps the strip's width and changes its height alone. FitScreen must follow, since it measures
  // the strip to place what stands above it.
  bottomAdsArea->SetSizeDelta({bottomAdsArea->sizeDelta().x, BannerHeightIn(node())});
  FitScreen();
}

/// The card keeps to the 16:9 middle of the screen, where the room is. A taller screen lets it and the
/// header down a little.
void UICanvas::FitScreen() {
  // The strip, the menu and a gap add up to the height that must stay free. The event button hangs
  // from the bottom edge and takes this sum as it is.
  const float aboveBar = bottomAdsArea->size().y + BottomMenuUI::Height + Theme::Gap;
  const float lowered = ScreenInitializer::TallScreenInset(node().size().y);
  SetAnchoredPositionY(header->node(), -lowered);
  // The card is anchored at mid-height, so a distance from the bottom has to lose half the
  // reference height. If that height were 1920 and aboveBar 320, the card would sit at 320 - 960 =
  // -640, less the inset of a tall screen.
  SetAnchoredPositionY(charaCard->node(), aboveBar - Canvas::ReferenceSize.y / 2 - lowered);
  SetAnchoredPositionY(eventButtonArea->node(), aboveBar);
}

float BannerHeightIn(const Node& canvas) {
  const auto& banner = Mgr::Ad().banner;
  return banner ? banner->GetHeightInCanvas(canvas) : BannerAdBase::MinHeight;
}

// Expects `main.effect` to exist as well, because the ripples are bound into it.
void BuildRoomInterface(Node& root, Main& main) {
  // Comes first: the particles below take their header from `main.ui`.
  main.ui = root.AddChild("interface").Add<UICanvas>(main);
  // Gives the content a canvas of its own under `root`, so that its order is set apart from the
  // interface's. The captures are references, which is enough while the lambda is used within this
  // call.
  const auto overlay = [&](std::string name, int order, const Widget& content) {
    Widget(std::move(name))
        .Add<Canvas>(order, main.uiCamera)
        .With([&](Node& canvas) { content.Build(canvas); })
        .Build(root);
  };
  overlay("effects", CanvasOrder::Effects,
          Box({Box().Add<UIVfx>(main.ui->header).Bind(main.uiVfx),
               Box().Add<ScreenshotCanvas>().Bind(main.screenshotCanvas)})
              .Fill());
  overlay("ripples", CanvasOrder::Mask, hud::OffPhoto(Box().Add<TapEffect>().Bind(main.effect->tapEffect)));
}
