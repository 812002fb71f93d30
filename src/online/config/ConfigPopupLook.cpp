/*
 * The window is built from top to bottom out of switches, tiles, links and the line with the user
 * id. Each control is only connected here; what it does is decided by the ConfigPopup method whose
 * pointer it is given. The states shown are read from the save once, while building. The visits
 * row and the gift badge are bound to handles on the way, because the actions change them later.
 */
#include "engine/files/Browser.h"
#include "flow/Mgr.h"
#include "online/config/ConfigPopup.h"
#include "online/config/ConfigUpperRow.h"
#include "online/config/Links.h"
#include "online/server/DebugSwitcherOnReleaseBuild.h"
#include "online/server/MaskedUserId.h"
#include "store/services/QorvGameServices.h"

using namespace kit;

namespace {

// A tile holds a disc of 152, a gap of 4 and a label of 48, which is 204 of the 212. Three tiles
// and two gaps of 24 are 816 wide, the same as two links and one gap, so both grids line up.
constexpr Vec2 TileSize{256, 212};
constexpr Vec2 LinkSize{396, 92};

const std::string& UserId() {
  return Mgr::Save().user().userId;
}

Widget Link(std::string name, std::string_view labelKey, Action open) {
  return Button(std::move(name), Localize(labelKey), Style::Quiet)
      .FontSize(Theme::SmallText)
      .Size(LinkSize.x, LinkSize.y)
      .OnClick(std::move(open));
}

/// Those whose addresses are configured.
Widgets WebLinks() {
  const ConfigDefines& config = Defines().config;
  // This address comes from the localized texts and not from ConfigDefines, so it can differ by
  // language.
  const std::string twitter = LocalizeOr("config_twitterUrl");
  Widgets links;
  if (!config.storePageUrl.empty()) links.push_back(Link("storePage", "config_store", Links::OpenStoreUrl));
  // The address is copied into the handler, which outlives this function.
  if (!twitter.empty())
    links.push_back(Link("twitter", "config_twitter", [twitter] { Browser::Open(twitter); }));
  // The id is read when the link is pressed, not when it is built.
  if (!config.formUrl().empty())
    links.push_back(Link("supportForm", "config_form", [] { Links::OpenFormURL(UserId(), "No Message"); }));
  if (!config.questionnaireUrl.empty())
    links.push_back(
        Link("questionnaire", "config_questionnaire", [] { Links::OpenQuestionnaireFromURL(UserId()); }));
  return links;
}

}  // namespace

void ConfigPopup::OnCreated() {
  showClose = true;
  // Four quick taps on the id ask the service whether this is a developer's account.
  const Widget id = Note(Localize("transmit_user_id") + "  " + MaskedUserId(UserId()))
                        .Literal()
                        .Tappable("userIdLine")
                        .Add<DebugSwitcherOnReleaseBuild>()
                        .With([](Node& line) {
                          // The button and the switcher are separate components, so they are
                          // joined by hand once the line's node exists.
                          UIButton& button = *line.GetInChildren<UIButton>();
                          const Handle<DebugSwitcherOnReleaseBuild> switcher =
                              line.Get<DebugSwitcherOnReleaseBuild>();
                          button.Listen(button.onClick, [switcher] { switcher->OnTapped(); });
                        });
  Window("config", {Switches(), Tiles(), SmallPrint(), id}).Become(node());
  SetHeader(Localize("config_header"));
}

