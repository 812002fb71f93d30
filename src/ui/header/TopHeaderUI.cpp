/*
 * Places the counters, the gauges and the button column in one node and binds a handle to each.
 * SetShown acts on them together through one fade group, while LiftCurrency moves the counters
 * alone to another draw order. The plus buttons start hidden and wait for ShowPlusButtons.
 */
#include "ui/header/TopHeaderUI.h"

#include "engine/draw/Canvas.h"
#include "ui/CanvasOrder.h"
#include "ui/widget/NumberUpPool.h"

using namespace kit;

void TopHeaderUI::OnCreated() {
  Box({Box().Add<HeaderCurrencyGroup>().Bind(currency).AlongTop(38, 24),
       Widget("feverGauge").Add<FeverHeartGuage>().Bind(feverGuage).At(Anchor::TopLeft, 88, -252),
       Widget("feedingGauge").Add<QorvGuage>().Bind(guage).AlongTop(164, 124).With([](Node& node) {
         node.SetAnchoredPosition({-36, -164});
       }),
       Box().Add<TopButtonGroup>().Bind(buttons).At(Anchor::TopRight, -24, -146),
       Box().Add<BufDisplayList>().Bind(bufModeDisplayList).At(Anchor::TopLeft, 24, -Height - 14),
       Box().Add<NumberUpPool>().Bind(numberUp)})
      .Named("header")
      .Height(Height)
      .AlongTop()
      .Fading()
      .Bind(_cg)
      .Become(node());
  // The plus buttons are children of the counters, whose handles are bound only once the header
  // above has been built.
  Widget("coinPlus").Add<PlusButton>().Bind(coinPlusButton).Hidden().Build(currency->coinUI->node());
  Widget("gemPlus").Add<PlusButton>().Bind(gemPlusButton).Hidden().Build(currency->gemUI->node());
}

void TopHeaderUI::ShowPlusButtons(bool isShown) {
  coinPlusButton->node().SetActive(isShown);
  gemPlusButton->node().SetActive(isShown);
}

void TopHeaderUI::SetShown(bool isShown) {
  _cg->SetAlpha(isShown ? 1 : 0);
  // Alpha 0 alone would hide the header but still let it catch touches meant for what lies below.
  _cg->blocksRaycasts = _cg->interactable = isShown;
}

void TopHeaderUI::LiftCurrency(bool isOverState) {
  currency->node().GetOrAdd<Canvas>().sortingOrder =
      isOverState ? CanvasOrder::State + 51 : CanvasOrder::Room + 5;
}
