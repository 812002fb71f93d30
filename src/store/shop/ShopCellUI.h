#pragma once

#include "core/tables/FurnitureInfo.h"
#include "core/tables/ShopItem.h"
#include "engine/kit/Kit.h"

class FurnitureIconUI;

/// What a price tag says.
std::string PriceText(const ShopItem& item);

/// One item on a shelf: its name, picture and price tag. It shows what it is given, and reports a press.
class ShopCellUI : public Component {
public:
  static constexpr Vec2 Size{304, 392};
  static constexpr float HeaderSize = 36, LongHeaderSize = 30;
  static constexpr int LongHeaderLength = 8;

  Action onPressed;

  /// A name of eight characters or more is set smaller, a little higher in its band, and the cell keeps that
  /// look for a shorter name after.
  void SetHeader(std::string_view text);
  void SetFooter(std::string_view text) { footerText->SetText(text); }
  /// The tag's icon and colour.
  void SetCurrency(PriceType type);
  void SetBadge(bool isOn) { _badge->SetActive(isOn); }
  void SetMainIconImage(Sprite picture, float scale);
  /// Colours the patch behind the picture.
  void SetRarity(Rarity rarity);

  virtual void UpdateSoldOut(bool isSoldOut);
  /// A limit of -1 shows nothing.
  virtual void UpdatePurchaseLimit(int limit, int now);
  virtual void UpdateLeftTimeUI(TimeSpan) {}

  void OnCreated() override;

protected:
  void SetTagColor(Color color) { _tag->SetColor(color); }

  Handle<UIText> headerText, footerText;
  Handle<UIImage> mainIconImage, footerIconImage;
  /// The patch that the picture stands on, for a subclass's additions.
  Handle<Node> display;

private:
  kit::Widget Display();
  kit::Widget PriceTag();

  Handle<PressButton> _button;
  Handle<UIImage> _patch, _tag;
  Handle<UIText> _limitText;
  Handle<Node> _limit, _soldOut, _badge;
};

/// An item that is paid for with a video, and counts down to the next.
class ShopAdCellUI : public ShopCellUI {
public:
  void UpdateSoldOut(bool isSoldOut) override;
  void UpdateLeftTimeUI(TimeSpan span) override;
  /// "mm:ss" of what is left of the hour, "00:00" at the moment the next video may be watched; empty when
  /// the span has passed and the caption shows again.
  static std::string CoolTimeText(TimeSpan span);

private:
  bool _isSoldOut = false;
};

/// A heap of coins, with its amount and how good a bargain it is.
class ShopCoinCellUI : public ShopCellUI {
public:
  void UpdateNumberText(int number);
  /// Shown when above 0.
  void UpdateAnnotationText(int percent);
  void SetActiveSaleText(bool isOn);

  void OnCreated() override;

private:
  Handle<UIText> _numberText, _annotationText;
  Handle<Node> _annotation, _saleText;
};

/// A piece of furniture, or its silhouette while it is locked.
class FurShopCellUI : public ShopCellUI {
public:
  void UpdateIconUI(const FurnitureInfo& info, bool isUnlocked);
  /// It still answers, so that it can say when it opens.
  void UpdateLocked(std::string_view lockText);

  void OnCreated() override;

private:
  Handle<FurnitureIconUI> _furIcon;
};
