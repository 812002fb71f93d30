/*
 * Covers two kinds of pool: a ring that hands out its objects in turn and never runs out, and a
 * rental pool that tracks what is out. The rental tests start from two elements and differ in what
 * an empty pool does: give nothing, take back or grow.
 */
#include "core/pool/ObjectPool.h"

#include "core/pool/RentalPool.h"
#include "support/EngineTest.h"

namespace {

using TobrenUtils::PoolElement;

class ObjectPoolTest : public EngineTest {
protected:
  TobrenUtils::ObjectPool& PoolOfTwo() {
    const auto makeSpark = [](Node& parent) -> PoolElement& {
      return parent.AddChild("Spark").Add<PoolElement>();
    };
    return scene.Add<TobrenUtils::ObjectPool>(
        TobrenUtils::PoolSettings{.makeElement = makeSpark, .poolSize = 2});
  }
};

TEST_F(ObjectPoolTest, TheRingStartsAfterTheOriginalAndIsRebuiltForANewLength) {
  Node& holder = scene.AddChild("pool");
  auto& pool = holder.Add<ObjectPool>();
  pool.makeObject = [](Node& parent) -> Node& { return parent.AddChild("puff"); };
  pool.numberOfObjects = 3;
  pool.Setup();
  // A second Setup with the same length must not add objects, or the indexes below would run past
  // 2.
  pool.Setup();
  for (const int index : {1, 2, 0, 1}) EXPECT_EQ(pool.GetNext().siblingIndex(), index);
  pool.numberOfObjects = 2;
  pool.Setup();
  // Children dropped by the rebuild are counted only after a frame has passed. The position in the
  // ring survives: index 1 came last, so in a ring of two the original is next.
  Frames(1);
  EXPECT_EQ(holder.childCount(), 2);
  EXPECT_EQ(&pool.GetNext(), pool.originalObject.get());
}

TEST_F(ObjectPoolTest, AnExhaustedPoolGivesNothingUntilSomethingReturns) {
  auto& pool = PoolOfTwo();
  const auto first = pool.Rent<PoolElement>();
  EXPECT_TRUE(first->node().isActive());
  EXPECT_EQ(pool.Rent()->node().name, "Spark 1");
  EXPECT_FALSE(pool.Rent<PoolElement>());
  first->Return();
  // Returning twice counts once; otherwise the rent size would fall to 0 while Spark 1 is still
  // out.
  first->Return();
  EXPECT_FALSE(first->node().isActive());
  EXPECT_EQ(pool.currentRentSize(), 1);
  EXPECT_EQ(pool.Rent(), first);
}

TEST_F(ObjectPoolTest, AnExhaustedPoolMayReclaimOrGrow) {
  auto& pool = PoolOfTwo();
  pool.forceReturn = true;
  // The third rental takes back Spark 0, the one that has been out longest, so the rent size stays
  // at 2.
  for (const char* name : {"Spark 0", "Spark 1", "Spark 0"}) EXPECT_EQ(pool.Rent()->node().name, name);
  EXPECT_EQ(pool.currentRentSize(), 2);
  pool.forceReturn = false;
  pool.dynamicScale = true;
  for (const char* name : {"Spark 2", "Spark 3"}) EXPECT_EQ(pool.Rent()->node().name, name);
  pool.ScaleUp(0);
  // The pool raises poolSize itself as it grows from the two it was given.
  EXPECT_EQ(pool.poolSize, 7);
}

}  // namespace
