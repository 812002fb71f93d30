/*
 * Shows the operator's news in two ways: a routine walks the fetched news and opens the unseen
 * ones that ask for it, and a list passes on the line that was tapped. Both ways go through
 * ShowAndWaitNewsPopup, which marks the news as seen, loads its pictures under the connecting lock
 * and then fills a SimpleNewsPopup. What was seen is kept in the Cached save file and what was
 * received in the flags, both under the news key, and the badges are worked out from these. Each
 * popup is built in OnCreated and filled by Setup afterwards.
 */
#include "online/news/NewsPopups.h"

#include "core/helpers/URLOpener.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/UIImage.h"
#include "engine/files/Browser.h"
#include "engine/routine/Waits.h"
#include "engine/text/UIText.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/version/VersionManager.h"
#include "online/news/NewsManager.h"
#include "online/server/Connecting.h"
#include "pet/reward/RewardManager.h"
#include "pet/reward/RewardRow.h"
#include "ui/canvas/UICanvas.h"
#include "ui/header/TopButtonGroup.h"
#include "ui/popup/PopupManager.h"

using namespace kit;

namespace {

constexpr float ContentWidth = 800;
/// A news popup is as tall as its content and this much more for its header and margins, up to the tallest.
constexpr float ChromeHeight = 300;
constexpr float MaxPopupHeight = 1280;
/// Emergency news stand out in the list and in their popup.
constexpr Color EmergencyPaper = Color::Hex(0xFFE2E0);
constexpr Color EmergencyButton = Color::Hex(0xFFB3B0);

bool IsSeen(const QorvNews& news) {
  return Mgr::Save().cached().newsKeys.contains(news.key);
}

// The file is written only when the insert reports a change, so a forced news, marked before its
// popup opens and again after it closes, does not cost a second write.
void MarkSeen(const QorvNews& news) {
  if (Mgr::Save().cached().newsKeys.insert(news.key)) Mgr::Save().Save(SaveFile::Cached);
}

bool IsForThisVersion(const QorvNews& news) {
  return news.isValid(Mgr::Version().currentVersion());
}

// Asks NewsManager afresh instead of clearing the badge: closing the list may leave other news
// unseen or gifts untaken.
void RefreshNewsBadge(Main& main) {
  main.ui->topButton->newsButton->SetBadge(Mgr::News().HasUnreadNews());
}

}  // namespace

NewsPopupManager& NewsPopupManager::Of(Main& main) {
  if (const auto existing = main.node().Get<NewsPopupManager>()) return *existing;
  NewsPopupManager& manager = main.node().Add<NewsPopupManager>();
  manager.main = main;
  return manager;
}

Routine<> NewsPopupManager::CheckAndShowNewsPopup() {
  // Read again at every step: a fetch may come in meanwhile.
  for (std::size_t i = 0; i < Mgr::News().fetchedNews.size(); ++i) {
    // An event's own news opens when that event begins (its notice flow shows it), and not for an event that
    // is not held: shown here, it would also be seen already by the time its event begins.
    if (Mgr::News().fetchedNews[i].type == NewsFormatType::Event) continue;
    // Passed by value, so the routine holds its own copy while the popup is open, even if a fetch
    // replaces the vector meanwhile.
    co_await CheckAndShowNewsPopup(Mgr::News().fetchedNews[i]);
  }
}

Routine<> NewsPopupManager::CheckAndShowNewsPopup(QorvNews news) {
  // A news for a newer version waits, unseen, until the game is updated.
  if (IsSeen(news) || !IsForThisVersion(news) || !news.forceShow) co_return;
  co_await StartRoutine(ShowAndWaitNewsPopup(news));
  MarkSeen(news);
}

void NewsPopupManager::ShowNewsPopup(QorvNews news) {
  StartRoutine(ShowAndWaitNewsPopup(std::move(news)));
}

Routine<> NewsPopupManager::ShowAndWaitNewsPopup(QorvNews news) {
  Handle<SimpleNewsPopup> popup;
  {
    // Lives to the end of this block only. Held during the wait below, it would lock the interface
    // while the player has to close the popup.
    const Connecting connecting;
    // Marked before the pictures load, so a news whose download fails still counts as seen and
    // does not open by itself again.
    MarkSeen(news);
    if (news.type != NewsFormatType::Test) {
      std::vector<Sprite> sprites;
      for (const std::string& key : news.imageKeys) {
        // A picture that cannot be had still adds an empty sprite, so each index keeps matching
        // its link. The key "spring" with the language code "ja" asks for "spring/ja.jpg", which
        // the cache folder keeps as "spring_ja.jpg".
        sprites.push_back(co_await Mgr::News().LoadSprite(key + "/" + Mgr::Local().usingLangCode() + ".jpg"));
        // Shown before, its pixels went to the pages and were given back with them since: they are read
        // again on a worker while the popup opens, not in its first frame.
        Renderer::ReadAhead(sprites.back());
      }
      popup = main->popupManager->PushStack<SimpleNewsPopup>();
      popup->Setup(main->rewardManager, news, std::move(sprites));
    }
  }
  if (popup) co_await popup->Closed();
}

