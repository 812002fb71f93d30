/*
 * Puts kit widgets on canvases of their own and sends the back key to the modal view opened last.
 * ShowModal stores each canvas with its back action in _modals, which OnFrame goes through every
 * frame. ShowDialog builds on it and waits for a shared flag that the close button and the back
 * key both set.
 */
#include "platform/desktop/Overlay.h"

#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweener.h"

namespace platform {

Node& Overlay::Show(Node& owner, int order, const kit::Widget& widget) {
  Node& canvas = owner.AddChild("overlay");
  canvas.SetLayer(Layer::UI);
  canvas.Add<Canvas>(order);
  widget.Build(canvas);
  return canvas;
}

Node& Overlay::ShowModal(Node& owner, const kit::Widget& widget, Action onBack) {
  Node& canvas = Show(owner, ModalOrder, kit::Box({widget}).Fill().Blocking());
  _modals.push_back({canvas, std::move(onBack)});
  return canvas;
}

Routine<> Overlay::ShowDialog(std::string name, std::string titleKey, kit::Widget content) {
  using namespace kit;
  const auto isClosed = std::make_shared<bool>(false);
  const Action close = [isClosed] { *isClosed = true; };
  Handle<Node> window;
  const Widget dialog = Dialog(
      name, {Title(Text(titleKey)), content, Button(name + "Close", Text("overlay_close")).OnClick(close)});
  const Handle<Node> canvas =
      ShowModal(node(), Box({Veil(Theme::Ink.WithAlpha(0.6f)), dialog.Bind(window)}).Fill(), close);
  const ScopeExit remove([canvas] {
    if (canvas) canvas->Destroy();
  });
  window->SetLocalScale(0.8f);
  tween().Scale(*window, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
  co_await WaitUntil([&] { return *isClosed; });
}

void Overlay::OnFrame() {
  // Views already destroyed are dropped first, so their actions are not called. With none left,
  // the back press is not consumed here.
  std::erase_if(_modals, [](const Modal& modal) { return !modal.canvas; });
  if (!_modals.empty() && Input::ConsumeBack()) _modals.back().onBack();
}

}  // namespace platform
