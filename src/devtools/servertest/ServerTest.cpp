/*
 * Gives the operations of the back end and of the save data a button each and logs what came of
 * them. A press reads the shared fields and then starts a routine or calls a plain method. The
 * tests work on the game's own saves through Mgr, not on copies, so a reload by FetchUserData,
 * SetTarget and ResetGraduate change real progress. OnCreated has to run first: it sets up Mgr and
 * has the save files held before any button can be pressed.
 */
#include "devtools/servertest/ServerTest.h"

#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "core/save/format/Base64.h"
#include "devtools/debug/DebugCommands.h"
#include "devtools/scenes/RoomStage.h"
#include "engine/base/Json.h"
#include "engine/draw/UIImage.h"
#include "flow/Mgr.h"
#include "online/gifts/GiftClaims.h"
#include "online/news/NewsManager.h"
#include "online/server/Connecting.h"
#include "online/server/ServerManager.h"
#include "platform/service/ServiceClient.h"

namespace {

// Joins the rewards as "[type:id:value, type:id:value]"; an empty list gives "[]".
std::string RewardText(const std::vector<QorvReward>& rewards) {
  std::vector<std::string> parts;
  for (const QorvReward& reward : rewards) {
    parts.push_back(fmt::format("{}:{}:{}", EnumName(reward.rewardType()), reward.rewardId, reward.value));
  }
  return fmt::format("[{}]", fmt::join(parts, ", "));
}

}  // namespace

void ServerTestDialog::OnCreated() {
  using namespace kit;
  // The veil is listed before the dialog so that it lies behind it, and it blocks presses on the
  // test's controls while the question is open.
  Box({Veil(Theme::Ink.WithAlpha(0.5f)).Blocking(),
       Dialog("uploadDialog",
              {Title("UploadData"), Body("Upload the seven sections to the service?"),
               Row({Button("cancel", "Cancel", Style::Quiet).OnClick([this] { OnCancelPressed(); }),
                    Button("ok", "OK").OnClick([this] { OnOkPressed(); })})
                   .Spacing(24)})})
      .Fill()
      .Build(node());
  // Built once and hidden; Show and Hide only switch the node, so the same dialog serves every
  // upload.
  node().SetActive(false);
}

void ServerTestDialog::Show(Action onOkAction) {
  // A second Show before an answer replaces the waiting action, which is then dropped without
  // running.
  onOK = std::move(onOkAction);
  node().SetActive(true);
}

void ServerTestDialog::OnOkPressed() {
  // Hidden first: the action may show the dialog again.
  Action action = std::exchange(onOK, nullptr);
  // Hide clears `onOK`, which is why the action was moved out beforehand; otherwise nothing would
  // be left to run.
  Hide();
  if (action) action();
}

void ServerTestDialog::Hide() {
  // Lets go of whatever the action captured and keeps a later press from running it.
  onOK = nullptr;
  node().SetActive(false);
}