void NewsPopupManager::OpenNewsList() {
  const Handle<NewsPopup> list = main->popupManager->AddStack<NewsPopup>();
  list->Setup(*this);
  list->OnHide(*this, [this] {
    if (main) RefreshNewsBadge(*main);
  });
}

void NewsGiftContents::OnCreated() {
  Column({Box().Add<RewardRow>().Bind(rewardRow),
          Button("newsReceive", Localize("news_receive"), Style::Accent).Bind(receiveBtn),
          Row({Icon("icon/check", 56), Label(Localize("news_received")).Heavy().OneLine()})
              .Spacing(10)
              .Bind(receivedObj)})
      .Spacing(16)
      .Padding(24)
      .Backed(Theme::Cream, 36)
      .Become(node());
}

void NewsGiftContents::Setup(const std::vector<QorvReward>& rewards, Action onReceivePressed) {
  rewardRow->CreateCells(rewards);
  Listen(receiveBtn->onClick, std::move(onReceivePressed));
}

// Exactly one of the button and the received line is active after a call.
void NewsGiftContents::SetState(bool isReceived) {
  receiveBtn->node().SetActive(!isReceived);
  receivedObj->SetActive(isReceived);
}

void SimpleNewsPopup::OnCreated() {
  removedAfterClose = allowBackgroundClose = true;
  showClose = true;
  const Widget body = Column({Label("", Theme::BodyText).Left().Literal().Bind(_contentText),
                              Widget("newsGifts").Add<NewsGiftContents>().Bind(_giftContents)})
                          .Spacing(24)
                          .Width(ContentWidth)
                          .Bind(_container);
  Window("newsPopup", {Scroll("newsBody", body).Grow().Bind(_body)}).Become(node());
  SetSize();
}

float SimpleNewsPopup::PopupHeight(float contentHeight) {
  return std::min(contentHeight + ChromeHeight, MaxPopupHeight);
}

// Measures the content at the width it is laid out with, so it must run again after the content
// changes. Content of 500 gives a window of 800; content of 1200 would need 1500, gets 1280 and
// scrolls.
void SimpleNewsPopup::SetSize() {
  const float contentHeight = LayoutPass::Measure(*_container, ContentWidth).y;
  LayoutElement& window =
      node().Get<LayoutElement>() ? *node().Get<LayoutElement>() : node().Add<LayoutElement>();
  window.height = PopupHeight(contentHeight);
  node().InvalidateLayout();
}

// Keeps the proportions: 400 by 300 in a width of 800 gives 300 / 400 * 800 = 600. An empty
// sprite, or one without width, gives 0, which avoids a division by zero and lets a picture that
// failed to load take no height.
float SimpleNewsPopup::ImageHeight(const Sprite& sprite, float width) {
  const Vec2 size = sprite.size();
  return sprite && size.x > 0 ? size.y / size.x * width : 0;
}

void SimpleNewsPopup::Setup(Handle<RewardManager> rewardManager, QorvNews shown,
                            std::vector<Sprite> sprites) {
  news = std::move(shown);
  _rewardManager = rewardManager;
  SetHeader(news.title);
  if (news.emergency) {
    node().Get<Plate>()->SetColor(EmergencyPaper);
    node().Get<Plate>()->SetEdgeColor(Theme::Alert);
    header_text->SetColor(Theme::Alert);
  }
  _contentText->SetText(news.content);
  _contentText->node().SetActive(!news.content.empty());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // Links may be fewer than pictures: with three pictures and one link, only the first picture
    // can open a page.
    const std::string link = i < news.links.size() ? news.links[i] : "";
    const float height = ImageHeight(sprites[i], ContentWidth);
    Widget picture = Image(sprites[i]).Size(ContentWidth, height);
    Node& made =
        (link.empty()
             ? picture.Named(fmt::format("newsImage{}", i))
             : picture.Tappable(fmt::format("newsLink{}", i)).OnClick([link] { Browser::Open(link); }))
            .Build(*_container);
    // The text and the gift box are children of the container since OnCreated, so the index is
    // what puts the pictures above them, in their own order.
    made.SetSiblingIndex(static_cast<int>(i));
    images.push_back(made.Get<UIImage>());
  }
  _giftContents->node().SetActive(!news.gifts.empty());
  if (!news.gifts.empty()) {
    _giftContents->Setup(news.gifts, [this] { ReceiveGift(); });
    _giftContents->SetState(Mgr::Save().flag().newsGiftReceivedKeys.contains(news.key));
  }
  // Comes last, because the pictures, text and gifts set above decide the height that is measured.
  SetSize();
}

