#pragma once

#include "online/news/QorvNews.h"
#include "ui/popup/PopUpWindowBase.h"

class Main;
class RewardManager;
class RewardRow;

/// Opens the news: by itself, once, for news that asks for it; and on request, whatever its state.
class NewsPopupManager : public Component {
public:
  Handle<Main> main;

  /// The one that belongs to the room.
  static NewsPopupManager& Of(Main& main);

  /// Every fetched news in turn, but the events' own; each waits until its popup has closed.
  Routine<> CheckAndShowNewsPopup();
  Routine<> CheckAndShowNewsPopup(QorvNews news);
  void ShowNewsPopup(QorvNews news);
  Routine<> ShowAndWaitNewsPopup(QorvNews news);
  /// The list, which leaves the news button's badge right as it closes.
  void OpenNewsList();
};

/// The gifts that come with a news, and the button that takes them.
class NewsGiftContents : public Component {
public:
  Handle<RewardRow> rewardRow;
  Handle<UIButton> receiveBtn;
  Handle<Node> receivedObj;

  void Setup(const std::vector<QorvReward>& rewards, Action onReceivePressed);
  void SetState(bool isReceived);

  void OnCreated() override;
};

/// One news: its title, its pictures (which may lead to a web page), its text and its gifts.
class SimpleNewsPopup : public PopUpWindowBase {
public:
  QorvNews news;
  std::vector<Handle<UIImage>> images;

  void Setup(Handle<RewardManager> rewardManager, QorvNews shown, std::vector<Sprite> sprites);
  void ReceiveGift();
  /// The height a picture takes in a column of that width.
  static float ImageHeight(const Sprite& sprite, float width);
  /// The popup's height for content of that height: 300 more, at most 1280.
  static float PopupHeight(float contentHeight);

  void OnCreated() override;

private:
  /// Fits the window to its content.
  void SetSize();

  Handle<Node> _container, _body;
  Handle<UIText> _contentText;
  Handle<NewsGiftContents> _giftContents;
  Handle<RewardManager> _rewardManager;
};

/// One line of the news list.
class EachNewsBtn : public Component {
public:
  std::function<void(bool)> onClick;
  bool isEmergency = false;

  explicit EachNewsBtn(std::string name) : _name(std::move(name)) {}

  void Setup(std::string text, bool emergency);
  void OnClick();
  void SetBadge(bool isActive);

  void OnCreated() override;

private:
  Handle<UIText> _textUI;
  Handle<UIImage> _icon;
  Handle<Node> _badge;
  Handle<UIButton> _button;
  std::string _name;
};

/// Every news that this version of the game can show, newest first, with a badge on what is new.
class NewsPopup : public PopUpWindowBase {
public:
  void Setup(NewsPopupManager& newsPopupManager);
  /// A news that is new, or whose gift waits.
  static bool HasBadge(const QorvNews& news);

  void OnCreated() override;

private:
  Handle<Node> _list, _scrollView, _mainText;
};
