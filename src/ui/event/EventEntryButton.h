#pragma once

#include "ui/event/EventButtonBody.h"

/// A button that leads into a held event's screen, with the event's time left beside it. It shows itself only
/// while its event is there to enter.
class EventEntryButton : public EventButtonBody {
public:
  void Show();
  void Hide();

  void OnCreated() override;

protected:
  /// The button's name, picture and text.
  EventEntryButton(std::string name, Sprite icon, std::string labelKey)
      : _name(std::move(name)), _labelKey(std::move(labelKey)), _icon(std::move(icon)) {}
  virtual bool IsAvailable() const = 0;
  virtual void LogUnavailable() const = 0;
  virtual void LogShown(bool) const {}

private:
  std::string _name, _labelKey;
  Sprite _icon;
  Handle<Node> _leftDays;
  Handle<UIImage> _image, _leftDaysImage;
  Handle<UIText> _leftDaysText;
};

/// Into the event square, while an event is held.
class EventSquareButton : public EventEntryButton {
public:
  EventSquareButton() : EventEntryButton("squareGo", "icon/shop", "menu_event_square") {}

protected:
  bool IsAvailable() const override;
  void LogUnavailable() const override;
};

/// Onto the board, while the held event has one.
class SugorokuButton : public EventEntryButton {
public:
  SugorokuButton() : EventEntryButton("boardGo", "icon/dice", "sugoroku_go") {}

protected:
  bool IsAvailable() const override;
  void LogUnavailable() const override;
  void LogShown(bool isShown) const override;
};
