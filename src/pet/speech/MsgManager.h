#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "pet/speech/MsgContext.h"

/// Chooses what a character says in a situation, and fills the line in. Reached as `Mgr::Msg()`.
class MsgManager : public Component {
public:
  static constexpr int maxContextTypeIndex = 29;

  std::map<int, const SerifBase*> serifId2Serif;
  std::vector<const SerifBase*> allSerifs;
  // The narrations that follow no line of their own.
  const Narration* affectionNarration = nullptr;
  /// Kept with the others; an accepted gift is told by its line's own narration instead.
  const Narration* giftReceiveNarration = nullptr;
  const Narration* refuseNarration = nullptr;
  const Narration* tryAccessoryNarration = nullptr;
  const Narration* endChangeAccNarration = nullptr;

  /// Indexes the line tables, once.
  void Setup();

  /// Of the lines that fit, those most particular to the speaker, in table order.
  std::vector<const SerifBase*> ChooseSerifCandidates(const MsgContext& context) const;
  /// One of those at random, or null.
  const SerifBase* ChooseSerif(MsgContext& context) const;
  /// For a caller that picks among the candidates itself: gives the context the word that the line is about.
  static void ChooseVorla(const SerifBase& line, MsgContext& context);

  std::string Format(const SerifBase& line, const MsgContext& context) const;
  std::string Format(const Narration& narration, const MsgContext& context) const;

private:
  std::array<std::vector<const SerifBase*>, maxContextTypeIndex> _contextType2serifs;
};
