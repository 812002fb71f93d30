#pragma once

#include "core/tables/ShopItem.h"
#include "engine/kit/Kit.h"
#include "engine/kit/Plate.h"

/// One reward of a pack, on a banner: its picture and how much.
class BannerContentUI : public Component {
public:
  void Setup(const QorvReward& reward);

  void OnCreated() override;

private:
  Handle<UIImage> _itemImage;
  Handle<UIText> _valueTextNumber, _valueTextCharacter;
};

/// The wide card of a pack: a picture of its own with a line about it, or up to four of its rewards.
class ShopBannerUI : public Component {
public:
  static constexpr Vec2 Size{1000, 400};
  static constexpr int MaxContents = 4;

  Action onPressed;

  /// The same for a pack whose schedule says when its sale ends, and for one without.
  void Setup(const IAPShopItem& item);
  virtual void UpdateSoldOut(bool isSoldOut);
  /// 0 for the picture, 1 to 4 for that many rewards.
  void SetUseLauout(int lauoutNumber);

  void OnCreated() override;

private:
  void SetupWithBannerSprite(const IAPShopItem& item);
  void SetupWithContent(const IAPShopItem& item);
  void SetupPrice(const IAPShopItem& item);

  Handle<PressButton> _button;
  Handle<Plate> _back;
  Handle<UIImage> _mainIconImage;
  Handle<UIText> _headerText, _descText, _reccomendText, _timelimitText, _priceText;
  Handle<Node> _useBannerSpriteObj, _useContentObj, _timelimitObj, _soldOutImage, _contentRow;
  std::array<Handle<BannerContentUI>, MaxContents> _contents;
};
