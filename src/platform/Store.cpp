/*
 * Reads an amount of money into whole digits and a count of decimal places, and scales such a pair
 * to hundredths, all without floating point.
 */
#include "platform/Store.h"

#include <charconv>
#include <stdexcept>

namespace platform {

std::int64_t Decimal::Hundredths() const {
  std::int64_t value = digits;
  // One of these two loops runs at most: {55, 1} grows to 550, and {1239, 3} shrinks to 123.
  for (int place = places; place < 2; ++place) value *= 10;
  for (int place = places; place > 2; --place) value /= 10;
  return value;
}

Decimal Decimal::Parse(const std::string& text) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == text.npos ? "" : text.substr(point + 1);
  const std::string digits = whole + fraction;
  Decimal decimal{0, static_cast<int>(fraction.size())};
  const char* end = digits.data() + digits.size();
  // At most 15 digits fit easily into 64 bits, even times 100. std::from_chars accepts a leading
  // minus, so signs are refused separately.
  if (whole.empty() || (point != text.npos && fraction.empty()) || digits.size() > 15 ||
      std::from_chars(digits.data(), end, decimal.digits).ptr != end ||
      digits.find_first_of("+-") != digits.npos) {
    throw std::invalid_argument("not an amount of money: " + text);
  }
  return decimal;
}

}  // namespace platform
