#pragma once

#include "ui/canvas/CanvasWorldConverter.h"
#include "ui/canvas/YesNoDialog.h"
#include "ui/chara/CharaActionUI.h"
#include "ui/chara/CharaCardUI.h"
#include "ui/event/EventButtonArea.h"
#include "ui/header/TopHeaderUI.h"
#include "ui/news/TinyNewsUI.h"

class MessageArea;
class PlayerChoiceButtonUI;
class RichMessageText;
class SerifCanvas;

/// The root of the room's interface, through which states reach its parts.
class UICanvas : public Component {
public:
  Handle<HeaderCurrencyGroup> upper;
  Handle<TopHeaderUI> header;
  Handle<TinyNewsUI> tinyNewsUI;
  Handle<TopButtonGroup> topButton;
  Handle<CharaCardUI> charaCard;
  Handle<Node> bottomAdsArea;
  Handle<SerifCanvas> serif;
  Handle<MessageArea> messageArea;
  Handle<RichMessageText> messageText;
  /// Hidden on the root, for a question of the room's own; the game's flows ask theirs in a popup.
  Handle<YesNoDialog> yesNoDialog;
  Handle<CanvasWorldConverter> converter;
  Handle<CharaActionUI> charaActionUI;
  Handle<PlayerChoiceButtonUI> playerChoice;
  /// Named "skip"; its node is inactive until an event shows it.
  Handle<UIButton> SkipBtn;
  Handle<EventButtonArea> eventButtonArea;

  explicit UICanvas(Handle<Main> main) : _main(main) {}

  /// Refreshes the top buttons and the banner's strip.
  void UpdateUI();
  void UpdateAdBottom();

  Canvas& canvas() const { return *node().Get<Canvas>(); }

  void OnCreated() override;
  void OnFrame() override { FitScreen(); }

private:
  kit::Widgets RoomControls();
  kit::Widgets EventControls();
  void FitScreen();

  Handle<Main> _main;
};

/// Marks the room's interface among the scene's nodes.
class MainUI : public Component {};

/// How much of a screen canvas's bottom to keep free for the banner ad.
float BannerHeightIn(const Node& canvas);

/// Builds the room's interface under `root` and hands it to `main`, whose cameras must exist.
void BuildRoomInterface(Node& root, Main& main);
