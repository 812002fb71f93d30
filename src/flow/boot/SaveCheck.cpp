#include "flow/boot/SaveCheck.h"

#include "core/save/QorvPrefs.h"
#include "core/save/SaveJournal.h"
#include "flow/Mgr.h"
#include "flow/boot/BootPopups.h"
#include "flow/boot/BrokenSaves.h"
#include "flow/version/VersionManager.h"
#include "online/backup/DataRestoreFlow.h"
#include "online/backup/PendingRestore.h"
#include "online/server/ServerManager.h"

namespace Boot {
namespace {

/// The user file comes last: until it is written, the next start is a fresh install again.
constexpr std::array CreationOrder = {
    SaveFile::InPlay, SaveFile::Flag,   SaveFile::Item,      SaveFile::Chara,  SaveFile::Play,
    SaveFile::State,  SaveFile::Layout, SaveFile::Analytics, SaveFile::Cached, SaveFile::User};

void CreateFiles() {
  for (const SaveFile file : CreationOrder) {
    Mgr::Save().accessor(file).InitializeData();
    if (file == SaveFile::User) Mgr::Save().user().publicUpload = true;
    Mgr::Save().Save(file);
  }
}

/// Tries them all, so that each can heal from its twin.
bool LoadFiles() {
  bool isWhole = true;
  for (const SaveFile file : AllSaveFiles) isWhole &= Mgr::Save().accessor(file).Load();
  return isWhole;
}

std::string SurvivingId() {
  const UserData* user = Mgr::Save().accessor<UserData>().saveData();
  return user && !user->userId.empty() ? user->userId : QorvPrefs::TryGetUserId().value_or("");
}

bool HasPets() {
  auto& file = Mgr::Save().accessor<CharaData>();
  return file.ExistsFile() && file.saveData() && file.saveData()->totalMadeCharacterSize() > 0;
}

bool IsInstalled() {
  return Mgr::Save().accessor(SaveFile::User).ExistsFile() || QorvPrefs::hasUserId() || HasPets();
}

/// Whoever has no id yet and no character never got as far as the room.
bool HasNothingToLose() {
  return Mgr::Save().accessor(SaveFile::User).isLoaded() && SurvivingId().empty() && !HasPets();
}

}  // namespace

Routine<> CheckSaveData() {
  Mgr::Version().LoadAndCheckValidation();
  co_await NextFrame();
  while (!SaveJournal::Finish(Mgr::Save())) co_await Notify("check", "save_unfinished");
  while (!PendingRestore::Finish(Mgr::Save())) co_await Notify("check", "data_restore_unfinished");
  if (!IsInstalled()) co_return CreateFiles();
  // A folder that takes no writes is told of now, before it shows as a service that does not answer.
  if (LoadFiles()) co_return void(Mgr::Save().Save(SaveFile::Cached));
  if (HasNothingToLose()) co_return CreateFiles();
  co_await RecoverBrokenSaves(SurvivingId());
}

Routine<> CheckRestore() {
  const auto answer = co_await Mgr::Server().FetchRestoreInfo();
  if (answer.isError) co_return Log::Error("{}", answer.errorName());
  if (!answer.content) co_return;
  const RestoreInfo& order = *answer.content;
  if (order.isForce || co_await Ask(Localize("check_restore", order.userId)))
    co_return co_await DataRestoreFlow::StartAsync(order.userId, /*endsOrder=*/true);
  // Declined for good; should this not reach the back end, the next start asks again.
  if (const auto cleared = co_await Mgr::Server().ClearRestoreInfo(); cleared.isError)
    Log::Error("The declined restore order stays: {}", cleared.errorReport());
}

}  // namespace Boot
