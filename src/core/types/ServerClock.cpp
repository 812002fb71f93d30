/*
 * Remembers the clock constructed last; a dying clock clears the pointer only if it is still the
 * current one.
 */
#include "core/types/ServerClock.h"

namespace {
const ServerClock* current = nullptr;
}

ServerClock::ServerClock() {
  current = this;
}

ServerClock::~ServerClock() {
  if (current == this) current = nullptr;
}

bool ServerClock::hasFetched() {
  return current && current->HasServerTime();
}

DateTime ServerClock::Now() {
  return current ? current->ServerTime() : DateTime{};
}
