/*
 * Builds one icon and number row for each personality axis, then rewrites the numbers from the
 * main pet on every tenth frame once the room is found.
 */
#include "devtools/widgets/DebugParamDisp.h"

#include "engine/kit/Kit.h"
#include "engine/scene/Time.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"

namespace devtools {

namespace {

// The order matters: a name's place here is also the index that OnFrame passes to param.Get for
// that row.
constexpr const char* Axes[] = {"love", "dark", "majime", "yoki", "cool"};

}  // namespace

void DebugParamDisp::OnCreated() {
  using namespace kit;
  Widgets rows;
  for (size_t axis = 0; axis < paramTexts.size(); ++axis) {
    rows.push_back(Row({Icon(Sprite(fmt::format("icon/axis_{}", Axes[axis])), 48),
                        Label("0", Theme::SmallText).Left().Literal().Bind(paramTexts[axis])})
                       .Spacing(8)
                       .Height(52));
  }
  Box({Column(std::move(rows)).Padding(16).Spacing(4).Width(220).Plated().At(Anchor::Left, 16, -120)})
      .Fill()
      .Become(node());
}

void DebugParamDisp::OnFrame() {
  if (Time::frame() % 10 != 0) return;
  // Looked up again at each refresh until it succeeds, so this may be created before the room.
  if (!_main) _main = Scenes::Find<Main>();
  if (!_main) return;
  const std::shared_ptr<OneCharaData> pet = Mgr::Save().chara().mainCharaData();
  if (!pet) return;
  for (size_t axis = 0; axis < paramTexts.size(); ++axis)
    paramTexts[axis]->SetText(std::to_string(pet->param.Get(static_cast<int>(axis))));
}

}  // namespace devtools
