#pragma once

#include "devtools/scenes/TestScene.h"
#include "platform/service/Answers.h"

class SaveManager;
class UIImage;

/// Guards the upload of the save data: OK runs the kept action once, Cancel forgets it.
class ServerTestDialog : public Component {
public:
  Action onOK;

  void Show(Action onOkAction);
  void OnOkPressed();
  void OnCancelPressed() { Hide(); }
  void Hide();
  bool isShown() const { return node().isActive(); }

  void OnCreated() override;
};

/// Each back-end operation by hand, with what came back in the log. It talks to the game's own service
/// through the client's usual requests, which the service checks as it checks the game's.
class ServerTest : public TestScene {
public:
  std::string userId;
  Handle<ServerTestDialog> dialog;
  std::string bytes;
  std::string fetchedbytes;
  Handle<UIImage> imageUI;

  Routine<> Login() { return LogAsync(userId); }
  /// Logs in with that custom id, creating no account, and logs the player id or the failure.
  static Routine<> LogAsync(std::string customId);
  /// Compares the seven backed-up sections with the back end's copy, then holds the copy: all seven are
  /// decoded first, and a section that is missing or unreadable stops it with nothing changed.
  Routine<> FetchUserData(std::string playerId);
  void SaveAllData();
  void ShowFlagSaveData();
  Routine<> UsePayGem(int amount);
  Routine<> FetchRestoreInfo();
  Routine<> GetTitleData();
  Routine<> FetchGift();
  Routine<> GetInventoryTest();
  Routine<> GetCatalogItems();
  /// Opens the gift as the gift box does, so that what it holds is granted and nothing is lost.
  Routine<> UnlockContainerItemTest(std::string itemId);
  void TestRewardJson(std::string_view text);
  Routine<> DownloadContent(std::string key);
  Routine<> GetTitleNews(int count);
  /// Marks the character at that place as the main pet, unmarking the others, and saves the character
  /// file. An index outside the list, unmarking the main pet (which would leave none), or marking a
  /// graduate or a pal in the box, is logged and changes nothing.
  bool SetTarget(int index, bool isTarget);
  /// Starts a new pet and boxes the oldest others until the room holds them, saving both files together.
  void ResetGraduate();
  void ParseTest(std::string_view text);
  void UpdateData();

  /// Whether the local section's bytes equal the Base64 copy. Throws SaveFormatError for bad Base64.
  static bool Check(SaveManager& save, SaveFile file, std::string_view base64);
  /// Boxes pets outside the box, lowest index first and never the main pet, down to `roomSize`.
  static void BoxDownTo(const std::vector<std::shared_ptr<OneCharaData>>& all, int roomSize);

  void OnCreated() override;

private:
  Routine<> UploadAsync();
  /// Runs a test on this scene, logging anything that escapes it.
  void Run(Routine<> test);

  Handle<InputField> _userId, _playerId, _number, _text, _flag;
};
