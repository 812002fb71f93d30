#pragma once

#include "engine/kit/Kit.h"

class Main;

/// A panel that slides up from behind the bottom bar. `MenuPanelUI` places it; it builds its look in
/// OnCreated with `Frame({...}).Become(node())`.
class EachMenuPanelUI : public Component {
public:
  float menuHeight = 920;
  float showSecs = 0.3f;
  Ease showEase = Ease::OutCubic;
  float hideSecs = 0.3f;
  Ease hideEase = Ease::OutCubic;

  /// True on the call that did the work.
  virtual bool Setup() { return true; }
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}

  void Show();
  void Hide();
  void HideInstantly();

  Main& main() const;

protected:
  /// A column on paper that fills the panel.
  static kit::Widget Frame(kit::Widgets content);

private:
  void OnHide() { node().SetActive(false); }

  mutable Handle<Main> _main;
};
