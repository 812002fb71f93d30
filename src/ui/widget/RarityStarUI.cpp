/*
 * Shows a rarity as a row of stars and as a coloured name, both drawn from one table of looks. A
 * rarity outside the table has no look, which leaves the row as it was and hides the label. To
 * animate the row, UpdateUI must come first with the stars hidden, since it picks the sprites and
 * activates the nodes, while PlayShowAnimation merely plays them.
 */
#include "ui/widget/RarityStarUI.h"

#include "engine/text/TextMaterial.h"
#include "flow/Mgr.h"

namespace {

struct RarityLook {
  const char* nameKey;
  const char* star;
  Color top, bottom;
};

// The rarity's number is the index, so the rows must stay in the order of the enum.
constexpr RarityLook Looks[] = {
    {"rarity_normal", "ui/star_normal", Theme::Paper, Theme::Peach},
    {"rarity_rare", "ui/star_rare", Theme::White, Theme::Sky},
    {"rarity_super_rare", "ui/star_super_rare", Theme::Paper, Theme::Sun},
    {"rarity_ultra_rare", "ui/star_ultra_rare", Theme::Pink, Theme::Violet},
};

const RarityLook* LookOf(Rarity rarity) {
  return ToInt(rarity) >= 0 && ToInt(rarity) < std::ssize(Looks) ? &Looks[ToInt(rarity)] : nullptr;
}

// Row 0 gives 3 stars and row 3 gives 6, as many as RarityStarUI holds; a fifth row would need a
// longer array there.
int StarCount(Rarity rarity) {
  return LookOf(rarity) ? ToInt(rarity) + 3 : 0;
}

}  // namespace

void StarAnim::UpdateUI(Sprite sprite) {
  node().Get<UIImage>()->sprite = std::move(sprite);
  // Undoes an earlier Hide.
  node().Get<UIImage>()->SetAlpha(1);
}

void StarAnim::Hide() {
  node().Get<UIImage>()->SetAlpha(0);
}

void StarAnim::Play() {
  Hide();
  node().SetLocalScale(5);
  tween().Scale(node(), 1, 0.8f);
  tween().Fade(*node().Get<UIImage>(), 1, 0.8f);
  Mgr::Audio().PlaySound("effect/star");
}

void RarityStarUI::OnCreated() {
  kit::Widgets stars;
  for (auto& star : _stars) stars.push_back(kit::Icon({}, _starSize).Add<StarAnim>().Bind(star).Hidden());
  kit::Row(stars).Spacing(0).Become(node());
}

void RarityStarUI::UpdateUI(Rarity rarity, bool isHide) {
  if (!LookOf(rarity)) return;
  for (int i = 0; i < std::ssize(_stars); ++i) {
    _stars[i]->node().SetActive(i < StarCount(rarity));
    _stars[i]->UpdateUI(LookOf(rarity)->star);
    // Must follow UpdateUI, which makes the star opaque again.
    if (isHide) _stars[i]->Hide();
  }
}

Routine<> RarityStarUI::PlayShowAnimation(Rarity rarity) {
  for (int i = 0; i < StarCount(rarity); ++i) {
    _stars[i]->Play();
    // The starts are spread over 1.5 seconds: 3 stars come 0.5 apart, 6 stars 0.25. A star takes
    // 0.8 to land, so they overlap and the last is still moving when the routine ends.
    co_await WaitSeconds(1.5f / static_cast<float>(StarCount(rarity)));
  }
}

void RarityLabel::OnCreated() {
  kit::Label().Outlined().Become(node());
}

void RarityLabel::UpdateUI(Rarity rarity) {
  const RarityLook* look = LookOf(rarity);
  node().SetActive(look && HasText(look->nameKey));
  if (!node().isActive()) return;
  TextMaterial::Define(look->nameKey, {.fill = look->top, .bottomFill = look->bottom});
  node().Get<UIText>()->material = look->nameKey;
  node().Get<UIText>()->SetText(Localize(look->nameKey));
}
