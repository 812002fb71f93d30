/*
 * Calls listening components at most once per second of game time. Nothing ticks before Setup,
 * which also drops listeners added earlier.
 */
#include "core/util/SecsTimer.h"

#include "engine/scene/Time.h"

void SecsTimer::Setup() {
  _previousTime = Time::now();
  _receivers.clear();
}

void SecsTimer::AddListener(Component& receiver) {
  if (!dynamic_cast<SecsTimeReceiver*>(&receiver)) throw std::logic_error("not a SecsTimeReceiver");
  _receivers.emplace_back(receiver);
}

void SecsTimer::RemoveListener(Component& receiver) {
  const auto found = std::ranges::find(_receivers, Handle(receiver));
  if (found != _receivers.end()) _receivers.erase(found);
}

void SecsTimer::OnUpdate() {
  if (!_previousTime || Time::now() - *_previousTime < 1) return;
  // Counts from now, not from the due moment: a 3.5 second stall yields one call.
  _previousTime = Time::now();
  std::erase_if(_receivers, [](const auto& receiver) { return !receiver; });
  // An index, unlike an iterator, survives a receiver adding or removing listeners during its
  // call.
  for (size_t i = _receivers.size(); i-- > 0;) {
    // An earlier receiver may have removed or destroyed this one.
    if (i < _receivers.size() && _receivers[i])
      dynamic_cast<SecsTimeReceiver&>(*_receivers[i]).OnSecsUpdate();
  }
}

void SecsTimer::OnFrame() {
  if (isAutoUpdate) OnUpdate();
}
