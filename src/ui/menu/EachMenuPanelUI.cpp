/*
 * Slides a panel by tweening its anchored y between 0 and `menuHeight`; Show and Hide call the
 * subclass hooks before the motion starts.
 */
#include "ui/menu/EachMenuPanelUI.h"

#include "engine/scene/Scenes.h"
#include "flow/main/Main.h"

using namespace kit;

Widget EachMenuPanelUI::Frame(Widgets content) {
  // The paper runs on behind the bar, so that only its top corners show.
  return Box({Box().Plated().Fill({12, 0, 12, -120}), Column(std::move(content)).Fill({44, 36, 44, 16})});
}

void EachMenuPanelUI::Show() {
  node().SetActive(true);
  OnActivate();
  // Also drops a Hide in progress, whose end would switch off the panel being shown.
  Tweens::Kill(node());
  tween().SizeDelta(node(), {node().sizeDelta().x, menuHeight}, showSecs).SetEase(showEase);
  tween().AnchorPosY(node(), menuHeight, showSecs).SetEase(showEase);
}

void EachMenuPanelUI::Hide() {
  OnDeactivate();
  Tweens::Kill(node());
  tween().AnchorPosY(node(), 0, hideSecs).SetEase(hideEase).OnComplete([this] { OnHide(); });
}

// Unlike Hide, this does not call OnDeactivate.
void EachMenuPanelUI::HideInstantly() {
  Tweens::Kill(node());
  node().SetAnchoredPosition({0, 0});
  OnHide();
}

Main& EachMenuPanelUI::main() const {
  if (!_main) _main = Scenes::Find<Main>();
  return *_main;
}
