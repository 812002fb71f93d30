#include "flow/boot/BrokenSaves.h"

#include <fmt/ranges.h>

#include "flow/Mgr.h"
#include "flow/boot/BootPopups.h"
#include "flow/boot/StartingGoods.h"
#include "online/backup/DataRestoreFlow.h"
#include "online/config/Links.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/YesNoPopup.h"

namespace Boot {
namespace {

/// What the player loses with each file, in the order of `SaveFile`.
constexpr std::array LossKeys = {"savedata_loss_user",  "savedata_loss_inplay", "savedata_loss_play",
                                 "savedata_loss_chara", "savedata_loss_item",   "savedata_loss_layout",
                                 "savedata_loss_flag",  "savedata_loss_cached", "savedata_loss_analytics",
                                 "savedata_loss_state"};
static_assert(LossKeys.size() == AllSaveFiles.size());

std::vector<SaveFile> BrokenFiles() {
  std::vector<SaveFile> broken;
  for (const SaveFile file : AllSaveFiles) {
    if (!Mgr::Save().accessor(file).isLoaded()) broken.push_back(file);
  }
  return broken;
}

/// Lists what going on would cost.
class RenewalPopup : public YesNoPopup {
public:
  void OnCreated() override {
    using namespace kit;
    std::vector<std::string> losses;
    for (const SaveFile file : BrokenFiles()) losses.push_back(Localize(LossKeys[ToInt(file)]));
    const Widget list = Label(fmt::format("{}", fmt::join(losses, "\n")), Theme::SmallText).Heavy();
    const Widget goOn =
        Button("yes", Localize("savedata_renew_yes"), Style::Danger).OnClick([this] { OnOkPressed(); });
    Window("renewSaves",
           {Body(Localize("savedata_renew_msg")), Column({list}).Padding(24).Backed(),
            Note(Localize("savedata_renew_note")), Row({NoButton(Localize("back")).Grow(), goOn.Grow()})})
        .Become(node());
    SetHeader(Localize("savedata_renew_header"));
  }
};

bool SetAside(const std::vector<SaveFile>& files) try {
  for (const SaveFile file : files) {
    FileSystem::Current().SetAside(Mgr::Save().accessor(file).filePath());
    FileSystem::Current().SetAside(Mgr::Save().accessor(file).tempFilePath());
  }
  return true;
} catch (const FileError& error) {
  Log::Error("{}", error.what());
  return false;
}

/// The files that come before it in `AllSaveFiles` must be loaded.
void Renew(SaveManager& save, SaveFile file) {
  save.accessor(file).InitializeData();
  // New flags must remember the first launch, or it would come again and overwrite coins, gems and rank.
  if (file != SaveFile::Flag || save.item().sizeOfFurniture.Get(FurnitureDefines::DefaultWallId) > 0)
    GrantStartingGoods(save, file);
  // Or the boot would upload what is left over the backup on the server.
  if (file == SaveFile::User) save.user().publicUpload = true;
  save.Save(file);
}

/// An interrupted event is not for a new pet, and a pet that was about to graduate has no other way on.
void MatchStateToPet(SaveManager& save) {
  const auto pet = save.chara().mainCharaData();
  if (save.chara().allCharacters().empty()) {
    save.state().currentState = StateType::Main;
  } else if (pet && pet->phaseType() == Phase::Sotsugyo && save.state().currentState != StateType::Evolve) {
    save.state().currentState = StateType::Graduate;
  }
}

Routine<> OfferHelp(std::string userId) {
  if (userId.empty()) {
    co_await Notify("check", "savedata_broken_msg_noid");
    Links::OpenFormURL("不明", "No Message");
  } else if (co_await Ask(Localize("savedata_broken_msg"))) {
    co_await DataRestoreFlow::StartAsync(userId);
  }
}

}  // namespace

Routine<> RecoverBrokenSaves(std::string userId) {
  const std::vector<SaveFile> broken = BrokenFiles();
  while (true) {
    co_await OfferHelp(userId);
    if (!co_await Mgr::Popup().AddStack<RenewalPopup>()->Answer()) continue;
    if (SetAside(broken)) break;
    co_await Notify("check", "savedata_renew_fails");
  }
  for (const SaveFile file : broken) Renew(Mgr::Save(), file);
  MatchStateToPet(Mgr::Save());
}

}  // namespace Boot
