/*
 * Plays back a finished errand as a diary whose lines appear one at a time. StartFlow builds all
 * the rows hidden, fades the page in, then shows each row with its sound and waits for a tap or a
 * skip. Only when the last line has been turned does the receive button become usable. Hide fades
 * the page out again; what skipping and receiving do is left to the callbacks onSkip and
 * onReceive.
 */
#include "activities/errand/ShoppingResultUI.h"

#include "activities/errand/ErrandFigure.h"
#include "core/defines/DefineManager.h"
#include "core/save/data/OneCharaData.h"
#include "engine/draw/FadeGroup.h"
#include "engine/input/Input.h"
#include "engine/text/TextMaterial.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "ui/canvas/HudKit.h"
#include "ui/widget/Decorations.h"
#include "ui/widget/MessageEnd.h"

using namespace kit;

namespace {

namespace Clips {
const Sound ac_normal = "effect/tap1";
const Sound ac_reward = "effect/coin";
const Sound ac_rare = "effect/star";
const Sound ac_superrare = "effect/chime";
const Sound ac_ultrarare = "effect/fireworks";
}  // namespace Clips

constexpr const char* RareMaterial = "shopping rare";
constexpr const char* SuperRareMaterial = "shopping superrare";
constexpr const char* UltraRareMaterial = "shopping ultrarare";

// Registers the text styles by name; rows and reward texts refer to them by these names, so this
// runs first in OnCreated.
void DefineMaterials() {
  TextMaterial::Define(ShoppingResultUI::MaterialGold, {.fill = Color::Hex(0xC98A12)});
  TextMaterial::Define(RareMaterial, {.fill = Color::Hex(0x3E86C9)});
  TextMaterial::Define(SuperRareMaterial, {.fill = Color::Hex(0x8E5BD0), .bottomFill = Color::Hex(0xD0508A)});
  TextMaterial::Define(UltraRareMaterial, {.fill = Color::Hex(0xE0A21E), .bottomFill = Color::Hex(0xE0508A)});
}

const char* MaterialOf(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare:
      return RareMaterial;
    case Rarity::SuperRare:
      return SuperRareMaterial;
    case Rarity::UltraRare:
      return UltraRareMaterial;
    default:
      // Other rarities get an empty name, which also replaces any style the row had.
      return "";
  }
}

}  // namespace

void ShoppingLogRowUI::OnCreated() {
  Row({Label("", 34).Heavy().OneLine().TextColor(Theme::SoftInk).Width(120).Bind(_timeText),
       Label("", 38).Left().Grow().Bind(_logText)})
      .Spacing(16)
      .Align(Alignment::Start)
      .Become(node());
}

void ShoppingLogRowUI::Setup(int hour, int minute, std::string_view logText, std::string_view rewardText) {
  // Both parts are padded to two digits: hour 9 and minute 5 give 09:05.
  _timeText->SetText(fmt::format("{:02}:{:02}", hour, minute));
  _logText->SetText(rewardText.empty() ? std::string(logText) : fmt::format("{} {}", logText, rewardText));
}

void ShoppingLogRowUI::SetRarity(Rarity rarity) {
  _logText->material = MaterialOf(rarity);
}

void ShoppingResultUI::OnCreated() {
  DefineMaterials();
  const Widget figure =
      Box({Decorations::Moving(Box().Size(300, 300).Bind(_character), {.bob = 6})}).Height(320);
  const Widget diary = Scroll("diary", Column({}).Spacing(14).Padding(36).Bind(_logContent)).Bind(_scroll);
  const Widget buttons = Row({Button("skip", Localize("shopping_skip"), Style::Quiet)
                                  .OnClick([this] {
                                    if (onSkip) onSkip();
                                  })
                                  .Bind(skipBtn),
                              Button("ok", Localize("shopping_receive"))
                                  .OnClick([this] {
                                    if (onReceive) onReceive();
                                  })
                                  .Bind(receiveBtn)})
                             .Spacing(24);
  // A tap anywhere on the page turns to the next line; the arrow in its corner says so while lines are left.
  const Widget more = Box().Add<MessageEnd>().Size(56, 56).At(Anchor::BottomRight, -36, 36);
  // The tappable layer lies over the diary, so while it is active touches turn the page and do not
  // scroll the list.
  const Widget page = Column({Title("").Bind(_title), figure,
                              // The lines scroll inside the page's ink edge, never over it.
                              Box({diary.Fill(Insets::All(Theme::Outline)),
                                   Box({more}).Fill().Tappable("next").Bind(_pageTurner)})
                                  .Grow()
                                  .Plated(Theme::White, 40),
                              buttons, Gap(0).Bind(_bottomGap)})
                          .Spacing(20)
                          .Padding({40, 120, 40, 60});
  Box({Sheet(Theme::Paper), page.Fill()}).Fill().Fading(0).Bind(_group).Become(node());
}

void ShoppingResultUI::SetBottomArea(float height) {
  _bottomGap->Get<LayoutElement>()->height = height;
}

// Puts the buttons back to their starting state, since an earlier run leaves skip hidden and
// receive enabled.
void ShoppingResultUI::Setup() {
  receiveBtn->interactable = false;
  skipBtn->node().SetActive(true);
  _pageTurner->SetActive(true);
}

