#include "Autoplay.h"
#include "activities/fortune/FortuneDraws.h"
#include "activities/fortune/FortuneManager.h"
#include "activities/fortune/FortuneMenuPanelUI.h"
#include "engine/scene/Scenes.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "ui/menu/MainMenu.h"

namespace {

bool IsReachable(const std::string& target) {
  const std::optional<Stage::Spot> spot = Stage::Locate(target);
  return spot && spot->isReachable();
}

/// Whether a draw from the cell's set would be paid for without spending gems.
bool CanPayWithoutGems(const FortuneScrollCell& cell, int draws) {
  using enum FortuneDraws::Payment;
  const bool useTicket = draws == 7 ? cell.useTicket_continuoysDraw : cell.useTicket_oneDraw;
  const auto plan = FortuneDraws::PlanPayment(*cell.fortune(), useTicket, draws, Mgr::Save());
  return plan.payment == Free || plan.payment == Coins || plan.payment == Tickets ||
         plan.payment == EventTickets;
}

/// Whether some set on offer would be paid for without gems, with its tickets or without.
bool CanAnyBePaidWithoutGems(int draws) {
  using enum FortuneDraws::Payment;
  return std::ranges::any_of(Mgr::Fortune().currentFortunes, [&](const std::shared_ptr<Fortune>& fortune) {
    return std::ranges::any_of(std::array{false, true}, [&](bool useTicket) {
      const auto plan = FortuneDraws::PlanPayment(*fortune, useTicket, draws, Mgr::Save());
      return plan.payment == Free || plan.payment == Coins || plan.payment == Tickets ||
             plan.payment == EventTickets;
    });
  });
}

}  // namespace

void Autoplay::ToFortune(int draws) {
  ToRoom();
  PlayUntil([] { return Mgr::Save().flag().IsFlagOn(FlagType::UnlockedFortune); });
  // Playing on earns the coins that no set could be paid with yet.
  PlayUntil([draws] { return CanAnyBePaidWithoutGems(draws); });
  ToRoom();
  // The screen frame may still be opening over the room, as just after the start.
  _player.Click("menuFortune");
  _player.Until([] { return IsReachable("fortuneDetail") ? "" : "the fortune menu did not open"; });
  _player.Wait(0.5f);  // while the panel slides up
  const FortuneMenuPanelUI& panel = Scenes::Find<Main>()->menuUI().fortuneMenuPanel();
  const int count = static_cast<int>(Mgr::Fortune().currentFortunes.size());
  for (int turns = 0; !CanPayWithoutGems(panel.cell(), draws); ++turns) {
    if (turns >= count) throw ScriptError("no fortune set can be paid for with what the player has");
    _player.Tap(_player.Aim("fortuneRight"));
    _player.Wait(0.5f);
  }
  _player.Tap(_player.Aim(draws == 7 ? "fortuneDraw7" : "fortuneDraw1"));
  _player.Until([] { return IsReachable("fortuneAgain") ? "" : "the prize was not shown"; });
  _player.Wait(0.5f);
}
