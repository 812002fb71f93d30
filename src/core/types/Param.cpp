/*
 * Turns the five axis values into sets of marks and back. `Set` keeps the lower bound of 0 for the
 * vector `Add`, `Mult` and `Normalized`; the typed `Add` writes to the array directly, so a value
 * below 0 can occur. `GetParamType` ranks the axes through `SortIndex` and is the one reader here
 * that gives second and third marks.
 */
#include "core/types/Param.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/base/Math.h"

namespace {

template <class Test>
ParamType AxesWhere(const Param& param, Test test) {
  ParamType axes = ParamType::None;
  for (int axis = 0; axis < AxisCount; ++axis) {
    if (test(param.Get(axis))) axes |= ParamTypeFromIndex(axis);
  }
  return axes;
}

}  // namespace

// Bits run upwards, so a later mark overwrites an earlier one: `LLD` (bits 0, 1 and 5) gives 2, 1,
// 0, 0, 0.
Param::Param(ParamType type) {
  for (int bit = 0; bit < 3 * AxisCount; ++bit) {
    if (HasAny(type, ParamTypeFromIndex(bit))) v[bit % AxisCount] = bit / AxisCount + 1;
  }
}

// An axis outside 0 to 4 throws, through `at`.
void Param::Set(int axis, int value) {
  v.at(axis) = std::max(value, 0);
}

void Param::Add(const Param& other) {
  for (int axis = 0; axis < AxisCount; ++axis) Set(axis, v[axis] + other.v[axis]);
}

void Param::Mult(float factor) {
  for (int axis = 0; axis < AxisCount; ++axis) Set(axis, RoundToInt(static_cast<float>(v[axis]) * factor));
}

// Looks at first marks only, so `LLL` adds the amount once, not three times.
void Param::Add(ParamType type, int amount) {
  for (int axis = 0; axis < AxisCount; ++axis) {
    if (HasAxis(type, axis)) v[axis] += amount;
  }
}

Param Param::Normalized() const {
  Param result;
  const auto top = static_cast<float>(std::ranges::max(v));
  // Avoids dividing by zero; a vector with nothing above 0 becomes all zeros.
  if (top <= 0) return result;
  for (int axis = 0; axis < AxisCount; ++axis) {
    result.Set(axis, RoundToInt(static_cast<float>(v[axis]) * 10.f / top));
  }
  return result;
}

float Param::GetValue(ParamType type) const {
  float sum = 0;
  float count = 0;
  for (int axis = 0; axis < AxisCount; ++axis) {
    if (!HasAxis(type, axis)) continue;
    sum += static_cast<float>(v[axis]);
    ++count;
  }
  return count > 0 ? sum / count : 0;
}

Param::Values Param::SortIndex() const {
  Values axes{0, 1, 2, 3, 4};
  // The sort is not stable by itself, so the axis number settles ties.
  std::ranges::sort(axes, [this](int a, int b) { return v[a] != v[b] ? v[a] > v[b] : a < b; });
  return axes;
}

ParamType Param::GetParamType() const {
  const Values order = SortIndex();
  const auto mark = [&](int place) { return ParamTypeFromIndex(order[place]); };
  // Whether the axis at that place has at least so many tenths of the top value. Limits such as
  // 6.999 let an exact 7 of 10 pass despite float rounding.
  const auto reaches = [&](int place, float tenthsOfTop) {
    return static_cast<float>(v[order[0]]) * tenthsOfTop / 10.f <= static_cast<float>(v[order[place]]);
  };

  const ParamType leader = mark(0);
  // The order matters, since the first match wins. With a leading `L` of 10 and all others 0 but
  // the second, `D`: 9 gives `LD`, 7 gives `LLD`, 6 gives `L`, 4 gives `LL` and 2 gives `LLL`. All
  // zeros count as flat and give `LDMYC`.
  if (reaches(4, 6.999f)) return ParamType::LDMYC;
  if (reaches(3, 6.999f)) return leader | mark(1) | mark(2) | mark(3);
  if (reaches(2, 6.999f)) return leader | mark(1) | mark(2);
  if (reaches(1, 8.2999f)) return leader | mark(1);
  if (reaches(1, 6.3999f)) return leader | Next(leader) | mark(1);
  if (reaches(1, 4.999f)) return leader;
  if (reaches(1, 2.499f)) return leader | Next(leader);
  return leader | Next(leader) | Next(Next(leader));
}

ParamType Param::GetSimpleParamType() const {
  return AxesWhere(*this, [](int value) { return value > 0; });
}

ParamType Param::GetMaxParamType() const {
  return AxesWhere(*this, [top = std::ranges::max(v)](int value) { return value == top; });
}

std::vector<ParamType> Param::GetMaxParamTypes() const {
  const ParamType strongest = GetMaxParamType();
  std::vector<ParamType> marks;
  for (int axis = 0; axis < AxisCount; ++axis) {
    if (HasAxis(strongest, axis)) marks.push_back(ParamTypeFromIndex(axis));
  }
  return marks;
}

ParamType Param::GetMaxParamType(const std::array<float, AxisCount>& factors) const {
  const auto weighted = [&](int axis) { return factors[axis] * static_cast<float>(v[axis]); };
  // `max` returns the first of equal elements, hence the lower axis on a tie.
  return ParamTypeFromIndex(std::ranges::max({0, 1, 2, 3, 4}, {}, weighted));
}

std::string Param::ToString() const {
  return fmt::format("[{}]", fmt::join(v, ", "));
}
