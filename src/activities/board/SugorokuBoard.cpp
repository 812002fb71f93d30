/*
 * Draws the board game's squares, die and piece and animates them, without deciding turns or
 * rewards. SugorokuBoard creates empty containers first and Setup fills one with squares, so Setup
 * has to succeed before the squares are handed to Pawnlet. Squares and piece both take their
 * positions from SquarePlace, which keeps them aligned. Rolls and hops are routines, so a caller
 * can await the motion before acting on the result.
 */
#include "activities/board/SugorokuBoard.h"

#include "activities/board/SugorokuRules.h"
#include "core/tables/BoardAssets.h"
#include "core/text/Localize.h"
#include "core/util/NodeExtensions.h"
#include "engine/base/Random.h"
#include "engine/routine/Waits.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

namespace {

/// Each kind of square has its colour.
Color ColorOf(const SugorokuBoardInfo& row) {
  switch (row.squareType) {
    case SquareType::Start:
      return Theme::Sun;
    case SquareType::GetRandom:
      return Theme::Violet;
    case SquareType::Lost:
      return Theme::Muted;
    case SquareType::Get:
      return row.isGemUp ? Theme::Pink : row.canThroughGet ? Theme::Mint : Theme::Sky;
  }
  return Theme::Paper;
}

}  // namespace

void SugorokuSquare::OnCreated() {
  Column({Image({}).Size(104, 104).Bind(_icon), Label("", Theme::SmallText).Heavy().OneLine().Bind(_amount)})
      .Spacing(0)
      .Padding(8)
      .Size(SugorokuBoard::SquareSize - 12, SugorokuBoard::SquareSize - 12)
      .Plated(Theme::Paper, 36, Theme::Lip)
      .With([this](Node& node) { _plate = node.Get<Plate>(); })
      .Become(node());
}

// Writes into widgets bound by OnCreated, so it has to run after that. The row is kept by pointer
// and must outlive the square.
void SugorokuSquare::SetupSquare(const SugorokuBoardInfo& row) {
  _row = &row;
  _icon->sprite = row.squareMainImage;
  _plate->SetColor(ColorOf(row));
  std::string amount;
  if (row.squareType == SquareType::Start) {
    amount = Localize("sugoroku_start");
  } else if (row.squareType == SquareType::GetRandom) {
    amount = "?";
  } else if (row.rewardMinValue > 0 && (row.rewardMaxValue == row.rewardMinValue || row.rewardMaxValue < 0)) {
    // One number is enough when both bounds agree or the maximum is negative: 5 and -1 give "x5",
    // or "-5" on a Lost square. Bounds of 3 and 8 go on to the next branch and give "3~8".
    amount = fmt::format("{}{}", row.squareType == SquareType::Lost ? "-" : "x", row.rewardMinValue);
  } else if (row.rewardMinValue > 0 && row.rewardMaxValue > 0) {
    amount = fmt::format("{}~{}", row.rewardMinValue, row.rewardMaxValue);
  }
  if (row.isGemUp) amount += " ↑";
  _amount->SetText(amount);
}

Sprite Dice::FaceSprite(int value) {
  return BoardAssets::DieFace(std::clamp(value, 1, BoardAssets::DieFaces));
}

void Dice::OnCreated() {
  Image(FaceSprite(1)).Size(230, 230).Bind(_image).Become(node());
}

void Dice::ShowFace(int value) {
  currentDiceValue = std::clamp(value, 1, 6);
  _image->sprite = FaceSprite(currentDiceValue);
}

Routine<> Dice::RollDiceDecideFace(int value) {
  co_await RollingDice(value - 1);
}

