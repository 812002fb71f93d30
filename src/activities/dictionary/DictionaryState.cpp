/*
 * Builds the dictionary screen, with a page of characters and a page of words, each a recycled
 * grid under a card for the chosen entry. The two lists hold what the current filters let through;
 * the grids call back with an index, and the cell is filled from the list and the save flags. A
 * click on a cell stores the selection, refills the card and repaints the grid. The character rows
 * are revealed one a frame after entry, and the word page is filled once, during that reveal or at
 * the first switch to it.
 */
#include "activities/dictionary/DictionaryState.h"

#include "activities/FullScreenRoom.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/kit/PressButton.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/Decorations.h"
#include "ui/widget/InfiniteScroll.h"
#include "ui/widget/ParamTypeUI.h"
#include "ui/widget/RarityStarUI.h"

using namespace kit;
using DictionaryRules::Filter;

namespace {

constexpr int CharaColumns = 5, VorlaColumns = 3;
/// Enough rows to fill the grid of the tallest window that the game fits (a canvas 2400 high, as a
/// 432×960 window gives), and one more than can be partly in view.
constexpr float TallestGrid = 1700;
// A character cell 200 high gives 8 + 2 = 10 rows, and a word cell 104 high gives 16 + 2 = 18.
constexpr int PooledRowsFor(float cellHeight) {
  return static_cast<int>(TallestGrid / cellHeight) + 2;
}
constexpr const char* LockedWord = "？？？？？";
const Color Silhouette = Theme::Ink;

/// A chosen cell turns sunny; the others keep the quiet face.
void ShowChosen(PressButton& cell, bool isOn) {
  cell.color = isOn ? Theme::Sun : Theme::Cream;
}

}  // namespace

// Builds an empty cell; Setup fills it, and may do so many times, since the grid reuses cells as
// it scrolls.
void DictCharaToggle::OnCreated() {
  ButtonOf("cell", {Image({}).Size(150, 150).Bind(_picture)}, Style::Quiet)
      .Holding({Badge().Bind(_badge).Hidden()})
      .Bind(_selected)
      .OnClick([this] {
        // The fields are read at the click, not when the handler is made, so a reused cell reports
        // the character it shows now. Before the first Setup a click does nothing.
        if (callback && charaPrefab) callback(*this, *charaPrefab, isLocked);
      })
      .Size(Size.x, Size.y)
      .Become(node());
}

// Only repaints the face and never runs the callback, so the grid can mark cells during an update
// without selecting anything again.
void DictCharaToggle::SetOnWithoutEvent(bool isOn) {
  ShowChosen(*_selected, isOn);
}

void DictCharaToggleVorla::SetOnWithoutEvent(bool isOn) {
  ShowChosen(*_selected, isOn);
}

// Keeps a pointer to the row, so the table must outlive the cell's use of it.
void DictCharaToggle::Setup(const CharaTemplate& chara, bool locked) {
  charaPrefab = &chara;
  isLocked = locked;
  node().name = fmt::format("dictChara{}", chara.info.number);
  _picture->sprite = chara.info.basicSprite;
  // The silhouette has to be cleared as well as set, or a cell reused for a found character would
  // keep the dark shape of the locked one before it.
  _picture->silhouette = locked ? std::optional(Silhouette) : std::nullopt;
}

void DictCharaToggleVorla::OnCreated() {
  ButtonOf("cell", {Label("", 32).Heavy().OneLine().Width(Size.x - 40).Bind(_text)}, Style::Quiet)
      .Bind(_selected)
      .OnClick([this] {
        if (callback && vorla) callback(*this, *vorla, isLocked);
      })
      .Size(Size.x, Size.y)
      .Become(node());
}

// Like the character cell, it keeps a pointer to the row and the lock state for the click handler
// to pass on.
void DictCharaToggleVorla::Setup(const Vorla& word, bool locked, bool eaten) {
  vorla = &word;
  isLocked = locked;
  node().name = fmt::format("dictVorla{}", word.vorlaId);
  _text->SetText(locked ? std::string(LockedWord) : word.word());
  // Only a word that is unlocked but not yet eaten is half transparent; the question marks of a
  // locked word are drawn in full ink.
  _text->SetColor(locked || eaten ? Theme::Ink : Theme::Ink.WithAlpha(0.5f));
}

