#pragma once

#include "engine/kit/Kit.h"

/// The card above a menu's list that describes the chosen entry. Give it a width; it is as tall as its
/// content.
class MenuUpperInfo : public Component {
public:
  void Setup();
  void Show();
  virtual void Hide() { node().SetActive(false); }

  void SetTitle(std::string_view text) { header_text->SetText(text); }
  void SetDescription(std::string_view text) { description_text->SetText(text); }
  /// These two put the name of the frame's character in place of {0}.
  void SetCharaFrameTitle(std::string_view format, int furnitureId);
  void SetCharaFrameDescription(std::string_view format, int furnitureId);
  /// Also hides the second picture.
  void SetIconImage(Sprite picture);
  /// Lays the portrait of the frame's character over the picture.
  void SetIcon2Image(int furnitureId);
  void SetItem1Info(std::string_view header, std::string_view content) { _item1.Show(header, content); }
  void SetItem2Info(std::string_view header, std::string_view content) { _item2.Show(header, content); }
  void SetPurchaseButton(bool isInteractable, std::string_view caption);
  /// Replaces the action set before.
  void SetPurchaseCallback(Action onPressed) { _onDecision = std::move(onPressed); }

  void OnCreated() override;

protected:
  Handle<UIText> header_text, description_text, decision_text;
  Handle<UIImage> icon_image, icon_image2;
  /// Named "decide".
  Handle<PressButton> decision_button;
  /// The column below the picture, for a subclass's additions.
  Handle<Node> pictureColumn;

private:
  struct InfoRow {
    Handle<Node> node;
    Handle<UIText> header, content;

    kit::Widget Build();
    void Show(std::string_view headerText, std::string_view contentText);
  };

  InfoRow _item1, _item2;
  Action _onDecision;
  bool _isSetup = false;
};
