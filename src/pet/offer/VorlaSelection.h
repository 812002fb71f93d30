#pragma once

#include "pet/stage/PetEvent.h"

class FadeGroup;
class OfferItems;
class ParticleSystem;
class QorvSelectHeader;
class SpriteRenderer;
class VorlaButton;
class VorlaUI;

/// A meal: a dish comes down, words rise from it, and the pet eats the one that the player picks. The cards
/// are saved as soon as they are drawn, so a restart offers the same ones.
class VorlaSelection : public PetEvent {
public:
  VorlaSelection() : PetEvent(StateType::QorvSelect) {}

  void OnUpdate() override;

private:
  enum class Step { Start, WaitForTap, SelectQorv, Eating };

  Routine<> OnEventStart() override;
  Routine<> OnEventExit(StateType next) override;

  void AimCamera(float offset, float distance);
  void BuildScreen();
  void BuildCards();
  /// False when there is nothing that the pet could eat.
  bool PrepareOffer();
  bool Draw(ItemType ticket);
  void ReturnStock();

  Routine<> StartSelection(Vec2 origin);
  void LayOutCards(Vec2 origin);
  void ShowParamType();

  void OnSelect(VorlaUI& card);
  Routine<> Eat(Handle<VorlaUI> card);
  void RecordMeal(const Vorla& vorla, StateType next);
  void ReportMeal();
  void ReserveBreak();

  Step _step = Step::Start;
  double _startTime = 0;
  float _usualOffset = 0;
  bool _canSelect = false;
  const Vorla* _eaten = nullptr;
  /// Held while the player is choosing.
  std::optional<UIManager::Scope> _choosing;

  Handle<SpriteRenderer> _gloom;
  Handle<Node> _table;
  Handle<QorvSelectHeader> _header;
  Handle<VorlaButton> _button;
  Handle<FadeGroup> _tapArrow;
  Handle<ParticleSystem> _burst;
  Handle<OfferItems> _items;
  std::vector<Handle<VorlaUI>> _cards;
};
