#include "devtools/widgets/DebugFields.h"

#include "core/util/StringExtensions.h"
#include "devtools/debug/DebugCommands.h"
#include "devtools/debug/DebugScene.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Screen.h"
#include "flow/Mgr.h"
#include "online/backup/DataRestoreFlow.h"

namespace devtools {

namespace {

constexpr const char* BadInput = "入力が不正です";
constexpr int WidestScreen = 4096;

kit::Widget FieldRow(std::string name, std::string_view label, Handle<InputField>& field, Action set) {
  using namespace kit;
  return Row({Label(Localize(label)).Left().OneLine().Width(300), Field(name, "", 24).Grow().Bind(field),
              Button(name + "Set", Localize("debug_set"), Style::Quiet).Width(200).OnClick(std::move(set))})
      .Spacing(12)
      .Height(100);
}

}  // namespace

void DebugSetFps::OnCreated() {
  kit::Column({FieldRow("dbgFps", "debug_fps", valueText, [this] { SetFps(); }),
               FieldRow("dbgVsync", "debug_vsync", valueTextVsync, [this] { SetVsync(); })})
      .Spacing(12)
      .Become(node());
}

void DebugSetFps::SetFps() {
  const std::optional<int> rate = ParseWholeNumber(valueText->text());
  if (!rate) return Log::Info("{}", BadInput);
  Screen::targetFrameRate = *rate;
  Log::Info("The target frame rate is now {}", *rate);
}

void DebugSetFps::SetVsync() {
  const std::optional<int> count = ParseWholeNumber(valueTextVsync->text());
  if (!count) return Log::Info("{}", BadInput);
  Screen::vSyncCount = *count;
  Log::Info("The vertical sync count is now {}", *count);
}

void DebugSetResolution::OnCreated() {
  FieldRow("dbgWidth", "debug_width", valueText, [this] { SetScreenResolution(); }).Become(node());
}

void DebugSetResolution::SetScreenResolution() {
  const std::optional<int> width = ParseWholeNumber(valueText->text());
  // Far past any display, a screen would need more memory to draw than there is.
  if (!width || *width <= 0 || *width > WidestScreen) return Log::Info("{}", BadInput);
  targetWidth = *width;
  const float scale = static_cast<float>(targetWidth) / Screen::width();
  Screen::RequestSize({std::floor(Screen::width() * scale), std::floor(Screen::height() * scale)});
  Log::Info("解像度変更");
}

void DebugLoginUser::OnCreated() {
  FieldRow("dbgRestoreId", "debug_restore_id", userIdInputField, [this] { Login(); }).Become(node());
}

void DebugLoginUser::Login() {
  // Ids hold no spaces; one pasted with a space or a line break around it is meant without.
  std::string id = RemoveWhitespace(userIdInputField->text());
  if (id.empty()) return Log::Info("{}", BadInput);
  std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The restore's popups come up under the menu, and the restart that follows a success would find it open.
  if (const Handle<DebugScene> debug = Scenes::Find<DebugScene>()) debug->Close();
  // On the managers, so that the restore outlives the debug scene, which the restart ends.
  Mgr::GS().StartRoutine(DataRestoreFlow::StartAsync(std::move(id)));
}

}  // namespace devtools