void ServerTest::OnCreated() {
  using namespace kit;
  // Wraps a test that returns a routine into a button action. The test is called at the press, so
  // the fields are read then and not while the screen is being built. Tests that check their input
  // first, or return no routine, have lambdas of their own.
  const auto run = [this](auto test) { return [this, test] { Run(test()); }; };
  BuildScreen(
      "ServerTest",
      {TestField("userId", "userId (custom id)", _userId),
       TestButton("login", "Login", run([this] {
                    userId = TextOf(_userId);
                    return Login();
                  })),
       TestField("playerId", "back-end player id", _playerId),
       TestButton("fetchUserData", "FetchUserData", run([this] { return FetchUserData(TextOf(_playerId)); })),
       TestButton("saveAllData", "SaveAllData", [this] { SaveAllData(); }),
       TestButton("showFlagSaveData", "ShowFlagSaveData", [this] { ShowFlagSaveData(); }),
       TestField("number", "number (amount, count, index)", _number),
       TestButton("usePayGem", "UsePayGem",
                  [this] {
                    // No default is filled in: gems are spent only for an amount that was really
                    // typed.
                    const std::optional<int> amount = NumberOf(_number);
                    if (!amount) return Log::Error("UsePayGem: the amount is no whole number");
                    Run(UsePayGem(*amount));
                  }),
       TestButton("fetchRestoreInfo", "FetchRestoreInfo", run([this] { return FetchRestoreInfo(); })),
       TestButton("getTitleData", "GetTitleData", run([this] { return GetTitleData(); })),
       TestButton("fetchGift", "FetchGift", run([this] { return FetchGift(); })),
       TestButton("getInventory", "GetInventoryTest", run([this] { return GetInventoryTest(); })),
       TestButton("getCatalog", "GetCatalogItems", run([this] { return GetCatalogItems(); })),
       TestField("text", "item id, JSON or image key", _text),
       TestButton("unlockContainer", "UnlockContainerItemTest",
                  run([this] { return UnlockContainerItemTest(TextOf(_text)); })),
       TestButton("testRewardJson", "TestRewardJson", [this] { TestRewardJson(TextOf(_text)); }),
       TestButton("downloadContent", "DownloadContent",
                  run([this] { return DownloadContent(TextOf(_text)); })),
       TestButton("getTitleNews", "GetTitleNews",
                  [this] {
                    const std::optional<int> count = NumberOf(_number);
                    if (!count) return Log::Error("GetTitleNews: the count is no whole number");
                    Run(GetTitleNews(*count));
                  }),
       TestField("isTarget", "isTarget (true or false)", _flag),
       TestButton("setTarget", "SetTarget",
                  [this] {
                    // Index and flag are both checked before the call, so a slip in either field
                    // changes no save.
                    const std::optional<int> index = NumberOf(_number);
                    if (!index) return Log::Error("SetTarget: the index is no whole number");
                    const std::optional<bool> isTarget = devtools::ParseFlag(TextOf(_flag));
                    if (!isTarget) return Log::Error("SetTarget: isTarget is neither true nor false");
                    SetTarget(*index, *isTarget);
                  }),
       TestButton("resetGraduate", "ResetGraduate", [this] { ResetGraduate(); }),
       TestButton("parseTest", "ParseTest", [this] { ParseTest(TextOf(_text)); }),
       TestButton("updateData", "UpdateData", [this] { UpdateData(); }),
       Icon({}, 240).Bind(imageUI)});
  dialog = node().AddChild("dialog").Add<ServerTestDialog>();
  // The order matters, as RequireSaves reaches the stores through Mgr. No room is loaded, since
  // these tests need only the save files.
  Mgr::Setup();
  RoomStage::RequireSaves();
}

void ServerTest::Run(Routine<> test) {
  StartRoutine(std::move(test));
}

// Logs in to existing accounts only: with `createAccount` false, a mistyped id asks for no new
// account. The id is taken by value because the routine goes on after its caller has returned.
Routine<> ServerTest::LogAsync(std::string customId) {
  const auto answer = co_await WhileConnecting(Mgr::Server().Login(customId, /*createAccount=*/false));
  if (answer.isError) co_return Log::Info("Login Fails: {}", answer.errorName());
  Log::Info("Login: {}", Mgr::Server().myBackendId());
}

// Compares the file as it would be serialized now with the decoded copy, so any change made since
// the last upload gives false. Decoding happens here, which is why the caller makes this call
// inside its try block.
bool ServerTest::Check(SaveManager& save, SaveFile file, std::string_view base64) {
  return save.accessor(file).ToBytes() == Base64::Decode(base64);
}

