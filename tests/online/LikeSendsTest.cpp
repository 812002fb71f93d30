#include "online/friends/LikeSends.h"

#include "online/friends/QorvUserInfo.h"
#include "support/OnlineTest.h"

namespace {

/// Ann likes Bob's room, on the embedded service.
class LikeSendsTest : public OnlineTest {
protected:
  LikeSendsTest() : bob(LogIn("BOB")) { LogIn(); }

  int BobsLikes() { return Await(Mgr::Server().GetUserInfo(bob)).content->likes; }

  /// The friendship and the day's likes that Ann's files hold for Bob, as they are on the disk.
  std::pair<int, int> Counted() {
    SaveManager onDisk(Paths::data());
    return {onDisk.user().friendshipValue.Get(bob), onDisk.cached().GetSentLikes(bob)};
  }

  void Note(const std::string& flag) {
    save.flag().SetStrFlag(flag, true);
    save.Save(SaveFile::Flag);
  }

  SaveManager& save = Mgr::Save();
  std::string bob;
};

TEST_F(LikeSendsTest, ALikeCountsOnceOnTheServiceAndInTheFiles) {
  LikeSends::Send(bob, 2);
  EXPECT_EQ(LikeSends::NotesIn(SaveManager(Paths::data()).flag()).size(), 1u);
  Frames(3);
  EXPECT_EQ(BobsLikes(), 2);
  EXPECT_EQ(Counted(), std::pair(2, 2));
  EXPECT_TRUE(LikeSends::NotesIn(SaveManager(Paths::data()).flag()).empty());
}

// A death after the service counted the likes and before the files did leaves the note: the next start sends
// it again, which the service counts no more, and the files count it then. A note that never reached the
// service counts in both.
TEST_F(LikeSendsTest, ANoteLeftByADeathIsSettledOnceAtTheNextStart) {
  ASSERT_FALSE(Await(Mgr::Server().SendLikesOnce(bob, 2, "70")).isError);
  Note("likeSend:70:2:" + bob);
  Note("likeSend:71:1:" + bob);
  Await(LikeSends::Resend());
  EXPECT_EQ(BobsLikes(), 3);
  EXPECT_EQ(Counted(), std::pair(3, 3));
  EXPECT_TRUE(LikeSends::NotesIn(save.flag()).empty());
  Await(LikeSends::Resend());
  EXPECT_EQ(BobsLikes(), 3);
}

// A lost answer keeps the note for the next start, a refusal drops it with nothing counted, and what is not a
// whole note is left alone.
TEST_F(LikeSendsTest, ALostAnswerKeepsTheNoteAndARefusalDropsIt) {
  platform::FailNext("function", "Timeout");
  LikeSends::Send(bob, 1);
  Frames(3);
  EXPECT_EQ(LikeSends::NotesIn(SaveManager(Paths::data()).flag()).size(), 1u);
  EXPECT_EQ(BobsLikes(), 0);
  Note("likeSend:72:1:nobody");
  Note("likeSend:73:x:" + bob);
  Note("likeSend:74:1:");
  Await(LikeSends::Resend());
  EXPECT_TRUE(LikeSends::NotesIn(SaveManager(Paths::data()).flag()).empty());
  EXPECT_EQ(BobsLikes(), 1);
  EXPECT_EQ(Counted(), std::pair(1, 1));
  EXPECT_EQ(save.user().friendshipValue.Get("nobody"), 0);
  EXPECT_TRUE(save.flag().IsStrFlagOn("likeSend:73:x:" + bob));
}

}  // namespace
