/*
 * Drives a heart mark through an animator and plays the stamp's sound on the animation's events,
 * whatever their name, rather than on the call to Play.
 */
#include "ui/widget/StampUI.h"

#include "engine/kit/Kit.h"
#include "flow/Mgr.h"

void StampUI::OnCreated() {
  kit::Icon("icon/heart", 120).Named("mark").Turned(-10).Build(node());
  _animator = node().Add<Animator>("stamp");
  Listen(_animator->onEvent, [this](const std::string&) { OnStampAnim(); });
}

void StampUI::Play() {
  _animator->SetTrigger("press");
  Show();
}

void StampUI::OnStampAnim() {
  Mgr::Audio().PlaySound("effect/stamp");
}
