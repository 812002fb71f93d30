/*
 * Drops, pushes and casts colliders in a small world whose floor is a plane through the origin,
 * laid by the fixture's constructor. The tests place nodes, let simulated time pass and compare
 * positions, contacts or hits. The cast test runs no frame at all, since queries must see a move
 * at once.
 */
#include "engine/physics/Physics.h"

#include "support/EngineTest.h"

namespace {

struct PhysicsTest : EngineTest {
  PhysicsTest() { Place(Vec3(0)).Add<PlaneCollider>(); }

  Node& Place(Vec3 position) {
    Node& node = scene.AddChild("thing");
    node.SetPosition(position);
    return node;
  }

  // The box's centre is raised by half its height, so the node's position is the middle of its
  // underside: a crate at rest on the floor has y 0, and one on a crate of height 1.3 has y 1.3.
  Node& Crate(Vec3 position, float height = 1) {
    Node& node = Place(position);
    node.Add<BoxCollider>(Vec3(1, height, 1), Vec3(0, height / 2, 0));
    node.Add<Rigidbody>();
    return node;
  }
};

TEST_F(PhysicsTest, BoxesStackExactlyAndFallWhenTheirSupportGoes) {
  Node& mat = Crate({0, 1, 0}, 0.05f);
  Node& lower = Crate({0, 20, 0}, 1.3f);
  Node& upper = Crate({0.5f, 25, 0});
  Seconds(4);
  EXPECT_EQ(lower.position().y, 0.05f);
  EXPECT_EQ(upper.position(), Vec3(0.5f, 0.05f + 1.3f, 0));
  EXPECT_EQ(upper.Get<Rigidbody>()->velocity, Vec3(0));
  mat.Destroy();
  lower.Destroy();
  Seconds(1);
  EXPECT_EQ(upper.position().y, 0);
}

// The second box spans x from -0.25 to 0.75, with the wall at 0.8. Parting along x is shorter
// (0.75 against 0.9 along z) but would enter the wall, so it must slide along z from 0.1 to 1, one
// box depth away.
TEST_F(PhysicsTest, OverlappingBoxesPartWithoutEnteringAWall) {
  Place({0.8f, 0, 0}).Add<PlaneCollider>(Vec3(-1, 0, 0));
  Node& first = Crate({0, 0, 0});
  Node& second = Crate({0.25f, 0, 0.1f});
  Seconds(1);
  EXPECT_EQ(first.position(), Vec3(0));
  EXPECT_NEAR(glm::distance(second.position(), Vec3(0.25f, 0, 1)), 0, 0.02f);
}

TEST_F(PhysicsTest, ASphereLearnsTheNormalOfASlantedPlane) {
  const Vec3 normal = Normalized({0, -1, -0.577f});
  Place({0, 5, 0}).Add<PlaneCollider>(normal);
  Node& ball = Place({0, 2, 0});
  std::vector<Vec3> normals;
  owner.Listen(ball.Add<SphereCollider>().onContact,
               [&](const Contact& hit) { normals.push_back(hit.normal); });
  Rigidbody& body = ball.Add<Rigidbody>();
  body.useGravity = false;
  body.bounciness = 1;
  // The plane lies about 2.6 from the ball's centre along its normal and the ball nears it at
  // about 2.6 a second, so its radius brings the touch within the second. Full bounciness turns
  // the velocity but keeps its length of 3.
  body.velocity = {0, 3, 0};
  Seconds(1);
  ASSERT_EQ(normals.size(), 1);
  EXPECT_LT(glm::distance(normals[0], normal), 1e-3f);
  EXPECT_NEAR(glm::length(body.velocity), 3, 1e-3f);
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryOnce) {
  Crate({3, 0, 0});
  Node& walker = Place({0, 1, 0});
  Collider& trigger = walker.Add<BoxCollider>();
  trigger.isTrigger = true;
  int entries = 0;
  owner.Listen(trigger.onTriggerEnter, [&](Collider&) { ++entries; });
  // The crate covers x from 2.5 to 3.5. The walker enters at 2.5, is still inside at 2.6, leaves
  // at 0 and enters again at 3, which makes two entries.
  for (const float x : {0.0f, 2.5f, 2.6f, 0.0f, 3.0f}) {
    walker.SetPosition({x, 1, 0});
    Frames(2);
  }
  EXPECT_EQ(entries, 2);
}

TEST_F(PhysicsTest, CastsRespectLayersAndSeeMovesOfTheSameFrame) {
  Node& crate = Crate({9, 0, 9});
  crate.SetLayer(Layer::WorldObject);
  crate.SetPosition({0, 0, 4});
  EXPECT_EQ(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, Layer::WorldObject)->distance, 3.5f);
  EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, Layer::Heart));
  // The second argument holds half extents. From x 1, a reach of 0.6 gets to 0.4, past the crate's
  // side at 0.5, and hits its top; a reach of 0.5 merely touches that side, so the cast goes on to
  // the floor.
  EXPECT_EQ(Physics::BoxCastDown({1, 100, 4}, {0.6f, 0.6f}, LayerMask::All())->point.y, 1);
  EXPECT_EQ(Physics::BoxCastDown({1, 100, 4}, {0.5f, 0.5f}, LayerMask::All())->point.y, 0);
}

}  // namespace
