#pragma once

#include "core/tables/Vorla.h"
#include "devtools/scenes/TestScene.h"

/// How many vorlas each phase can offer, by category and by type mask for a pet of type L.
class VorlaTest : public TestScene {
public:
  /// The masks counted, in order.
  static constexpr std::array Masks = {ParamType::LDMYC, ParamType::L, ParamType::D,
                                       ParamType::M,     ParamType::Y, ParamType::C};

  /// Every count line, as it is logged.
  static std::vector<std::string> CountLines();
  /// "{phase}.{category}.{message}".
  static std::string Log(Phase phase, QorvCategory category, std::string_view message);
  /// A category index drawn by weight, the weight being its share of the rows.
  static int choiceCategoryIndex(const std::vector<const Vorla*>& rows);

  void OnCreated() override;
};
