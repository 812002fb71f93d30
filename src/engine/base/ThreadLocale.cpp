/*
 * Builds one C locale, shared by each thread that calls.
 */
#include "engine/base/ThreadLocale.h"

#include <locale.h>

void UseCLocaleOnThisThread() {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
  uselocale(classic);
}
