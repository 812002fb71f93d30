/*
 * Writes numbered screenshots in two ways: OnFrame on a key press, with a number kept in the
 * preferences, and ScreenshotEncode as a routine, with a number that starts at 0 in each new
 * component.
 */
#include "core/helpers/Debugger.h"

#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/files/Paths.h"
#include "engine/files/Preferences.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/InputField.h"

namespace Generic {

void Debugger::OnFrame() {
  if (!Input::WasPressed(Key::Screenshot)) return;
  // Space and T typed into a field are letters, not the shortcut.
  if (EventSystem::selected() && EventSystem::selected()->Get<InputField>()) return;
  const int number = Preferences::GetInt(savedKey);
  const Path file = Paths::data() / "temp" / fmt::format("screenshot{}.png", number);
  FileSystem::Current().CreateFolder(file.parent_path());
  // The number moves on only after a successful save: with 4 stored, a failed screenshot4.png
  // leaves 4 for the next press.
  if (!Renderer::Capture().SavePng(file)) return;
  Preferences::SetInt(savedKey, number + 1);
  Log::Info("CaptureScreenshot: {}", file.string());
}

Routine<> Debugger::ScreenshotEncode() {
  co_await EndOfFrame();
  const Bitmap screen = Renderer::Capture();
  co_await NextFrame();
  screen.SavePng(Paths::data() / ".." / fmt::format("testscreen-{}.png", _count++));
}

}  // namespace Generic