// Works in three passes: gather and compare every section, test that each can be read, and only
// then load them. A section that is missing or cannot be decoded or read ends the routine before
// the first load, so the saves are not left half from the service and half from here.
Routine<> ServerTest::FetchUserData(std::string playerId) {
  const auto answer = co_await Mgr::Server().FetchUserData(playerId);
  if (answer.isError) co_return Log::Error("{}", answer.errorName());
  Log::Info("{}", Json(answer.content).dump());
  SaveManager& save = Mgr::Save();
  std::vector<std::pair<SaveFile, std::string>> sections;
  try {
    for (const SaveFile file : BackedUpSaveFiles) {
      const std::optional<std::string> copy = answer.content.Find(std::string(GetName(file)));
      if (!copy)
        co_return Log::Error("The service holds no section \"{}\": nothing was reloaded", GetName(file));
      // The comparison is only reported. A "False" does not stop the reload, which then replaces
      // the differing data.
      Log::Info("Check({}): {}", GetName(file), Check(save, file, *copy) ? "True" : "False");
      sections.emplace_back(file, *copy);
    }
  } catch (const std::exception& error) {
    co_return Log::Error("{}: nothing was reloaded", error.what());
  }
  Log::Info("Reload SaveData");
  for (const auto& [file, copy] : sections) {
    // Must finish for all sections before any is loaded: were the test made inside the loading
    // loop, a bad third section would be found with the first two already replaced.
    if (!save.accessor(file).CanLoadFromBase64(copy)) {
      co_return Log::Error("The section \"{}\" cannot be read: nothing was reloaded", GetName(file));
    }
  }
  for (const auto& [file, copy] : sections) save.accessor(file).LoadFromBase64(copy);
}

void ServerTest::SaveAllData() {
  Log::Info("SaveAllData: {}", Mgr::Save().SaveAllData() ? "True" : "False");
}

void ServerTest::ShowFlagSaveData() {
  SaveFileStore& flag = Mgr::Save().accessor(SaveFile::Flag);
  // Tries the Base64 round trip: the raw bytes against those decoded from the text, both kept in
  // members. "True" means that nothing was lost on the way.
  bytes = flag.ToBytes();
  const std::string base64 = flag.ToBase64();
  fetchedbytes = Base64::Decode(base64);
  Log::Info("{}", bytes == fetchedbytes ? "True" : "False");
  Log::Info("{}", base64);
  // Changes the held save only. No save call follows here, so the new amount reaches the disk with
  // whichever later save writes it.
  Mgr::Save().inplay().coin = 100;
}

Routine<> ServerTest::UsePayGem(int amount) {
  const auto answer = co_await Mgr::Server().UsePayGem(amount);
  if (answer.isError) co_return Log::Info("Fails: {}", answer.errorName());
  // The service answers with the new balance alone; what it does not say is not made up here.
  Log::Info("Success: ");
  Log::Info("Balance: {}", answer.content.balance);
  // Worked out from the request, not read from the answer: spending 30 logs -30.
  Log::Info("BalanceChange: {}", -amount);
  Log::Info("CustomData: none in the answer");
  Log::Info("playerId: {}", Mgr::Server().myBackendId());
  Log::Info("VC: {}", ServerManager::VC_GemCode);
}

Routine<> ServerTest::FetchRestoreInfo() {
  const auto answer = co_await Mgr::Server().FetchRestoreInfo("");
  if (answer.isError) co_return Log::Error("{}", answer.errorName());
  // An answer without a record is a success of its own kind, so it is kept apart from the error
  // above.
  if (!answer.content) co_return Log::Info("null");
  // The id that the record names is a login: its length is shown, not its letters.
  Log::Info("userId: ({} characters), isForce: {}", answer.content->userId.size(),
            answer.content->isForce ? "True" : "False");
}

Routine<> ServerTest::GetTitleData() {
  const auto answer = co_await Mgr::Server().FetchTitleData();
  if (answer.isError) co_return Log::Error("{}", answer.errorName());
  // A missing version logs an empty line.
  Log::Info("{}", answer.content.Find("version").value_or(""));
}

Routine<> ServerTest::FetchGift() {
  const auto answer = co_await WhileConnecting(Mgr::Server().FetchUserGifts());
  if (answer.isError) co_return Log::Info("Fails: {}", answer.errorName());
  Log::Info("Success: ");
  for (const QorvGift& gift : answer.content) {
    Log::Info("{}: {}, {}", gift.giftName, RewardText(gift.reward), gift.limitDate.ToString());
  }
}

