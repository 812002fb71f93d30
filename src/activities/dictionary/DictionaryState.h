#pragma once

#include "activities/dictionary/DictionaryRules.h"
#include "core/defines/ActivityDefines.h"
#include "engine/kit/Kit.h"
#include "flow/state/State.h"

class InfiniteScrollGrid;
class ParamTypeUI;
class RarityStarUI;

/// A cell of the character page: the character's picture, or its silhouette until it is found.
class DictCharaToggle : public Component {
public:
  static constexpr Vec2 Size{184, 200};
  bool isLocked = false;
  const CharaTemplate* charaPrefab = nullptr;
  std::function<void(DictCharaToggle&, const CharaTemplate&, bool)> callback;

  void Setup(const CharaTemplate& chara, bool locked);
  void SetBadge(bool isOn) { _badge->SetActive(isOn); }
  void SetOnWithoutEvent(bool isOn);

  void OnCreated() override;

private:
  Handle<UIImage> _picture;
  Handle<Node> _badge;
  Handle<PressButton> _selected;
};

/// A cell of the word page: the word once it is unlocked, dimmed until it is eaten.
class DictCharaToggleVorla : public Component {
public:
  static constexpr Vec2 Size{312, 104};
  bool isLocked = false;
  const Vorla* vorla = nullptr;
  std::function<void(DictCharaToggleVorla&, const Vorla&, bool)> callback;

  void Setup(const Vorla& word, bool locked, bool eaten);
  void SetOnWithoutEvent(bool isOn);

  void OnCreated() override;

private:
  Handle<UIText> _text;
  Handle<PressButton> _selected;
};

/// The character under the magnifying glass.
class DictDescArea : public Component {
public:
  void Setup(const CharaTemplate& chara, bool locked);

  void OnCreated() override;

private:
  Handle<UIText> _nameText, _descText, _hookText;
  Handle<UIImage> _figure;
  Handle<RarityStarUI> _rarity;
  Handle<ParamTypeUI> _typeIcons;
  Handle<Node> _hookObject;
};

/// The word under the magnifying glass.
class DictDescAreaVorla : public Component {
public:
  /// A picture for each phase.
  static constexpr auto spritesKeys = DictionaryDefines::PhaseSpriteKeys;
  std::function<void()> onHookHelp;

  void Setup(const Vorla& word, bool locked);

  void OnCreated() override;

private:
  Handle<UIText> _nameText, _typeText;
  Handle<UIImage> _phaseImage;
  Handle<Node> _hookHelp;
};

/// The dictionary: every character, found ones in colour, and every word, with the share of each found.
class DictionaryState : public Vorlapet::State {
public:
  std::vector<const CharaTemplate*> characters;
  std::vector<const Vorla*> vorlas;
  bool isVorla = false;

  DictionaryState() : State(StateType::Dictionary) {}

  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;

  void OnCharaUpdate(int index, Node& cell);
  void OnVorlaUpdate(int index, Node& cell);
  void OnCharaChanged(DictCharaToggle& cell, const CharaTemplate& chara, bool locked);
  void OnVorlaChanged(DictCharaToggleVorla& cell, const Vorla& vorla, bool locked);
  void OnChangeBtnPressed();
  void OnClosePressed();
  void OnToggle(DictionaryRules::Filter filter);
  void OnHookHelpPressed();

  void OnCreated() override;

private:
  void SetupPage();
  /// Once: the words' grid and the first word's card.
  void SetupVorlaPage();
  void UpdateHeader();
  void UpdateCompletion();
  void RefreshCharaGrid();
  void RefreshVorlaGrid();
  Routine<> RevealCharas();

  Handle<Node> _charaPage, _vorlaPage, _bottomGap;
  Handle<DictDescArea> _charaDesc;
  Handle<DictDescAreaVorla> _vorlaDesc;
  Handle<InfiniteScrollGrid> _charaGrid, _vorlaGrid;
  Handle<ScrollView> _charaScroll, _vorlaScroll;
  Handle<UIText> _header, _charaCompletion, _vorlaCompletion, _changeText;
  std::array<Handle<PressToggle>, 3> _filters;
  std::array<Handle<UIText>, 3> _filterTexts;
  std::array<DictionaryRules::Filter, 2> _filterOf{};
  const CharaTemplate* _selectedChara = nullptr;
  const Vorla* _selectedVorla = nullptr;
  bool _isLeaving = false, _isVorlaPageSet = false;
  int _revealedCharas = 0;
};
