#pragma once

#include <functional>

#include "core/tables/Gift.h"
#include "engine/scene/Node.h"

class UIImage;
class UIText;

/// One owned gift in the gift list. Its node is named "gift<id>".
class CharaGiftCellUI : public Component {
public:
  using GiftAction = std::function<void(const CharaGift&)>;

  static constexpr Vec2 Size{224, 224};

  const CharaGift* info = nullptr;

  void UpdateUI(const CharaGift& gift);
  void SetButtonAction(GiftAction action) { _onPressed = std::move(action); }
  void OnPressed();

  void OnCreated() override;

private:
  Handle<UIImage> _rewardTypeIcon, _mainIcon;
  Handle<UIText> _textNumOfPossession;
  GiftAction _onPressed;
};