// Looks the key up again instead of relying on the button's state, so a second press, or another
// popup of the same news, grants nothing more.
void SimpleNewsPopup::ReceiveGift() {
  SaveManager& save = Mgr::Save();
  if (news.gifts.empty() || save.flag().newsGiftReceivedKeys.contains(news.key)) return;
  // All of it or none: a gift is never granted twice, nor marked without being granted. When the disk refuses
  // (the save warning says so), the gift goes back, still to be taken.
  const bool isSaved = SaveJournal::ChangeTogether(
      save, {SaveFile::InPlay, SaveFile::Play, SaveFile::Item, SaveFile::Flag}, [&] {
        for (const QorvReward& gift : news.gifts) RewardManager::AddReward(gift);
        save.flag().newsGiftReceivedKeys.insert(news.key);
      });
  if (!isSaved) return;
  // The rewards are already granted and saved here, so a reward manager that is gone costs the
  // player only the display.
  for (const QorvReward& gift : news.gifts) {
    if (_rewardManager) _rewardManager->ShowRewardPopup(gift, /*isPush=*/true);
  }
  _giftContents->SetState(true);
}

void EachNewsBtn::OnCreated() {
  ButtonOf(_name,
           {Icon("icon/news", 64).Bind(_icon),
            Label("", Theme::BodyText).Left().Literal().Grow().Bind(_textUI), Badge().Bind(_badge)},
           Style::Quiet)
      .Height(130)
      .Width(ContentWidth)
      .Bind(_button)
      .Become(node());
  Listen(_button->onClick, [this] { OnClick(); });
}

void EachNewsBtn::Setup(std::string text, bool emergency) {
  _textUI->SetText(text);
  isEmergency = emergency;
  if (!emergency) return;
  // Its own face, up and pressed.
  if (const auto button = _button->node().Get<PressButton>()) button->color = EmergencyButton;
  _icon->sprite = Sprite("icon/warning");
}

void EachNewsBtn::OnClick() {
  if (onClick) onClick(isEmergency);
  SetBadge(false);
}

void EachNewsBtn::SetBadge(bool isActive) {
  _badge->SetActive(isActive);
}

// Does not look at the version, so Setup filters by it first. A news that was read keeps its badge
// while its gift is untaken.
bool NewsPopup::HasBadge(const QorvNews& news) {
  return !IsSeen(news) ||
         (!news.gifts.empty() && !Mgr::Save().flag().newsGiftReceivedKeys.contains(news.key));
}

void NewsPopup::OnCreated() {
  removedAfterClose = allowBackgroundClose = true;
  showClose = true;
  Window("newsList",
         {Box({Scroll("newsItems", Column({}).Spacing(16).Padding(20).Bind(_list)).Bind(_scrollView).Fill(),
               Note(Localize("news_nonews")).Bind(_mainText).Fill(Insets::All(40))})
              .Height(1000)
              .Backed()})
      .Become(node());
  SetHeader(Localize("news_header"));
}

void NewsPopup::Setup(NewsPopupManager& newsPopupManager) {
  const std::vector<QorvNews>& fetched = Mgr::News().fetchedNews;
  for (std::size_t i = 0; i < fetched.size(); ++i) {
    const QorvNews& news = fetched[i];
    if (!IsForThisVersion(news)) continue;
    // The number is the place in the fetched news, not in the list: when the second of three is
    // left out, the lines are newsItem0 and newsItem2.
    EachNewsBtn& line =
        *Box().Add<EachNewsBtn>(fmt::format("newsItem{}", i)).Build(*_list).Get<EachNewsBtn>();
    line.Setup(news.title, news.emergency);
    line.SetBadge(HasBadge(news));
    // The line owns a copy of the news and only a handle to the manager, as the fetched news may
    // be replaced, or the manager go, while the list is open.
    line.onClick = [manager = Handle(newsPopupManager), news](bool) {
      if (manager) manager->ShowNewsPopup(news);
    };
  }
  _scrollView->SetActive(!fetched.empty());
  _mainText->SetActive(fetched.empty());
}