Widget ConfigPopup::Switches() {
  const ConfigData& config = configData();
  const std::string autoLogin = Localize("gameservices_autologin", QorvGameServices::ServiceName());
  // The mute settings are negated to show "on" for what can be heard or seen: muteBgm true gives a
  // music switch that is off. The automatic login is stored the right way round and passed as it
  // is.
  return Column({
                    SwitchRow("musicSwitch", "icon/music", Localize("config_music"), !config.muteBgm,
                              &ConfigPopup::OnBgmToggled),
                    SwitchRow("soundSwitch", "icon/sound", Localize("config_sound"), !config.muteSE,
                              &ConfigPopup::OnSEToggled),
                    SwitchRow("noticeSwitch", "icon/bell", Localize("config_notices"),
                              !config.muteNotification, &ConfigPopup::OnNotificationToggled),
                    SwitchRow("visitSwitch", "icon/friends", Localize("config_visits"), !config.muteRndVisit,
                              &ConfigPopup::OnRndVisitToggled)
                        .Bind(_visitsRow),
                    SwitchRow("autoLoginSwitch", "icon/trophy", autoLogin, config.autoServicesLogin,
                              &ConfigPopup::OnAutoGameServiceLogin),
                })
      .Spacing(20)
      .Padding(28)
      .Backed();
}

Widget ConfigPopup::SwitchRow(std::string name, Sprite icon, std::string header, bool isOn, Flip onFlip) {
  return Box()
      .Add<ConfigUpperRow>(name, icon, header)
      .Edit<ConfigUpperRow>([this, isOn, onFlip](ConfigUpperRow& row) {
        // The first state is set before the handler is attached, so that showing it can't save a
        // setting or call the server.
        row.UpdateUI(isOn);
        // Binding the popup leaves only the bool open, which the row supplies when it is flipped.
        row.onToggled = std::bind_front(onFlip, this);
      });
}

Widget ConfigPopup::Tiles() {
  // The language tile is labelled with the current language where the others have a fixed word.
  const std::string language = Defines().localization.curent().Localize();
  return Grid(
             3, TileSize,
             {
                 Tile("howToPlayButton", "icon/book", Localize("howtoplay_header"), Theme::Mint,
                      &ConfigPopup::OnHowToPlayOpen),
                 Tile("giftBoxButton", "icon/gift", Localize("config_gift_box"), Theme::Sun,
                      &ConfigPopup::OnGiftBoxShow)
                     .Holding({Badge().Named("presentBadge").At(Anchor::Top, 58, 0).Bind(_presentBadge)}),
                 Tile("languageButton", "icon/globe", language, Theme::Pink,
                      &ConfigPopup::OnLangChangeButton),
                 Tile("backupButton", "icon/cloud", Localize("config_backup"), Theme::Sky,
                      &ConfigPopup::OnDataBackup),
                 Tile("restoreButton", "icon/key", Localize("config_restore"), Theme::Violet,
                      &ConfigPopup::OnDataRestoreShow),
                 Tile("shareButton", "icon/share", Localize("share"), Theme::Peach, &ConfigPopup::OnSNSShare),
             })
      .Spacing(24);
}

// The name and the handler go to the disc, so the label below it is no part of the button.
Widget ConfigPopup::Tile(std::string name, Sprite icon, std::string label, Color color, Press onPress) {
  const Widget disc =
      IconButton(std::move(name), std::move(icon), color, 152).OnClick(std::bind_front(onPress, this));
  return Column({disc, Label(std::move(label), 36).Heavy().OneLine().Height(48)}).Spacing(4);
}

Widget ConfigPopup::SmallPrint() {
  // The configured links come first, so the fixed ones move up when an address is empty.
  Widgets links = WebLinks();
  const auto addPage = [&](const char* name, const char* headerKey, const char* textKey) {
    // The keys are captured by value, because addPage's parameters are gone by the time the link
    // is pressed.
    links.push_back(Link(name, headerKey, [=, this] { ShowText(headerKey, textKey); }));
  };
  links.push_back(Link("rewardCode", "reward_code_header", [this] { OnRewardCodeShow(); }));
  addPage("credits", "credits_header", "credits_content");
  addPage("licenses", "license_credit_header", "license_credit_content");
  addPage("policy", "policy_header", "policy_content");
  addPage("privacy", "privacy_policy", "privacy_content");
  // Checked only while building, which is enough, as a change of language restarts the game.
  if (Mgr::Local().usingLangCode() == "ja") addPage("transAct", "trans_act_header", "trans_act_content");
  return Grid(2, LinkSize, std::move(links)).Spacing(24);
}
