#pragma once

#include "core/types/ItemType.h"
#include "engine/kit/Kit.h"

class Main;

/// The buttons under an offer, with which the player redraws it, reads its cards through the glasses, or
/// looks at the pet's personality; and the asking and paying for each.
class OfferItems : public Component {
public:
  /// Draws new cards with that ticket into the offer's record, unsaved. False when it has none to draw.
  std::function<bool(ItemType ticket)> draw;
  /// Both come after the change has been paid for and saved.
  Signal<> onRedrawn, onGlassesUsed;

  explicit OfferItems(Handle<Main> main) : _main(main) {}

  /// Shows the pet's card and the buttons that apply, with what the player holds.
  void UpdateItemButton();
  void Hide();

  void OnCreated() override;

private:
  enum class Payment { Declined, Item, Gems };

  kit::Widget TicketPanel();
  kit::Widget ParameterButton();
  void SetRelotteriesOpen(bool isOpen);

  Routine<> RedrawLots(ItemType ticket);
  Routine<> UseGlasses();
  /// Asks to use one that the player holds, or else to buy its effect. Nothing is taken yet.
  Routine<Payment> AskPayment(ItemType item, std::string contentKey);
  Routine<Payment> AskToBuy(ItemType item);
  void Pay(Payment payment, ItemType item);
  void SpendGems(int gems);

  void OnParameterBtnDown();
  void ShowParameter();

  Handle<Main> _main;
  Handle<FadeGroup> _fade;
  Handle<Node> _ticketPanel, _hookTicket, _glassesButton, _parameterButton, _parameterPaidMark;
  Handle<UIText> _glassesCount;
  std::map<ItemType, Handle<UIText>> _ticketCounts;
};