Routine<> ServerTest::GetInventoryTest() {
  // Asks the service client directly instead of going through ServerManager, so the items are
  // logged as the service describes them.
  const auto answer = co_await platform::Service().Call<platform::ItemsAnswer>("inventory/read");
  if (answer.isError) co_return;
  for (const platform::Item& item : answer.content.items) {
    Log::Info("{}", item.displayName);
    if (item.expires) Log::Info("{}", item.expires->ToString());
    Log::Info("{}", item.customData.value_or(""));
    // With exceptions turned off, broken text gives a discarded value, which the object check
    // below turns away. Its raw form has been logged by then, so one bad item does not end the
    // listing.
    const Json custom = Json::parse(item.customData.value_or("{}"), nullptr, false);
    if (custom.is_object()) {
      for (const auto& [key, value] : custom.items()) {
        // Strings are taken out as they are because `dump` would add quotes: the text x under key
        // a logs "a:x", and the number 5 logs "a:5".
        Log::Info("{}:{}", key, value.is_string() ? value.get<std::string>() : value.dump());
      }
    }
    Log::Info("");
  }
}

Routine<> ServerTest::GetCatalogItems() {
  const auto answer = co_await platform::Service().Call<platform::ItemsAnswer>("catalog/read");
  if (answer.isError) co_return;
  for (const platform::Item& item : answer.content.items) {
    Log::Info("{}", item.displayName);
    Log::Info("{}", item.customData.value_or(""));
  }
}

// Opens one waiting gift in a fixed order: fetch, note the claim, ask the service, conclude the
// claim. The note comes before the request so that a record of the claim already exists if the
// answer never arrives.
Routine<> ServerTest::UnlockContainerItemTest(std::string itemId) {
  const auto waiting = co_await WhileConnecting(GiftClaims::Fetch());
  if (waiting.isError) co_return Log::Info("Fails: {}", waiting.errorName());
  const auto isThis = [&itemId](const QorvGift& gift) { return gift.itemId == itemId; };
  const auto found = std::ranges::find_if(waiting.content, isThis);
  if (found == waiting.content.end()) co_return Log::Info("Fails: no gift {} is waiting", itemId);
  const QorvGift gift = *found;
  // The note also takes how many waiting gifts share this item id: with three waiting, two of them
  // of this id, it is given 2. If the note cannot be saved, the service is not asked at all.
  if (!GiftClaims::Note(Mgr::Save(), gift,
                        static_cast<int>(std::ranges::count_if(waiting.content, isThis)))) {
    co_return Log::Info("Fails: the claim could not be saved");
  }
  const auto opened = co_await WhileConnecting(Mgr::Server().ReceiveGift(gift.itemId));
  // Runs before the error check because a failed answer has to be concluded too; returning first
  // would leave the noted claim without its outcome.
  GiftClaims::Conclude(Mgr::Save(), gift, opened);
  if (opened.isError) co_return Log::Info("Fails: {}", opened.errorName());
  // The service only says that the gift was opened: it names no granted items or currencies, so the line
  // says so, and what the game granted comes from the catalogue's gift.
  Log::Info("Success: ");
  Log::Info("opened: {} {}; the answer names no granted items", gift.giftName, gift.itemId);
  Log::Info("granted from the catalogue: {}", RewardText(gift.reward));
}

void ServerTest::TestRewardJson(std::string_view text) {
  const auto rewards = ServerManager::ParseRewardJson(text);
  // "none" means that the text gave no list, while "[]" means a list that holds nothing.
  Log::Info("{}", rewards ? RewardText(*rewards) : "none");
}

Routine<> ServerTest::DownloadContent(std::string key) {
  const Sprite picture = co_await Mgr::News().LoadSprite(key);
  // Returning here leaves the earlier picture on the screen.
  if (!picture) co_return Log::Info("ニュース画像の読み込みに失敗");
  imageUI->sprite = picture;
}

Routine<> ServerTest::GetTitleNews(int count) {
  const auto answer = co_await Mgr::Server().GetNewsList(count);
  if (answer.isError) co_return Log::Error("{}", answer.errorName());
  Log::Info("Success: {}", answer.content.size());
  for (const QorvNews& news : answer.content) Log::Info("{}", news.ToString());
}