// The result is fixed from the start and the faces before it are for show. The clock ends the
// tumble, not the tweens: by default after 0.35 + 0.6 + 0.55 = 1.5 seconds, with the punch still
// to come.
Routine<> Dice::RollingDice(int faceIndex) {
  Node& die = _image->node();
  const float total = accelerationTime + constantSpeedTime + decelerationTime;
  const double end = Time::now() + total;
  // It jumps up, tumbles, and bounces twice as it comes down.
  tween().Rotate(die, {0, 0, 720}, total).SetEase(Ease::OutCubic);
  // From where its column put it, and back there.
  const float rest = die.anchoredPosition().y;
  // By default the four moves take 0.65, 0.3, 0.22 and 0.22 seconds, 1.39 together, so the die is
  // back at rest before the tumble ends.
  tween()
      .Sequence()
      .Append(tween()
                  .AnchorPosY(die, rest + 140, accelerationTime + constantSpeedTime * 0.5f)
                  .SetEase(Ease::OutQuad))
      .Append(tween().AnchorPosY(die, rest, constantSpeedTime * 0.5f).SetEase(Ease::InQuad))
      .Append(tween().AnchorPosY(die, rest + 40, decelerationTime * 0.4f).SetEase(Ease::OutQuad))
      .Append(tween().AnchorPosY(die, rest, decelerationTime * 0.4f).SetEase(Ease::InQuad));
  int lastFrame = -1;
  while (Time::now() < end) {
    // Faces change quickly at first and slow down toward the end.
    const float left = static_cast<float>(end - Time::now());
    // Counted in frames: with 0.28 seconds left of a 0.55 second slowdown, 0.27 * 20 truncates to
    // 5, so a face stays for 8 frames instead of 3.
    const int every = left > decelerationTime ? 3 : 3 + static_cast<int>((decelerationTime - left) * 20);
    if (Time::frame() - lastFrame >= every) {
      lastFrame = static_cast<int>(Time::frame());
      _image->sprite = FaceSprite(Random::Range(1, 7));
    }
    co_await NextFrame();
  }
  currentDiceValue = faceIndex + 1;
  _image->sprite = FaceSprite(currentDiceValue);
  die.SetAngle(0);
  co_await tween().Punch(die, 0.2f, 0.3f);
}

void Pawnlet::OnCreated() {
  const Widget bubble =
      Row({Icon({}, 64).Bind(_bubbleIcon), Label("", Theme::SmallText).Heavy().Bind(_bubbleText)})
          .Spacing(6)
          .Padding(16, 8)
          .Plated(Theme::Paper, Theme::Round, Theme::Lip)
          .Hug()
          .At(Anchor::Center, 0, 150)
          .Add<FadeGroup>()
          .Bind(_bubbleFade);
  Box({Image("board/pawn").Size(130, 152), bubble.With([this](Node& node) { _bubble = node; })})
      .Size(130, 152)
      .Become(node());
  // Transparent and inactive is the state from which ShowItemGetDisplay fades the bubble in, and
  // to which it returns it.
  _bubbleFade->SetAlpha(0);
  _bubble->SetActive(false);
}

Vec2 Pawnlet::PlaceOf(int square) const {
  return SugorokuBoard::SquarePlace(square, static_cast<int>(_squares.size())) + Vec2(0, 46);
}

void Pawnlet::Setup(std::vector<Handle<SugorokuSquare>> squares, int square, int laps) {
  _squares = std::move(squares);
  // An empty list is handled apart, because std::clamp is undefined when its upper bound, here -1,
  // is below its lower one. Index 20 of 16 squares becomes 15.
  indexOfCurrentSquare = _squares.empty() ? 0 : std::clamp(square, 0, static_cast<int>(_squares.size()) - 1);
  CurrentLapValue = laps;
  node().SetAnchoredPosition(PlaceOf(indexOfCurrentSquare));
}

// Needs a list that is not empty, since the index wraps by its size: after 15 of 16 comes 0.
// CurrentLapValue is not touched on the way past the start, so laps are the caller's to count.
Routine<int> Pawnlet::HopToNext() {
  const int next = (indexOfCurrentSquare + 1) % static_cast<int>(_squares.size());
  const Vec2 to = PlaceOf(next);
  const Vec2 from = node().anchoredPosition();
  co_await tween().Value(0.0f, 1.0f, moveDuration, [this, from, to](float t) {
    // A parabola: 0 at both ends, so the hop starts and lands on the line, and 70 at its top,
    // where t is 0.5.
    const float hop = 4 * t * (1 - t) * 70;
    node().SetAnchoredPosition(Lerp(from, to, t) + Vec2(0, hop));
  });
  indexOfCurrentSquare = next;
  tween().Punch(node(), 0.12f, 0.2f);
  co_return next;
}