void DictDescArea::OnCreated() {
  const Widget figure =
      Box({Decorations::Moving(Image({}).Size(300, 300).Bind(_figure), {.bob = 6, .breath = 0.02f})})
          .Size(320, 320);
  // Icon and text are bound as one node, so that Setup can show or hide the whole hook line at
  // once.
  const Widget hook = Row({Icon("icon/hook_vorla", 52), Label("", 32).Heavy().OneLine().Bind(_hookText)})
                          .Spacing(8)
                          .Bind(_hookObject);
  const Widget words =
      Column({Label("", 44).Heavy().Left().OneLine().Bind(_nameText),
              Row({Box().Add<RarityStarUI>(48).Bind(_rarity), ParamTypeUI::Make(48).Bind(_typeIcons)})
                  .Spacing(16)
                  .Justify(Alignment::Start),
              Label("", 32).Left().Bind(_descText), hook})
          .Spacing(10)
          .Grow();
  Row({figure, words}).Spacing(24).Padding(24).Plated(Theme::White, 40).Height(380).Become(node());
}

// Fills the card for one character. A locked one still shows its outline and type icons, but its
// name, introduction, rarity and hook word are withheld.
void DictDescArea::Setup(const CharaTemplate& chara, bool locked) {
  const CharaInfo& info = chara.info;
  _figure->sprite = info.basicSprite;
  _figure->silhouette = locked ? std::optional(Silhouette) : std::nullopt;
  // This runs before the early return below, so a hook line left from the character shown before
  // is hidden for a locked one too.
  _hookObject->SetActive(info.hasHook() && !locked);
  _typeIcons->UpdateUI(info.type);
  if (locked) {
    _nameText->SetText(Localize("dict_no_found_character_name"));
    _descText->SetText(Localize("dict_no_found_character"));
    // The stars are set to Normal whatever the real rarity, so they neither give it away nor keep
    // the last character's.
    _rarity->UpdateUI(Rarity::Normal);
    return;
  }
  _nameText->SetText(info.defaultName());
  _descText->SetText(info.introduction());
  _rarity->UpdateUI(info.rarity);
  // A character without a hook leaves the old text in place, which is not seen because the hook
  // line was hidden above.
  if (const Vorla* hook = info.hasHook() ? Defines().FindVorla(info.hookVorlaId) : nullptr)
    _hookText->SetText(hook->word());
}

void DictDescAreaVorla::OnCreated() {
  const Widget help = IconButton("hookHelp", "icon/help", Theme::Sky, 80).OnClick([this] {
    if (onHookHelp) onHookHelp();
  });
  Row({Image({}).Size(140, 140).Bind(_phaseImage),
       Column({Label("", 48).Heavy().Left().OneLine().Bind(_nameText),
               Row({Label("", 32).Left().OneLine().Bind(_typeText), help.Bind(_hookHelp)})
                   .Spacing(12)
                   .Justify(Alignment::Start)})
           .Spacing(10)
           .Grow()})
      .Spacing(24)
      .Padding(24)
      .Plated(Theme::White, 40)
      .Height(240)
      .Become(node());
}

// Fills the card for one word. Only the word itself is masked while locked; its phase picture and
// its kind are shown either way.
void DictDescAreaVorla::Setup(const Vorla& word, bool locked) {
  const bool isHook = word.unlockType == QorvUnlockType::Hook;
  _nameText->SetText(locked ? std::string(LockedWord) : word.word());
  // The clamp keeps the index within 0 to 4: a phase of 7 would take picture 4, and one of -1
  // picture 0.
  _phaseImage->sprite = LocalizeSprite(spritesKeys.at(std::clamp(ToInt(word.phase), 0, 4)));
  _typeText->SetText(Localize(isHook ? "dict_k_toggle_hook" : "dict_k_toggle_normal"));
  _hookHelp->SetActive(isHook);
}

