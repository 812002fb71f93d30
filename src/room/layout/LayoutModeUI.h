#pragma once

#include "engine/draw/FadeGroup.h"
#include "engine/kit/Kit.h"
#include "ui/menu/PlusButton.h"

enum class LayoutModeType { Move, Delete, Menu };

/// The header, the footer and the warning band of layout mode.
class LayoutModeUI : public Component {
public:
  Signal<> onExitPressed, onPlacePressed, onDeletePressed, onDeleteAllPressed;
  /// Buys more places.
  Handle<PlusButton> plusButton;
  /// For the tutorial to point at.
  Handle<Node> back_button, place_button, remove_button;

  void UpdateUI(LayoutModeType mode);
  void UpdateNumberOfPlaces(int count, int total);
  /// Keeps the buttons clear of the banner.
  void SetBottomArea(float height);

  void ShowErrorText(std::string_view text);
  void HideErrorText() { _errorBand->SetActive(false); }
  bool isErrorDisplayed() const { return _errorBand->isActive(); }

  Routine<> WaitForShow();
  /// Takes the button that clears the room out of reach at once.
  void OnExit();
  Routine<> PlayHideAndWait();

  void OnCreated() override;

private:
  kit::Widget Header();
  kit::Widget Footer();
  void SetShown(float share);
  /// Only while putting away, and only with something left to put away.
  void ShowDeleteAll();

  Handle<Node> _header, _footer, _cancelButton, _errorBand;
  Handle<Plate> _headerPlate, _footerPlate;
  Handle<UIText> _headerText, _descriptionText, _placesText, _errorText;
  Handle<UIImage> _modeIcon;
  Handle<FadeGroup> _deleteAll;
  Tween _slide;
  bool _isDeleting = false, _hasPieces = false;
};
