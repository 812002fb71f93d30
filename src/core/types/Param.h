#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/types/ParamType.h"
#include "engine/base/Fields.h"

/// A personality: one value for each of the five axes.
struct Param {
  using Values = std::array<int, AxisCount>;

  Values v{};
  VORLAPET_FIELDS(v)

  Param() = default;
  explicit Param(const Values& values) : v(values) {}
  Param(int love, int dark, int majime, int yoki, int cool) : v{love, dark, majime, yoki, cool} {}
  /// Each axis gets 1, 2 or 3 by its highest mark.
  explicit Param(ParamType type);

  int sizeOfParam() const { return AxisCount; }
  int love() const { return v[0]; }
  int dark() const { return v[1]; }
  int majime() const { return v[2]; }
  int yoki() const { return v[3]; }
  int cool() const { return v[4]; }
  int lovePlusYami() const { return love() + dark(); }
  int yokiPlusMajime() const { return yoki() + majime(); }

  int Get(int axis) const { return v.at(axis); }
  /// `Set`, `Add` of a vector and `Mult` stop at 0.
  void Set(int axis, int value);
  void Add(const Param& other);
  void Mult(float factor);
  /// Adds to every axis of the type, with no lower bound.
  void Add(ParamType type, int amount);

  /// Scaled so that the largest value is 10.
  Param Normalized() const;
  /// The mean over the type's axes.
  float GetValue(ParamType type) const;
  /// The axes from strongest to weakest; equals keep their order.
  Values SortIndex() const;

  /// The personality type: many letters for a flat vector, one repeated letter for a sharp one.
  ParamType GetParamType() const;
  /// Every axis above 0.
  ParamType GetSimpleParamType() const;
  /// Every axis that holds the largest value, as one set or one by one.
  ParamType GetMaxParamType() const;
  std::vector<ParamType> GetMaxParamTypes() const;
  /// The one axis with the largest weighted value; the lower axis wins a tie.
  ParamType GetMaxParamType(const std::array<float, AxisCount>& factors) const;

  std::string ToString() const;
  bool operator==(const Param&) const = default;
};