// Builds both pages with the word page hidden, then fills the character page. The handles that the
// later steps use are bound while the widgets are built, so the filling has to come last.
void DictionaryState::OnCreated() {
  Node& screen = node().AddChild("dictionaryScreen");
  screen.Add<Canvas>(CanvasOrder::State, main().uiCamera);
  // These are the patterns from which each grid makes its cells; the update callbacks expect to
  // find the toggle component on the cell's own node.
  const Widget charaCell = Widget("cell").Add<DictCharaToggle>();
  const Widget vorlaCell = Widget("cell").Add<DictCharaToggleVorla>();
  const Widget charaPage = Column({Box().Add<DictDescArea>().Bind(_charaDesc),
                                   Label("", 34).Heavy().OneLine().Bind(_charaCompletion),
                                   RecyclingGrid("dictCharas", charaCell, CharaColumns, DictCharaToggle::Size,
                                                 PooledRowsFor(DictCharaToggle::Size.y))
                                       .Grow()
                                       .Bind(_charaScroll)
                                       .Bind(_charaGrid)})
                               .Spacing(14)
                               .Bind(_charaPage);
  const Widget vorlaPage =
      Column({Box().Add<DictDescAreaVorla>().Bind(_vorlaDesc),
              Label("", 34).Heavy().OneLine().Bind(_vorlaCompletion),
              RecyclingGrid("dictVorlas", vorlaCell, VorlaColumns, DictCharaToggleVorla::Size,
                            PooledRowsFor(DictCharaToggleVorla::Size.y))
                  .Grow()
                  .Bind(_vorlaScroll)
                  .Bind(_vorlaGrid)})
          .Spacing(14)
          .Bind(_vorlaPage)
          .Hidden();
  constexpr std::array<const char*, 3> FilterNames = {"dictAll", "dictGrad", "dictOther"};
  Widgets filters;
  // The index doubles as the filter value, so the order of the names must match the enum: 0 All, 1
  // Grad, 2 Other.
  for (int i = 0; i < 3; ++i) {
    filters.push_back(TabOf(FilterNames[i], {Label("", 36).Heavy().OneLine().Bind(_filterTexts[i])})
                          .Grow()
                          .Bind(_filters[i])
                          .OnToggle([this, i](bool isOn) {
                            // Being switched off is ignored; otherwise the tab that loses the
                            // choice would apply its own filter as well.
                            if (isOn) OnToggle(static_cast<Filter>(i));
                          }));
  }
  const Widget top =
      Row({Title("").Bind(_header).Grow(),
           ButtonOf("dictSwitch", {Icon("icon/book", 52), Label("", 32).Heavy().OneLine().Bind(_changeText)},
                    Style::Quiet)
               .OnClick([this] { OnChangeBtnPressed(); }),
           IconButton("close", "icon/close", Theme::Peach, 96).OnClick([this] { OnClosePressed(); })})
          .Spacing(16);
  Box({Sheet(Theme::Paper),
       Column({top, Row(filters).Spacing(12).Add<ToggleGroup>(),
               Box({charaPage.Fill(), vorlaPage.Fill()}).Grow(), Gap(0).Bind(_bottomGap)})
           .Spacing(18)
           .Padding({32, 80, 32, 48})
           .Fill()})
      .Fill()
      .Become(screen);
  _vorlaDesc->onHookHelp = [this] { OnHookHelpPressed(); };
  // Filled as the scene starts, so that its first frame already shows the pages, with the first row of pals,
  // and none of the room's buttons.
  FullScreenRoom::Clear(main());
  // The gap takes the height of the menu's bottom area, which keeps the grids above it.
  _bottomGap->Get<LayoutElement>()->height = menuUI().bottomAreaHeight();
  // Must come before SetupPage: the field starts at 0, and with that OnCharaUpdate would hide
  // every cell.
  _revealedCharas = CharaColumns;
  SetupPage();
  // The pals of every row in view are read on workers while the rows are revealed, one a frame, so that a
  // frame that reveals many, or a row whose pictures the pages lack, does not read them itself.
  _revealedCharas = std::numeric_limits<int>::max();
  // With the limit lifted, this pass gives every cell in view its picture, so the read-ahead finds
  // them in the tree.
  _charaGrid->UpdateUI();
  Renderer::ReadAhead(screen);
  // The limit goes back to one row and the grid is updated again, which hides the other rows
  // before the reveal begins.
  _revealedCharas = CharaColumns;
  _charaGrid->UpdateUI();
}

// The reveal is started but not awaited, so entering the state ends at once and the rows appear
// while the screen is already in use.
Routine<> DictionaryState::OnEnter() {
  StartRoutine(RevealCharas());
  co_return;
}

// Gathers both lists, but fills only the character page; SetupVorlaPage later relies on the words
// gathered here.
void DictionaryState::SetupPage() {
  characters = DictionaryRules::Charas(Defines().charaTable, Filter::All);
  vorlas = DictionaryRules::Vorlas(Defines().vorlaTable.validRows(), Filter::All);
  _filters[0]->SetOnWithoutEvent(true);
  UpdateCompletion();
  RefreshCharaGrid();
  const FlagData& flags = Mgr::Save().flag();
  // With no characters the selection stays null, and the card keeps the state it was built in.
  if (!characters.empty()) {
    _selectedChara = characters.front();
    _charaDesc->Setup(*_selectedChara, !flags.IsCharaUnlock(_selectedChara->info.key));
    Mgr::Save().cached().badge.ViewChara(_selectedChara->info.key);
  }
  // Updated after the selection is stored and the badge marked as viewed, so the first cell can be
  // painted as the chosen one.
  _charaGrid->UpdateUI();
  UpdateHeader();
}

