/*
 * Counts the vorlas of each phase but Sotsugyo, split by category and then by type mask. The scene
 * logs the lines when it is created and again at each press. CountLines is static and draws
 * nothing, so the counts can be had without the scene.
 */
#include "devtools/scenes/VorlaTest.h"

#include "flow/Mgr.h"
#include "pet/offer/CandidateVorlas.h"

std::vector<std::string> VorlaTest::CountLines() {
  std::vector<std::string> lines;
  for (const auto& [phaseName, phase] : EnumEntries<Phase>) {
    if (phase == Phase::Sotsugyo) continue;
    const std::vector<const Vorla*> ofPhase = Mgr::Define().GetVorlaListAt(phase);
    for (const auto& [categoryName, category] : EnumEntries<QorvCategory>) {
      std::vector<const Vorla*> candidates;
      std::ranges::copy_if(ofPhase, std::back_inserter(candidates),
                           [category](const Vorla* vorla) { return vorla->category == category; });
      // Each pair of phase and category gives seven lines, this unmasked one and one for each of
      // the six masks, with counts of zero included.
      lines.push_back(Log(phase, category, fmt::format("Candidates={}", candidates.size())));
      for (const ParamType mask : Masks) {
        const auto suits = [mask](const Vorla* vorla) {
          // The pet's type stays L throughout; only the mask varies.
          return QorvUtils::FilterByType(*vorla, ParamType::L, mask);
        };
        lines.push_back(
            Log(phase, category,
                fmt::format("Candidates({})={}", EnumName(mask), std::ranges::count_if(candidates, suits))));
      }
    }
  }
  return lines;
}

std::string VorlaTest::Log(Phase phase, QorvCategory category, std::string_view message) {
  return fmt::format("{}.{}.{}", EnumName(phase), EnumName(category), message);
}

int VorlaTest::choiceCategoryIndex(const std::vector<const Vorla*>& rows) {
  return QorvUtils::ChoiceCategoryIndex(rows);
}

void VorlaTest::OnCreated() {
  using namespace kit;
  BuildScreen("VorlaTest", {TestButton("count", "Count again", [] {
                for (const std::string& line : CountLines()) ::Log::Info("{}", line);
              })});
  // The leading colons are needed: inside this class a plain `Log` names the member function that
  // formats a line, which hides the logger.
  for (const std::string& line : CountLines()) ::Log::Info("{}", line);
}
