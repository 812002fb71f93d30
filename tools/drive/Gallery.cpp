/*
 * Builds one page out of the widget kit. Four functions each return the widget tree of one panel:
 * texts, buttons, controls and a scrolling list of icons. ShowGallery registers a scene whose
 * callback builds them in a column on a canvas, and then loads that scene.
 */
#include "Gallery.h"

#include "engine/draw/Canvas.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace kit;

Widget Words() {
  return Panel({Title("One kit, four languages"),
                Body("Was that word… <color=#E86F92>spicy</color>? "
                     "<sprite=\"icon/heart\">\nいまのことば、からかった？\n"
                     "방금 그 말, 매웠어?\n剛才那句話，辣辣的嗎？"),
                Note("A long line wraps first and shrinks afterwards, so that it never leaves its box.")});
}

Widget Buttons() {
  const Widget off =
      Button("off", "아직 안 돼요").Edit<UIButton>([](UIButton& button) { button.interactable = false; });
  return Panel(
      {Row({Button("no", "いいえ", Style::Quiet).Grow(), Button("yes", "Yes").Grow()}),
       Row({ButtonOf("pay", {Icon("icon/gem"), Label("50").Heavy()}, Style::Accent).Grow(), off.Grow(2)}),
       Row({IconButton("mail", "icon/mail", Theme::Sun).Holding({Badge()}),
            IconButton("book", "icon/book", Theme::Mint), IconButton("camera", "icon/camera", Theme::Sky),
            Button("leave", "再見", Style::Danger).Grow()})});
}

Widget Controls() {
  // One tab starts switched on, so that the group has a choice to show from the beginning.
  const Widget first = Tab("pals", "Pals").Edit<UIToggle>([](UIToggle& tab) { tab.SetOn(true); });
  return Panel(
      {Row({first.Grow(), Tab("gifts", "선물").Grow(), Tab("furniture", "家具").Grow()}).Add<ToggleGroup>(),
       Row({Field("name", "なまえ", 8).Grow(),
            Select("language", {"English", "日本語", "한국어", "繁體中文"})}),
       Row({Switch("music", true), Switch("sound"),
            Gauge().Grow().Edit<GaugeBar>([](GaugeBar& gauge) { gauge.value = 0.65f; })})});
}

Widget List() {
  Widgets cells;
  // Twelve cells in five columns make two full rows and a third row of two.
  for (const char* name :
       {"coin", "gem", "heart", "star", "gift", "cake", "music", "trophy", "dice", "candy", "bell", "key"}) {
    // One name serves twice: "coin" gives the picture "icon/coin" and is also what Tappable gets.
    cells.push_back(Box({Icon(std::string("icon/") + name, 110)}).Backed().Tappable(name));
  }
  return Panel({Scroll("list", Grid(5, {160, 160}, cells)).Grow()}).Grow();
}

}  // namespace

void ShowGallery() {
  // The scene has to be registered under this name before Load asks for it.
  Scenes::Register("gallery", [](Node& root) {
    root.Add<Canvas>();
    Sheet(Theme::Peach).Build(root);
    Column({Words(), Buttons(), Controls(), List()}).Fill(Insets::All(36)).Build(root);
  });
  Scenes::Load("gallery", Scenes::Mode::Single);
}
