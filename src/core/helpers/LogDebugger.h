#pragma once

#include "engine/base/Log.h"
#include "engine/draw/Canvas.h"
#include "engine/text/UIText.h"

namespace TobrenUtils {

/// An on-screen window on the log, newest line first. It lives on the node of the canvas that shows it.
class LogDebugger : public Component {
public:
  /// How much of the older text is kept when a line is added.
  int maxLength = 5000;
  Handle<UIText> textUI;
  Handle<UIText> minButtonText;
  /// The window itself.
  Handle<Node> rect;

  void Setup();
  void Clear() { textUI->SetText(""); }
  void Show() { _canvas->SetEnabled(true); }
  void Hide() { _canvas->SetEnabled(false); }
  bool isShow() const { return _canvas->isEnabled(); }

  /// Start and stop listening to the log.
  void Enable();
  void Denable() { _subscription.Disconnect(); }
  void OnLogMessage(std::string_view text, std::string_view stackTrace, LogLevel type);
  void Log(std::string_view message) { OnLogMessage(message, "", LogLevel::Info); }

  void Minimize();
  void Maximize();
  bool isMinimum() const;
  void OnMMButtonClick() { isMinimum() ? Maximize() : Minimize(); }

  void OnDestroyed() override { Denable(); }

  /// The first `units` UTF-16 units of the window's text, less a tag that the cut would split.
  static std::string CutOldText(std::string_view markup, int units);

private:
  Handle<Canvas> _canvas;
  Connection _subscription;
};

}  // namespace TobrenUtils
