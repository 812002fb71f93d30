#include "ui/popup/general/ApprovalPopup.h"

void ApprovalPopup::OnCreated() {
  using namespace kit;
  // Whoever tapped through the greeting must not refuse by one tap too many.
  allowBackgroundClose = false;
  const Widget terms = Column({Label("", Theme::SmallText).Left().Bind(_content2Text)}).Padding(32, 8);
  const Widget page = Column({Scroll("terms", terms).Height(960)}).Padding(4, 24).Backed();
  Window("approval", {Icon().Bind(contentImage).Hidden(), Body().Bind(contentText), page,
                      Answers(Localize("policy_refuse"), Localize("policy_agree"))})
      .Become(node());
}
