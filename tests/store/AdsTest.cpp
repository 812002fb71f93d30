/*
 * Plays each kind of ad against simulated networks and checks how it ends, how long it holds the
 * game and what it leaves on screen. FailNext plans a mishap for an ad before it is requested or
 * shown, and Video records the single outcome as text. Time is measured unscaled, because a
 * running video sets the time scale to 0.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/widgets/EventSystem.h"
#include "store/ads/AdManager.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"

namespace {

class AdsTest : public OnlineTest {
protected:
  AdsTest() { Await(ads.SetupAdNetworkAsync()); }

  // Both callbacks write to outcome, so a later call would overwrite an earlier one.
  Routine<> Video(RewardAdBase& video) {
    return video.ShowVideo([this] { outcome = "rewarded"; },
                           [this](const std::string& why) { outcome = why; });
  }

  double SecondsOf(Routine<> routine) {
    const double start = Time::unscaledNow();
    Await(std::move(routine));
    return Time::unscaledNow() - start;
  }

  AdManager& ads = Mgr::Ad();
  std::string outcome;
};

TEST_F(AdsTest, AVideoEndsInExactlyTheOutcomeThatBefellIt) {
  const std::tuple<std::string, std::string, double> cases[] = {
      {"NoFill", Localize("ad_video_load_fails_because", "No fill"), 0},
      {"", "rewarded", 3},
      {"Canceled", Localize("ad_video_canceled"), 0.5},
      {"ShowFailed", Localize("ad_video_canceled"), 0.5},
  };
  for (const auto& [mishap, expected, seconds] : cases) {
    // An empty mishap plans nothing, so that video runs its full 3 seconds and rewards.
    if (!mishap.empty()) platform::FailNext("ad/Reward", mishap);
    EXPECT_NEAR(SecondsOf(Video(*ads.reward)), seconds, 0.15) << mishap;
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(Time::scale, 1);
    // After every ending, failed or not, the next video is already being requested.
    EXPECT_TRUE(ads.reward->isRequesting());
  }
  EXPECT_THAT(ActivityLog(), testing::HasSubstr("max_ad_content_rating=T"));
}

TEST_F(AdsTest, ASilentNetworkHoldsTheGameForFiveSecondsAtMost) {
  platform::FailNext("ad/Reward", "NoAnswer");
  EXPECT_NEAR(SecondsOf(Video(*ads.reward)), 5, 0.1);
  EXPECT_EQ(outcome, Localize("ad_video_load_fails"));

  auto cutShort = owner.StartRoutine(Video(*ads.reward));
  EXPECT_EQ(Time::scale, 0);
  // Stopping the routine midway must restore the time scale too, or the game would stay frozen.
  cutShort.Stop();
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(AdsTest, TheBackKeyLeavesAVideoAndForfeitsItsReward) {
  owner.StartRoutine(Video(*ads.reward));
  Seconds(1);
  Input::PressKey(Key::Back);
  Seconds(1);
  EXPECT_EQ(outcome, Localize("ad_video_canceled"));
  EXPECT_FALSE(Scenes::FindNode("houseAd"));
}

TEST_F(AdsTest, AnInterstitialKeepsItsCoverTwoSecondsAndLeavesNothingLocked) {
  platform::FailNext("ad/Interstitial", "NoFill");
  // The first round has no ad to fill it and still takes 2 seconds; the second shows one and takes
  // 4.
  for (const double seconds : {2, 4}) {
    EXPECT_NEAR(SecondsOf(ads.interstitial->Show(Mgr::Popup())), seconds, 0.15);
    Seconds(1);
    EXPECT_TRUE(EventSystem::isEnabled());
    EXPECT_FALSE(Scenes::FindNode("houseAd"));
  }
}

TEST_F(AdsTest, ABannerReportsEachRequestOnce) {
  std::vector<std::string> reports;
  ads.banner->onLoaded = [&] { reports.emplace_back("loaded"); };
  ads.banner->onFails = [&](const std::string& why) {
    reports.push_back(why);
    // Requests again from inside the failure callback. Two planned failures must give two reports,
    // followed by a single load.
    ads.banner->Request(AgeRatingType::T);
  };
  for (int time = 0; time < 2; ++time) {
    platform::FailNext("ad/Banner", "NoFill");
    ads.banner->Request(AgeRatingType::T);
  }
  Frames(20);
  EXPECT_THAT(reports, testing::ElementsAre("No fill", "No fill", "loaded"));
  EXPECT_TRUE(Scenes::FindNode("bannerAd"));
  ads.banner->DestroyAd();
  Frames(1);
  EXPECT_FALSE(Scenes::FindNode("bannerAd"));
}

TEST_F(AdsTest, AnAppOpenAdClosesByItselfAndADummyVideoAlwaysRewards) {
  Await(ads.appOpen->Show());
  // The ad is still up one second after Show returns and gone by 2.2 seconds, with no input.
  Seconds(1);
  EXPECT_TRUE(Scenes::FindNode("houseAd"));
  Seconds(1.2f);
  EXPECT_FALSE(Scenes::FindNode("houseAd"));

  // A second manager is set up with dummies, apart from the shared one.
  auto& dummies = scene.Add<AdManager>();
  Await(dummies.SetupDummyAsync());
  Await(Video(*dummies.reward));
  EXPECT_EQ(outcome, "rewarded");
}

}  // namespace