// Gives true when the wish already holds or has been saved, and false when it is refused or the
// save fails. No mark changes until every check has passed.
bool ServerTest::SetTarget(int index, bool isTarget) {
  const auto& all = Mgr::Save().chara().allCharacters();
  // The signed size lets the index be compared without conversion. With three characters 0 to 2
  // pass; with none, every index is refused.
  if (index < 0 || index >= std::ssize(all)) {
    Log::Error("SetTarget: there is no character at {} of {}", index, all.size());
    return false;
  }
  // The room has one main pet at all times: marking one unmarks the others, and the main pet is
  // unmarked only by marking another.
  if (!isTarget) {
    if (all[index]->isTarget()) {
      Log::Error("SetTarget: {} is the main pet; mark another as the main pet instead", index);
      return false;
    }
    // This pet is unmarked already, so there is nothing to change or save.
    return true;
  }
  // A graduate eats nothing and so never moves on, and the room shows nobody from the box: either as the
  // main pet would leave a game that cannot go on.
  if (all[index]->phaseType() == Phase::Sotsugyo || all[index]->inBox) {
    Log::Error("SetTarget: {} has graduated or is in the box, and cannot be the main pet", index);
    return false;
  }
  // One pass sets every mark. Comparing the pointers gives true for the chosen pet alone, so the
  // old main pet loses its mark in the same loop.
  for (const auto& chara : all) chara->SetTarget(chara == all[index]);
  return Mgr::Save().Save(SaveFile::Chara);
}

// Boxes pets from the lowest `idx` up until at most `roomSize` are outside. The main pet is never
// boxed but still counts: with 1 to 5 outside, room for 3 and pet 1 as the main one, 2 and 3 go
// into the box while 1, 4 and 5 stay.
void ServerTest::BoxDownTo(const std::vector<std::shared_ptr<OneCharaData>>& all, int roomSize) {
  // A list of its own, so sorting leaves the order of `all` alone, while the shared pointers still
  // reach the real records.
  std::vector<std::shared_ptr<OneCharaData>> outside;
  std::ranges::copy_if(all, std::back_inserter(outside), [](const auto& chara) { return !chara->inBox; });
  std::ranges::sort(outside, {}, [](const auto& chara) { return chara->idx; });
  auto left = std::ssize(outside);
  for (const auto& chara : outside) {
    if (left <= roomSize) break;
    if (chara->isTarget()) continue;
    chara->inBox = true;
    --left;
  }
}

void ServerTest::ResetGraduate() {
  CharaData& chara = Mgr::Save().chara();
  chara.InitOnePhaseData();
  chara.AddNewCharacter(/*asTarget=*/true);
  // Comes after the new pet is added, so that the pet counts towards the room and, as the main
  // pet, is passed over.
  BoxDownTo(chara.allCharacters(), Mgr::Save().play().passive.maxSizeOfRoom);
  // Both files go into one call instead of two separate saves, so that they stay in step with each
  // other.
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Chara, SaveFile::Play});
  Log::Info("ResetGraduate: {} characters", chara.allCharacters().size());
}

void ServerTest::ParseTest(std::string_view text) {
  try {
    // The text is read against a blank news item, so nothing of a real one mixes in. It can end in
    // news, in "none" or in an exception, which is logged here and does not leave the button's
    // action.
    const auto news = ServerManager::ParseQorvNewsJson(text, platform::NewsItem{});
    Log::Info("{}", news ? news->ToString() : "none");
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void ServerTest::UpdateData() {
  // Nothing is sent yet: the upload starts from the dialog's OK, and cancelling sends nothing.
  dialog->Show([this] {
    Log::Info("UploadData");
    Run(UploadAsync());
  });
}

Routine<> ServerTest::UploadAsync() {
  // A local of the routine, so it lasts across the await and is released at the end, after success
  // and error alike.
  const Connecting connecting;
  // Keeps the Flag file's bytes as they stood just before the upload, in the member that
  // ShowFlagSaveData also fills.
  bytes = Mgr::Save().accessor(SaveFile::Flag).ToBytes();
  const auto answer = co_await Mgr::Server().UpdateUserData(Mgr::Save());
  if (answer.isError) Log::Error("{}", answer.errorName());
}
