#include "flow/boot/SaveWarning.h"

#include "flow/Mgr.h"
#include "flow/boot/BootPopups.h"

void SaveWarning::OnCreated() {
  Listen(Mgr::Save().onWriteFailed, [this](SaveFile, const std::string&) {
    if (!std::exchange(_hasTold, true)) StartRoutine(Tell());
  });
}

Routine<> SaveWarning::Tell() {
  // Not in the middle of the flow that saved, nor while the popup could not be closed.
  co_await NextFrame();
  co_await WaitWhile([] { return Mgr::UI().isEventSystemLocked() || Mgr::UI().isEvent; });
  co_await Boot::Notify("save_failed_header", "save_failed_content");
}
