/*
 * Checks which way a released drag turns the page, given its length in pages and its speed.
 */
#include "ui/widget/SwipePager.h"

#include <gtest/gtest.h>

namespace {

TEST(SwipePagerTest, AReleaseTurnsByDistanceOrByFlick) {
  const struct {
    // Both are signed: after a drag of 0.1 pages, speed 2 turns forward, while speed -2 goes
    // against the drag and turns nothing.
    float pages, speed;
    int turn;
    const char* name;
  } cases[] = {
      {0.2f, 0, 0, "a short drag goes back into place"},
      {0.4f, 0, 1, "past a third of a page, forward"},
      {-0.4f, 0, -1, "past a third of a page, back"},
      {0.1f, 2, 1, "a flick forward"},
      {-0.1f, -2, -1, "a flick back"},
      {0.1f, -2, 0, "a flick against the drag undoes it"},
      {0.5f, -2, 1, "a long drag stands, whatever the last move"},
  };
  for (const auto& c : cases) EXPECT_EQ(SwipePager::TurnFor(c.pages, c.speed), c.turn) << c.name;
}

}  // namespace
