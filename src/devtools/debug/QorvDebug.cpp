#include "devtools/debug/QorvDebug.h"

#include "devtools/debug/DebugScene.h"
#include "engine/kit/Kit.h"

namespace devtools {

void QorvDebug::OnCreated() {
  using namespace kit;
  Panel({Title("Debug"), Button("debugClose", "Close", Style::Quiet).OnClick([this] { debug->Close(); })})
      .Fill(Insets::All(40))
      .Become(node());
}

void QorvDebug::Setup() {
  if (std::exchange(_isSetup, true)) return;
}

}  // namespace devtools
