#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Owns up to a fault. Its button opens the support form and leaves it open; where there is no form, it
/// closes.
class ErrorPopup : public PopUpWindowBase {
public:
  void Setup(std::string_view header, std::string_view text, std::string_view stackTrace);

  /// An exception carries no stack, so this names its type and who caught it.
  static std::string TraceOf(const std::exception& error, std::string_view catcher);

  void OnOkPressed() override { canReport() ? SendReport() : Close(); }
  void OnCreated() override;

protected:
  static bool canReport();
  void Build(std::string name, kit::Widget buttons);
  void SendReport();

private:
  Handle<UIText> _mainText, _stackTraceText;
};

/// The same for a fault that the game can carry on from.
class ErrorContinuePopup : public ErrorPopup {
public:
  void Setup(std::string_view header, std::string_view text, std::string_view stackTrace, Action okClicked);

  /// Closes, then runs the action.
  void OnOkPressed() override;
  void OnCreated() override;

private:
  Action _okClicked;
};
