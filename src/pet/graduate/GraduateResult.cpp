/*
 * Builds the diploma page once, hidden, then refills it for each graduate and plays it as a timed
 * sequence: the sheet pops in, the radar chart appears, the buttons fade in, and the page waits.
 * SetUI has to run first, as it resets what the sequence animates and prepares the text that Share
 * sends. The next button ends the wait through `_isClose`, while Share runs as a routine of its
 * own beside that wait.
 */
#include "pet/graduate/GraduateResult.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "pet/character/Character.h"
#include "room/photo/ScreenshotFlow.h"
#include "ui/CanvasOrder.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/share/ShareSheetUtils.h"
#include "ui/widget/ParamTypeUI.h"
#include "ui/widget/PrizeStage.h"
#include "ui/widget/RadarChartUI.h"
#include "ui/widget/RarityStarUI.h"
#include "ui/widget/TextEffects.h"

using namespace kit;

void GraduateResult::OnCreated() {
  node().Add<Canvas>(CanvasOrder::Menu + 10, _main->uiCamera);
  const Widget diploma =
      Column({Portrait(), Row({Label("", Theme::HugeText).Heavy().OneLine().Bind(_nameText)}).Height(90),
              Body().Height(170).Bind(_descriptionText), Details()})
          .Spacing(12)
          .Padding(48, 44)
          .Width(980)
          .Plated(Theme::Paper, Theme::Corner, Theme::Lip)
          .Bind(_diploma);
  const Widget header =
      Label("", 92).Outlined().OneLine().Size(980, 130).Add<MyVertexColorCycler>().Bind(_header);
  Box({Backdrop(), Column({header, diploma, Buttons()})
                       .Justify(Alignment::Center)
                       .Fill({0, 0, 0, _main->menuUI().bottomAreaHeight()})})
      .Fill()
      .Hidden()
      .Bind(_page)
      .Build(node());
}

Widget GraduateResult::Backdrop() {
  // The sheet reaches one pattern width beyond the page on every side, to leave room for the
  // slide. The slide covers one whole tile, after which the tiled picture matches the one it began
  // with, so a loop that starts over shows no jump.
  const Sprite pattern = "life/diploma_pattern";
  return Sheet(Theme::White)
      .Fill(Insets::All(-pattern.size().x))
      .Blocking()
      .Edit<UIImage>([this, pattern](UIImage& image) {
        image.sprite = pattern;
        image.type = ImageType::Tiled;
        image.preserveAspect = false;
        tween().AnchorPos(image.node(), pattern.size(), 9).SetEase(Ease::Linear).SetLoops(Tween::Forever);
      });
}

Widget GraduateResult::Portrait() {
  const Widget newIcon = Row({Label(Localize("grad_result_new")).Heavy().TextColor(Theme::White)})
                             .Padding(30, 14)
                             .Plated(Theme::Heart, Theme::Round);
  return PrizeStage::Around(Box().Bind(_charaPosition), 440)
      .Holding({Label("", 44).Heavy().TextColor(Theme::SoftInk).At(Anchor::TopLeft).Bind(_numberText),
                newIcon.At(Anchor::Center, 300, -150).Turned(10).Bind(_newIcon),
                Box().Add<RarityLabel>().Bind(_rarityLabel).At(Anchor::TopRight)});
}

Widget GraduateResult::Details() {
  const Widget facts =
      Column({Note(Localize("grad_result_type")), ParamTypeUI::Make(56).Bind(_paramTypeUI), Gap(36),
              Note(Localize("grad_result_like")), Label("", 44).Heavy().Bind(_likeText)})
          .Spacing(10)
          .Justify(Alignment::Center)
          .Width(300);
  return Row({RadarChartUI::Make().Bind(_radarChart), facts}).Spacing(0).Padding(12, 8).Backed();
}

Widget GraduateResult::Buttons() {
  const Widget share = ButtonOf(
      "share", {Icon("icon/share", 60), Label(Localize("grad_result_share"), Theme::ButtonText).Heavy()},
      Style::Quiet);
  // Started and not awaited: the page stays open behind it, and the player can come back from
  // sharing and still press next.
  return Row({share.OnClick([this] { StartRoutine(Share()); }),
              Button("next", Localize("next")).OnClick([this] { _isClose = true; })})
      .Fading(0)
      .Bind(_buttons);
}

