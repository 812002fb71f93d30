/*
 * Lays out a command picker, an argument field and a run button above the three widgets for frame
 * rate, resolution and restoring. A press hands the picked name and the typed text to the menu's
 * Call, and the text that comes back replaces the last result.
 */
#include "devtools/widgets/DebugWithParamPopup.h"

#include "devtools/debug/DebugCommands.h"
#include "devtools/debug/Picker.h"
#include "devtools/debug/QorvDebug.h"
#include "devtools/widgets/DebugFields.h"
#include "engine/kit/Kit.h"
#include "flow/Mgr.h"

namespace devtools {

void DebugWithParamPopup::OnCreated() {
  using namespace kit;
  Column({Label(Localize("debug_command_name")).Left().Height(56),
          Picker::Make("commandPicker").Bind(methodDropdown),
          Label(Localize("debug_command_argument")).Left().Height(56),
          Row({Field("dbgArgument", "", 64).Grow().Bind(inputField),
               Button("dbgRun", Localize("debug_run"), Style::Primary).Width(200).OnClick([this] {
                 OnOkPressed();
               })})
              .Spacing(12)
              .Height(100),
          Note("").Literal().Left().Bind(_result), Divider(), Box().Add<DebugSetFps>(),
          Box().Add<DebugSetResolution>(), Box().Add<DebugLoginUser>()})
      .Spacing(12)
      .Become(node());
  // Must follow the building of the column, which binds methodDropdown.
  SetupDropdown();
}

void DebugWithParamPopup::SetupDropdown() {
  std::vector<std::string> names;
  for (const DebugCommand& command : DebugCommands()) names.emplace_back(command.name);
  methodDropdown->SetOptions(std::move(names));
}

void DebugWithParamPopup::OnOkPressed() {
  const std::string name = methodDropdown->selected();
  const std::string argument = inputField->text();
  // Without a menu the command is only logged, and the result line keeps its previous text.
  if (!menu) return Log::Info("{}: {}", name, argument);
  _result->SetText(menu->Call(name, argument));
}

}  // namespace devtools
