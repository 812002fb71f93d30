#pragma once

#include <deque>

#include "engine/kit/Kit.h"
#include "ui/news/TinyNewsManager.h"

/// The ticker: it shows the lines handed to it, one after the other.
class TinyNewsUI : public Component {
public:
  void AddNewsShow(TinyNews news) { _queue.push_back(std::move(news)); }
  Routine<> PlayNewsShow(TinyNews news);
  bool isShowing() const { return _isShowing; }

  void OnCreated() override;
  void OnFrame() override;

private:
  Handle<Node> _strip;
  Handle<UIText> _body;
  Handle<UIImage> _icon;
  std::deque<TinyNews> _queue;
  bool _isShowing = false;
};