// Gives the reward as gold text kept on one line, or an empty string when the row has no reward to
// name, in which case the row shows the log text alone.
std::string ShoppingResultUI::CreateRewardText(const ShoppingLog& log) {
  const ShoppingLogInfo& row = log.info;
  std::string text;
  switch (row.rewardType) {
    case RewardType::Coin:
      text = Localize("shopping_log_coin", log.rewardValue);
      break;
    case RewardType::Gem:
      text = Localize("shopping_log_gem", log.rewardValue);
      break;
    case RewardType::Buf: {
      const BufMode* mode = Defines().FindBufMode(ToModeType(row.rewardId));
      // An id with no definition yields an empty name, so the line still appears with its value.
      text = Localize("shopping_log_buf", mode ? Localize(mode->nameKey) : std::string(), log.rewardValue);
      break;
    }
    case RewardType::Item: {
      const Item* item = Defines().FindItem(ToItemType(row.rewardId));
      text = Localize("shopping_log_item", item ? item->nameText() : std::string(), log.rewardValue);
      break;
    }
    case RewardType::Vorla:
    case RewardType::HookVorla:
      text = Localize("shopping_log_qorv");
      break;
    case RewardType::FurnitureUnlock:
      text = Localize("shopping_log_fur");
      break;
    default:
      return "";
  }
  return fmt::format("<nobr><material=\"{}\">{}</material></nobr>", MaterialGold, text);
}

// Rarity decides first; only for the remaining rarities does it matter whether the row brought a
// reward.
Sound ShoppingResultUI::SoundOf(const ShoppingLogInfo& row) {
  switch (row.rarity) {
    case Rarity::Rare:
      return Clips::ac_rare;
    case Rarity::SuperRare:
      return Clips::ac_superrare;
    case Rarity::UltraRare:
      return Clips::ac_ultrarare;
    default:
      return row.rewardType == RewardType::None ? Clips::ac_normal : Clips::ac_reward;
  }
}

std::string ShoppingResultUI::LogText(const ShoppingLog& log, std::string_view palName, bool isLast) {
  const std::string key = log.info.key();
  if (!HasText(key)) return "";
  // Only the closing line is given the pal's name to fill in.
  return isLast ? Localize(key, palName) : Localize(key);
}

// The record and logs are taken by value because the routine runs over many frames and must keep
// them alive itself.
Routine<> ShoppingResultUI::StartFlow(std::shared_ptr<OneCharaData> record, std::vector<ShoppingLog> logs) {
  Setup();
  const CharaInfo& info = *record->charaInfo();
  // One name on the whole screen, the one its closing line and the departure use.
  _title->SetText(Localize("shopping_diary_title", info.defaultName()));
  _logContent->DestroyAllChildren();
  logRows.clear();
  {
    // Input stays locked while the rows are built and the page fades in; the end of this block
    // releases it.
    const auto lock = Mgr::UI().Locked();
    for (size_t i = 0; i < logs.size(); ++i) {
      const ShoppingLog& log = logs[i];
      Node& cell = _logContent->AddChild(fmt::format("log{}", i));
      const Handle<ShoppingLogRowUI> row = cell.Add<ShoppingLogRowUI>();
      row->SetRarity(log.info.rarity);
      row->Setup(log.hour, log.minute, LogText(log, info.defaultName(), i + 1 == logs.size()),
                 CreateRewardText(log));
      // Rows start hidden, and the loop below reveals them in order. logRows and logs share their
      // indexes.
      cell.SetActive(false);
      logRows.push_back(row);
    }
    _scroll->JumpTo(0);
    tween().Fade(*_group, 1, 0.3f);
    co_await WaitSeconds(0.3f);
    // The figure is placed only once the fade-in is over, just as Hide removes it before fading
    // out.
    ErrandFigure::Show(record, *_character, CharaScale);
    // Cleared last, so a skip left from before does not rush this diary.
    isSkipPressed = false;
  }
  for (size_t i = 0; i < logRows.size(); ++i) {
    logRows[i]->node().SetActive(true);
    // A frame passes before maxOffset is read, so the layout can take in the new row and the glide
    // reaches its end.
    co_await NextFrame();
    _scroll->GlideTo(_scroll->maxOffset());
    Mgr::Audio().PlaySound(SoundOf(logs[i].info), 1);
    co_await WaitForTapOrSkip();
    // Moves on to a new frame, so that one tap's end is not taken for the next line too.
    co_await NextFrame();
  }
  skipBtn->node().SetActive(false);
  // Now the list may be scrolled back through.
  _pageTurner->SetActive(false);
  receiveBtn->interactable = true;
}

Routine<> ShoppingResultUI::WaitForTapOrSkip() {
  // After a skip the lines still appear one by one, but with a short pause: 10 lines take 0.2
  // seconds of waiting, plus the frames between.
  if (isSkipPressed) co_return co_await WaitSeconds(0.02f);
  co_await WaitUntil([this] {
    // Checked on every poll, so a skip pressed during the wait ends it without a tap.
    if (isSkipPressed) return true;
    const auto touches = Input::touches();
    // The release of the first finger counts, not its press, and other fingers are ignored.
    return std::ranges::any_of(
        touches, [](const Touch& touch) { return touch.fingerId == 0 && touch.phase == TouchPhase::Ended; });
  });
}

// Returns when the fade is done; the wait must match the fade's length.
Routine<> ShoppingResultUI::Hide() {
  _character->DestroyAllChildren();
  tween().Fade(*_group, 0, 0.3f);
  co_await WaitSeconds(0.3f);
}