void GraduateResult::SetUI(const Graduate& graduate) {
  const CharaInfo& info = *graduate.record->charaInfo();
  _page->SetActive(true);
  _header->Show(LocalizedColoredTextInfo::Festive("grad_result_header"));
  _buttons->SetAlpha(0);
  // The page is reused, so a figure from an earlier showing has to go before the new one is
  // placed.
  _charaPosition->DestroyAllChildren();
  Character::CreateOnCanvas(graduate.record, graduate.outfit, *_charaPosition, 1.2f, /*isCentered=*/true);
  _paramTypeUI->UpdateUI(info.type);
  _nameText->SetText(info.defaultName());
  _likeText->SetText(graduate.favorite ? graduate.favorite->word() : Localize("grad_result_none"));
  _descriptionText->SetText(info.introduction());
  _numberText->SetText(fmt::format("No.{}", info.number));
  _newIcon->SetActive(graduate.isNew);
  _rarityLabel->UpdateUI(info.rarity);
  // A neutral chart for now; the graduate's own values come in ShowAndWaitClose, once the sheet
  // has settled.
  _radarChart->SetDefaultValue();
  _shareText = Localize("share_result", info.defaultName(), info.introduction());
}

Routine<> GraduateResult::ShowAndWaitClose(Graduate graduate) {
  SetUI(graduate);
  _diploma->SetLocalScale(0.6f);
  tween().Scale(*_diploma, 1, 0.5f).SetEase(Ease::OutBack);
  Mgr::Audio().PlaySound(AudioManager::decisionPop);
  co_await WaitSeconds(1);

  Mgr::Audio().PlaySound(AudioManager::dataAnalysis);
  _radarChart->Show(graduate.record->param, 0.8f);
  co_await WaitSeconds(1);
  co_await tween().Fade(*_buttons, 1, 0.5f);

  // Cleared right before the wait, because the flag is still true from the last time the page was
  // closed and would end this wait at once.
  _isClose = false;
  {
    // The caller holds the interface locked. This opens it for the length of the block, so it is
    // locked again before the frame closes.
    const auto open = Mgr::UI().Unlocked();
    co_await WaitUntil([this] { return _isClose; });
  }
  // Awaited before the page is hidden, so the diploma goes away behind the closed frame. Without a
  // frame in the scene it just disappears.
  if (const Handle<TransmitScene> frame = Scenes::Find<TransmitScene>()) co_await frame->FadeOut(1);
  _page->SetActive(false);
}

Routine<> GraduateResult::ShowDebugData(std::string characterKey, const Vorla* favorite) {
  // A copy, so that the other character key is set on it and not on the pet in the save data.
  const auto record = std::make_shared<OneCharaData>(*Mgr::Save().chara().mainCharaData());
  record->SetCurrentCharacterKey(std::move(characterKey));
  return ShowAndWaitClose({.record = record, .outfit = nullptr, .favorite = favorite, .isNew = true});
}

Routine<> GraduateResult::Share() {
  // Held until the routine ends, so next cannot be pressed during the screenshot. The buttons are
  // made transparent to keep them out of the picture.
  const auto lock = Mgr::UI().Locked();
  _buttons->SetAlpha(0);
  const bool isTaken = co_await _main->screenshotFlow->StartFlowOnlyScreenshot();
  _buttons->SetAlpha(1);
  // A cancelled screenshot neither counts for the daily mission nor pauses the music.
  if (!isTaken) co_return;
  ++Mgr::Save().cached().dailyMission.share;
  Mgr::Audio().PauseGameMusic();
  ShareSheetUtils::ShareScreenshot(_shareText);
}

void GraduateResult::OnAppPause(bool isPaused) {
  // Brings back the music that Share paused, once the player returns to the game. It runs on every
  // return, shared or not.
  if (!isPaused) Mgr::Audio().UnPauseGameMusic();
}