void DictionaryState::SetupVorlaPage() {
  // RevealCharas and OnChangeBtnPressed both call this, in either order. The first call does the
  // work; a later one would throw the player's selection back to the first word.
  if (std::exchange(_isVorlaPageSet, true)) return;
  RefreshVorlaGrid();
  if (!vorlas.empty()) {
    _selectedVorla = vorlas.front();
    _vorlaDesc->Setup(*_selectedVorla, !Mgr::Save().flag().IsVorlaUnlock(_selectedVorla->vorlaId));
  }
  _vorlaGrid->UpdateUI();
}

// Counts over the full tables and not over the filtered lists, so changing the filter leaves both
// percentages alone.
void DictionaryState::UpdateCompletion() {
  const FlagData& flags = Mgr::Save().flag();
  const auto all = DictionaryRules::Charas(Defines().charaTable, Filter::All);
  const int found = DictionaryRules::FoundCharaCount(all, flags);
  _charaCompletion->SetText(
      Localize("dict_completion", DictionaryRules::CompletionPercent(found, static_cast<int>(all.size()))));
  const auto& valid = Defines().vorlaTable.validRows();
  // The total is two points a word. With 10 words, 7 unlocked and 3 of them eaten, that is 10 of
  // 20, shown as 50.
  const int points = DictionaryRules::VorlaPoints(valid, flags);
  _vorlaCompletion->SetText(Localize(
      "dict_completion", DictionaryRules::CompletionPercent(points, 2 * static_cast<int>(valid.size()))));
}

// The same three tabs serve both pages, so their labels must be set anew whenever isVorla changes.
void DictionaryState::UpdateHeader() {
  _header->SetText(Localize(isVorla ? "dict_vorla_header" : "dict_chara_header"));
  _changeText->SetText(Localize(isVorla ? "dict_to_chara" : "dict_to_vorla"));
  const bool isGradFilter = !isVorla;
  _filterTexts[0]->SetText(Localize("dict_filter_all"));
  _filterTexts[1]->SetText(Localize(isGradFilter ? "dict_filter_grad" : "dict_k_toggle_normal"));
  _filterTexts[2]->SetText(Localize(isGradFilter ? "dict_filter_other" : "dict_k_toggle_hook"));
}

// The grid is told the full count even during the reveal; OnCharaUpdate hides the cells that are
// not due yet.
void DictionaryState::RefreshCharaGrid() {
  _charaGrid->Setup(static_cast<int>(characters.size()),
                    [this](int index, Node& cell) { OnCharaUpdate(index, cell); });
}

void DictionaryState::RefreshVorlaGrid() {
  _vorlaGrid->Setup(static_cast<int>(vorlas.size()),
                    [this](int index, Node& cell) { OnVorlaUpdate(index, cell); });
}

// Fills one cell for the grid. Indexes outside the list, or beyond the revealed rows, switch the
// cell off: with 12 characters and 5 revealed, cells 5 to 11 stay hidden.
void DictionaryState::OnCharaUpdate(int index, Node& cell) {
  if (index < 0 || index >= std::min<int>(std::ssize(characters), _revealedCharas))
    return cell.SetActive(false);
  // A reused cell may have been switched off by an earlier call, so it is switched on explicitly.
  cell.SetActive(true);
  const CharaTemplate& chara = *characters[index];
  SaveManager& save = Mgr::Save();
  const bool isFound = save.flag().IsCharaUnlock(chara.info.key);
  DictCharaToggle& toggle = *cell.Get<DictCharaToggle>();
  toggle.Setup(chara, !isFound);
  toggle.callback = [this](DictCharaToggle& clicked, const CharaTemplate& which, bool locked) {
    OnCharaChanged(clicked, which, locked);
  };
  toggle.SetBadge(save.cached().badge.CheckCharaBadge(chara.info.key, save.flag()));
  // Rows are compared by address. If the filter leaves the selected character out, no cell is
  // marked, though the card still shows it.
  toggle.SetOnWithoutEvent(&chara == _selectedChara);
}