Routine<> Pawnlet::ShowItemGetDisplay(Sprite icon, int amount) {
  _bubbleIcon->sprite = std::move(icon);
  _bubbleText->SetText(fmt::format("x{}\nGet!", amount));
  _bubble->SetActive(true);
  co_await tween().Fade(*_bubbleFade, 1, 0.2f).SetEase(Ease::InOutQuad);
  // The default of 1 second leaves 0.7 in full view; with both fades and the closing pause the
  // call takes 1.3. Keep itemGetDisplayDuration above 0.3.
  co_await WaitSeconds(itemGetDisplayDuration - 0.3f);
  co_await tween().Fade(*_bubbleFade, 0, 0.2f).SetEase(Ease::InOutQuad);
  _bubble->SetActive(false);
  co_await WaitSeconds(0.2f);
}

// Starting on the first frame leaves time to set swingAngle after the component is added, as the
// balloons do. Out and back take half of swingDuration each.
void ShipSwinger::OnFirstFrame() {
  tween()
      .RotateBy(node(), {0, 0, swingAngle}, swingDuration / 2)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
}

Vec2 SugorokuBoard::SquarePlace(int index, int count) {
  // Around a square: along the bottom from the left, up the right side, back along the top, down the left.
  const int side = std::max(count / 4, 1);
  const float half = side * SquareSize / 2;
  // With 16 squares, side is 4 and half is 356, which puts the corners at 0, 4, 8 and 12. Index 5
  // is leg 1, along 1, so it sits at {356, -178}. The legs come out equal when count is a multiple
  // of four.
  const int leg = index / side, along = index % side;
  const float step = along * SquareSize;
  switch (leg) {
    case 0:
      return {-half + step, -half};
    case 1:
      return {half, -half + step};
    case 2:
      return {half - step, half};
    default:
      return {-half, half - step};
  }
}

void SugorokuBoard::OnCreated() {
  // Balloons tied on either side of the die, swaying in the breeze.
  const auto balloons = [](float x, float swing) {
    return Image("board/balloon")
        .Size(150, 150)
        .Pivot({0.5f, 0})
        .At(Anchor::Center, x, 40)
        .With([swing](Node& node) { node.Add<ShipSwinger>().swingAngle = swing; });
  };
  Box({Widget("squares").Bind(squareParent), balloons(-185, 14), balloons(185, -14),
       Column({Widget("die").Size(230, 230).Add<Dice>().Bind(dice),
               ButtonOf("rollDice",
                        {Icon("icon/dice", 64),
                         Label(Localize("sugoroku_roll_dice"), Theme::ButtonText).Heavy().OneLine()},
                        Style::Accent)
                   .Bind(rollDiceButton)
                   .OnClick([this] { OnRollDiceButtonCkicked(); })})
           .Spacing(28)
           .Hug(),
       Widget("pieces").Bind(pieceParent)})
      .Size(5 * SquareSize, 5 * SquareSize)
      .Become(node());
}

bool SugorokuBoard::Setup(const std::vector<const SugorokuBoardInfo*>& rows) {
  const int count = SquareCount;
  // Comes before any square is added, so a refused board stays empty, and the loop relies on it
  // when it reads rows[i].
  if (!SugorokuRules::IsBoardPlayable(count, rows)) return false;
  for (int i = 0; i < count; ++i) {
    Node& square = squareParent->AddChild(fmt::format("square{}", i));
    square.SetAnchoredPosition(SquarePlace(i, count));
    // squares[i], rows[i] and place i belong together, and Pawnlet counts by the same index.
    // Squares are appended, so call Setup once per board.
    squares.emplace_back(square.Add<SugorokuSquare>());
    squares.back()->SetupSquare(*rows[i]);
  }
  return true;
}
