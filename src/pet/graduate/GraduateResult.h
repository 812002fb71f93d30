#pragma once

#include "engine/kit/Kit.h"

class Main;
class MyVertexColorCycler;
class OneCharaData;
class ParamTypeUI;
class RadarChartUI;
class RarityLabel;
struct TryingAccessoryInfo;
struct Vorla;

/// The diploma: who the graduate has become, for the player to keep or to share.
class GraduateResult : public Component {
public:
  struct Graduate {
    std::shared_ptr<OneCharaData> record;
    std::shared_ptr<TryingAccessoryInfo> outfit;
    /// Null for none.
    const Vorla* favorite = nullptr;
    /// The player had never found this character.
    bool isNew = false;
  };

  explicit GraduateResult(Handle<Main> main) : _main(main) {}

  /// Call it with the interface locked. Ends when the player has gone on, with the screen frame closed.
  Routine<> ShowAndWaitClose(Graduate graduate);
  /// For developers: the diploma that the pet would get as that character.
  Routine<> ShowDebugData(std::string characterKey, const Vorla* favorite);

  void OnCreated() override;
  void OnAppPause(bool isPaused) override;

private:
  kit::Widget Backdrop();
  kit::Widget Portrait();
  kit::Widget Details();
  kit::Widget Buttons();
  void SetUI(const Graduate& graduate);
  Routine<> Share();

  Handle<Main> _main;
  Handle<Node> _page, _diploma, _charaPosition, _newIcon;
  Handle<MyVertexColorCycler> _header;
  Handle<UIText> _nameText, _numberText, _likeText, _descriptionText;
  Handle<RarityLabel> _rarityLabel;
  Handle<ParamTypeUI> _paramTypeUI;
  Handle<RadarChartUI> _radarChart;
  Handle<FadeGroup> _buttons;
  std::string _shareText;
  bool _isClose = false;
};
