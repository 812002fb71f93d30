#pragma once

#include "activities/errand/ShoppingButton.h"
#include "ui/header/SkillButton.h"
#include "ui/header/TopHeaderButton.h"

struct CachedData;
struct PlayData;

/// The column of buttons down the right of the room.
class TopButtonGroup : public Component {
public:
  Handle<TopHeaderButton> newsButton, configButton, dictionaryButton, layoutButton, cameraButton;
  Handle<SkillButton> skillButton;
  Handle<ShoppingButton> shoppingButton;

  void UpdateUI(const PlayData& play, const CachedData& cache, const ItemData& item, const FlagData& flag);
  /// The same from the game's own save data.
  void UpdateUI();
  void Show() { FadeTo(true); }
  void Hide() { FadeTo(false); }

  void OnCreated() override;

private:
  void FadeTo(bool isShown);

  Handle<FadeGroup> _canvasGroup;
  Handle<Node> _onEventLabel;
};
