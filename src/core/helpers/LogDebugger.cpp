/*
 * Turns log lines into rich text and puts each in front of the older text, which is cut to a
 * limit. Enable connects the log to OnLogMessage, and Setup must run before the canvas is shown or
 * hidden.
 */
#include "core/helpers/LogDebugger.h"

#include "engine/base/Utf.h"

namespace TobrenUtils {
namespace {

// The button names what a press will do, and isMinimum reads the window's state back from that
// label, so a label set elsewhere would change the state.
constexpr std::string_view MaximizeLabel = "最大化", MinimizeLabel = "最小化";

}  // namespace

std::string LogDebugger::CutOldText(std::string_view markup, int units) {
  std::string cut = Utf::TruncateUtf16(markup, units);
  // Every bracket in the window opens a tag, since the lines are escaped: one left open was cut in two.
  if (const auto open = cut.rfind('<');
      open != std::string::npos && cut.find('>', open) == std::string::npos) {
    // A window that ends as ab<col is cut back to ab, so that no half tag is shown as text.
    cut.resize(open);
  }
  return cut;
}

void LogDebugger::Setup() {
  Clear();
  _canvas = node().Get<Canvas>();
}

void LogDebugger::Enable() {
  // The listener holds a bare this, so the connection must end before the component does;
  // OnDestroyed sees to that.
  _subscription = ::Log::onLine().Connect(
      [this](LogLevel level, std::string_view line) { OnLogMessage(line, "", level); });
}

void LogDebugger::OnLogMessage(std::string_view text, std::string_view stackTrace, LogLevel type) {
  if (text.empty()) return;
  // Escaped before the colour tag is added, or the tag would be escaped too.
  std::string entry =
      RichText::Escape(fmt::format("{}{}{}", text, stackTrace.empty() ? "" : "\n", stackTrace));
  if (type != LogLevel::Info) {
    entry = fmt::format("<color={}>{}</color>", type == LogLevel::Warning ? "yellow" : "red", entry);
  }
  // The limit applies to the old text alone, so the whole can be longer by the new entry.
  textUI->SetText(entry + "\n" + CutOldText(textUI->text(), maxLength));
}

void LogDebugger::Minimize() {
  minButtonText->SetText(MaximizeLabel);
  rect->SetAnchors(Vec2(1), Vec2(1));
  rect->SetPivot(Vec2(1));
  rect->SetSize({500, 500});
}

void LogDebugger::Maximize() {
  minButtonText->SetText(MinimizeLabel);
  rect->SetPivot(Vec2(0.5f));
  rect->Stretch();
}

bool LogDebugger::isMinimum() const {
  return minButtonText->text() == MaximizeLabel;
}

}  // namespace TobrenUtils
