#pragma once

#include "engine/kit/Kit.h"

/// One running boost: what it does, and for how much longer.
class BufDisplayRow : public Component {
public:
  float fadeSecs = 0.7f;

  void Init() { _canvasGroup->SetAlpha(0); }
  void Show();
  void SetIconImage(Sprite icon) { _iconImage->sprite = std::move(icon); }
  void SetContentText(std::string_view text) { _contentTextUI->SetText(text); }
  void UpdateTimeText(std::string_view text) { _timeTextUI->SetText(text); }
  void HideAndDestory();

  void OnCreated() override;

private:
  Handle<UIImage> _iconImage;
  Handle<UIText> _contentTextUI, _timeTextUI;
  Handle<FadeGroup> _canvasGroup;
};

/// The running boosts, in the order they were registered.
class BufDisplayList : public Component {
public:
  Handle<BufDisplayRow> RegisterRow();
  /// It leaves the list at once and the screen by fading.
  void RemoveRow(Handle<BufDisplayRow> row);
  void RemoveRowInstantly(Handle<BufDisplayRow> row);
  void Clear();
  void HideAndDestroy();

  const std::vector<Handle<BufDisplayRow>>& rows() const { return _rows; }

  void OnCreated() override;

private:
  std::vector<Handle<BufDisplayRow>> _rows;
};
