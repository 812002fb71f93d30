#pragma once

#include "core/tables/Vorla.h"
#include "engine/kit/Kit.h"
#include "engine/tween/Tween.h"

class MyVertexColorCycler;
class MyVertexJitter;

/// The covered dish that the words are served in. Once it has come down, a touch anywhere lifts its lid.
class VorlaButton : public Component {
public:
  Signal<> onTap;

  void Show();

  void OnCreated() override;
  void OnFrame() override;

private:
  void OnShowEnd();
  void Open();

  Handle<Node> _dish, _lid;
  Handle<FadeGroup> _fade;
  Tween _moveTween, _rattle;
  bool _canTouch = false;
};

/// One word on offer.
class VorlaUI : public Component {
public:
  using Selected = std::function<void(VorlaUI&)>;

  /// It rests at `origPosition` from its parent's centre, tilted by so many degrees.
  VorlaUI(Vec2 origPosition, float tilt) : _origPosition(origPosition), _tilt(tilt) {}

  const Vorla& vorla() const { return *_vorla; }
  void Setup(const Vorla& vorla, Selected onSelect, bool isHook);
  void SetupParamIcons(bool isActive, ParamType type = ParamType::None);

  /// Fades in and flies from there to its place, in a second.
  void RiseFrom(Vec2 origin);
  /// Dips, as the one chosen, and moves to that point of its parent.
  void Nod(Vec2 place);
  void Fade();
  /// Shrinks into that point of its parent.
  void Eat(Vec2 position);

  void OnCreated() override;
  void OnFrame() override;

private:
  kit::Widget Halo();
  kit::Widget ParamIcons();

  const Vec2 _origPosition;
  const float _tilt;
  const Vorla* _vorla = nullptr;
  Selected _onSelect;
  Handle<Node> _body, _halo, _paramRow;
  Handle<UIImage> _emblem;
  std::array<Handle<UIImage>, AxisCount> _paramIcons;
  Handle<UIText> _text;
  Handle<FadeGroup> _fade;
  float _swayTime = 0;
};

/// The question that the words on offer answer.
class QorvSelectHeader : public Component {
public:
  void UpdateUI(QorvCategory category);
  void FadeOut(float seconds);

  void OnCreated() override;

private:
  Handle<MyVertexColorCycler> _cycler;
  Handle<MyVertexJitter> _jitter;
  Handle<FadeGroup> _fade;
};
