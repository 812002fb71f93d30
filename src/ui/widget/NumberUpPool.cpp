/*
 * Pops up "+N" labels from a fixed ring. The pool picks the next label and calls the Show variant
 * it was given, which places the label and restarts its animation; the label then hides itself.
 */
#include "ui/widget/NumberUpPool.h"

#include "engine/kit/Kit.h"
#include "engine/scene/Scenes.h"
#include "ui/header/TopHeaderUI.h"

void NumberUpUI::OnCreated() {
  kit::Label("", 48).Heavy().Outlined().OneLine().Size(360, 80).Bind(text).Build(node());
  node().SetActive(false);
}

void NumberUpUI::Show(int number) {
  Node& label = text->node();
  // A label may be reused in mid-flight, so the old sequence goes and alpha, scale and place are
  // all reset. The new one grows for 0.25 seconds, rises for 0.9 and fades from 0.6 to 0.9.
  _rise.Kill();
  node().SetActive(true);
  text->SetText(fmt::format("+{}", number));
  text->SetAlpha(1);
  label.SetLocalScale(0.4f);
  label.SetAnchoredPosition({0, -30});
  _rise = tween()
              .Sequence()
              .Append(tween().AnchorPosY(label, 30, 0.9f))
              .Join(tween().Scale(label, 1, 0.25f).SetEase(Ease::OutBack))
              .Insert(0.6f, tween().Fade(*text, 0, 0.3f))
              .OnComplete([this] { node().SetActive(false); });
}

void NumberUpUI::Show(Vec3 position, int number) {
  node().SetPosition(position);
  Show(number);
}

void NumberUpUI::ShowAside(Vec3 position, int number, float direction) {
  Show(position, number);
  // Follows Show because the shift depends on the new text's width: 80 wide moves it 20.
  node().SetAnchoredPosition(node().anchoredPosition() + Vec2(direction * text->PreferredSize().x / 4, 0));
}

void NumberUpPool::OnCreated() {
  for (Handle<NumberUpUI>& label : _objects) {
    label = node().AddChild("numberUp").Add<NumberUpUI>();
    label->text->SetColor(_color);
  }
}

void NumberUpPool::ShowTest(int number) {
  Show(Scenes::Find<TopHeaderUI>()->guage->indicator().position(), number);
}

void NumberUpPool::ShowLeftTest(int number) {
  ShowLeftAside(Scenes::Find<TopHeaderUI>()->currency->coinUI->iconTransform().position(), number);
}

NumberUpUI& NumberUpPool::ShowNext(void (NumberUpUI::*show)(Vec3, int), Vec3 position, int number) {
  // The size must be at least 1. With 10 labels, slot 9 leads back to 0, and an eleventh quick
  // call cuts the oldest number short.
  _currentIndex = (_currentIndex + 1) % _objects.size();
  NumberUpUI& label = *_objects[_currentIndex];
  (label.*show)(position, number);
  return label;
}