// With 12 characters the loop runs at limits 5 and 10 and stops at 15. The list's size is read on
// each pass, so a filter chosen in the middle of the reveal is taken into account.
Routine<> DictionaryState::RevealCharas() {
  // Each picture is drawn anew at its size the first time, so a row a frame keeps the opening smooth. The
  // words' page, hidden until the player turns to it, is filled in the second frame rather than the first.
  for (_revealedCharas = CharaColumns; _revealedCharas < std::ssize(characters);
       _revealedCharas += CharaColumns) {
    _charaGrid->UpdateUI();
    co_await NextFrame();
    SetupVorlaPage();
  }
  // Needed when there are 5 characters or fewer, since the loop then never runs; otherwise the
  // call does nothing.
  SetupVorlaPage();
  // Lifting the limit for good lets a longer list, chosen later by a filter, appear in full.
  _revealedCharas = std::numeric_limits<int>::max();
  _charaGrid->UpdateUI();
}

// Fills one cell of the word grid. Words have no row-by-row reveal, so the list's size is the only
// limit.
void DictionaryState::OnVorlaUpdate(int index, Node& cell) {
  if (index < 0 || index >= std::ssize(vorlas)) return cell.SetActive(false);
  cell.SetActive(true);
  const Vorla& vorla = *vorlas[index];
  const FlagData& flags = Mgr::Save().flag();
  DictCharaToggleVorla& toggle = *cell.Get<DictCharaToggleVorla>();
  toggle.SetOnWithoutEvent(&vorla == _selectedVorla);
  toggle.Setup(vorla, !flags.IsVorlaUnlock(vorla.vorlaId), flags.IsVorlaEat(vorla.vorlaId));
  toggle.callback = [this](DictCharaToggleVorla& clicked, const Vorla& which, bool locked) {
    OnVorlaChanged(clicked, which, locked);
  };
}

// The selection is stored before the grid update, because that update clears the old cell and
// marks the new one by comparing with it.
void DictionaryState::OnCharaChanged(DictCharaToggle& cell, const CharaTemplate& chara, bool locked) {
  _selectedChara = &chara;
  _charaDesc->Setup(chara, locked);
  cell.SetBadge(false);
  // The view is marked in the cached save data here, and written out when the state exits.
  Mgr::Save().cached().badge.ViewChara(chara.info.key);
  _charaGrid->UpdateUI();
}

// Works as OnCharaChanged does, but words carry no badge, so there is nothing to mark as viewed.
void DictionaryState::OnVorlaChanged(DictCharaToggleVorla&, const Vorla& vorla, bool locked) {
  _selectedVorla = &vorla;
  _vorlaDesc->Setup(vorla, locked);
  _vorlaGrid->UpdateUI();
}

void DictionaryState::OnChangeBtnPressed() {
  // The player may press before the reveal has filled the word page, so it is made sure of here,
  // before the page is shown.
  SetupVorlaPage();
  // Flipped first, as the lines below read the new value, also as an index: 0 for characters, 1
  // for words. The lists are not rebuilt, because each page has its own and it is still filtered.
  isVorla = !isVorla;
  _charaPage->SetActive(!isVorla);
  _vorlaPage->SetActive(isVorla);
  // Each page keeps the filter it was left with.
  _filters[static_cast<int>(_filterOf[isVorla])]->SetOnWithoutEvent(true);
  UpdateHeader();
}

void DictionaryState::OnToggle(Filter filter) {
  // Remembered for the page in view, so that OnChangeBtnPressed can mark the right tab when the
  // player comes back.
  _filterOf[isVorla] = filter;
  if (isVorla) {
    vorlas = DictionaryRules::Vorlas(Defines().vorlaTable.validRows(), filter);
    RefreshVorlaGrid();
  } else {
    characters = DictionaryRules::Charas(Defines().charaTable, filter);
    RefreshCharaGrid();
  }
}

void DictionaryState::OnHookHelpPressed() {
  NotificationPopup::Push(*main().popupManager, "help", "dict_hook_help");
}

void DictionaryState::OnClosePressed() {
  // A second press while the change of state is under way is ignored.
  if (std::exchange(_isLeaving, true)) return;
  stateManager().ChangeState(StateType::Main);
}

// Writes the badge views gathered during the visit in one save, and undoes the room clearing done
// in OnCreated.
Routine<> DictionaryState::OnExit(StateType) {
  Mgr::Save().Save(SaveFile::Cached);
  FullScreenRoom::Restore(main());
  co_return;
}
