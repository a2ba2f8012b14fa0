/*
 * Runs an AdManager in a headless game runtime against a fake ad SDK, then checks the SDK calls it
 * made, the lines it logged, the rewards it granted and the count it stored. The manager talks to
 * the fake through AdSdk, and the fake answers through the event set that the test can also raise
 * by hand, so an ad flow needs no real ad. A test that wants another start sets the fake's flags
 * or the config first, because Init reports its outcome while the manager is starting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/LogItems.h"
#include "game/ads/AdManager.h"
#include "tests/support/TestApp.h"

namespace game {
namespace {

// Records every call; readiness is set by the test, events are raised by the test.
struct FakeSdk : AdSdk {
    AdSdkEvents sdkEvents;
    std::vector<std::string> calls;
    bool rewardedReady = false;
    bool interstitialReady = false;
    bool initSucceeds = true;

    AdSdkEvents& events() override { return sdkEvents; }
    // The outcome is raised inside the call, so a handler subscribed after Init would miss it. The
    // failure text repeats the app key on purpose: a handler that logged that text would leak the
    // key into the log.
    void Init(const std::string& appKey) override {
        calls.push_back("Init " + appKey);
        if (initSucceeds)
            sdkEvents.SdkInitSuccess.Raise();
        else
            sdkEvents.SdkInitFailed.Raise("bad key " + appKey);
    }
    void SetAgeRestricted(bool v) override { calls.push_back(std::string("AgeRestricted ") + (v ? "1" : "0")); }
    void SetGdprConsent(bool v) override { calls.push_back(std::string("Gdpr ") + (v ? "1" : "0")); }
    bool IsRewardedVideoReady() override {
        calls.push_back("IsRewardedVideoReady");
        return rewardedReady;
    }
    void ShowRewardedVideo(const std::string& id) override { calls.push_back("ShowRewardedVideo " + id); }
    // Leaves no entry in calls, so the exact call lists below stay free of interstitial polling; a
    // test sees the answer's effect in whether ShowInterstitial follows.
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial(const std::string& id) override { calls.push_back("ShowInterstitial " + id); }
    void LoadBanner(const std::string& id, BannerSize size, BannerPosition position) override {
        // Folds size and position into one word so that a banner call compares as plain text; if
        // either value differs, the entry ends in "other".
        bool standard = size == BannerSize::Banner && position == BannerPosition::Bottom;
        calls.push_back("LoadBanner " + id + (standard ? " standard bottom" : " other"));
    }
    void DisplayBanner(const std::string& id) override { calls.push_back("DisplayBanner " + id); }
    void HideBanner(const std::string& id) override { calls.push_back("HideBanner " + id); }
    void DestroyBanner(const std::string& id) override { calls.push_back("DestroyBanner " + id); }
};

// The three ids are for the rewarded video, the interstitial and the banner, in that order. They
// differ and none contains another, so a swapped id or a leaked one can be told apart in the
// recorded calls and the log.
const AdConfig kConfig{false, "key-abcdef", "11111", "2222", "33333"};

struct AdManagerTest : ::testing::Test {
    FakeSdk sdk;  // outlives the runtime that subscribes to it
    testing_support::TestApp t;
    int rewards = 0;

    // The config comes by value and is moved on, so a test may alter its own copy without touching
    // kConfig. One frame runs before the manager is handed back, and the tests examine start-up
    // results after that.
    AdManager& Start(AdConfig config = kConfig) {
        auto& manager = t.runtime().CreateObject("AdManager").AddComponent<AdManager>(sdk, std::move(config));
        t.app.Frame();
        return manager;
    }
};

TEST_F(AdManagerTest, InitSetsUpTheSdkAndShowsTheBannerButNeverLogsKeyOrIds) {
    auto& manager = Start();
    EXPECT_TRUE(t.runtime().objects().front()->isPersistent());
    // Comparing the whole list fixes the order as well as the content: Init comes first, and the
    // banner is loaded before it is displayed.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"Init key-abcdef", "AgeRestricted 0", "Gdpr 1",
                                                   "LoadBanner 33333 standard bottom", "DisplayBanner 33333"}));
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAdInitSucceeded));
    manager.HideBanner();
    manager.ShowBanner();
    manager.DestoryBanner();
    // Looks at the last three entries only, since the start-up calls are already in the list.
    EXPECT_EQ(std::vector<std::string>(sdk.calls.end() - 3, sdk.calls.end()),
              (std::vector<std::string>{"HideBanner 33333", "DisplayBanner 33333", "DestroyBanner 33333"}));
    // Raised before the search so that a line written by an event handler is searched along with
    // the start-up and banner lines.
    sdk.sdkEvents.RewardedVideoAdShowed.Raise("Main");
    for (const auto& line : t.app.logLines())
        for (const char* secret : {"key-abcdef", "11111", "2222", "33333"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST_F(AdManagerTest, FailedInitIsLoggedWithoutItsErrorText) {
    sdk.initSucceeds = false;
    Start();
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAdInitFailed));
    for (const auto& line : t.app.logLines()) EXPECT_EQ(line.text.find("bad key"), std::string::npos);
    // A failed Init does not stop the start-up sequence, so the banner calls still end the list.
    EXPECT_EQ(sdk.calls.back(), "DisplayBanner 33333") << "later calls are still made";
}

TEST_F(AdManagerTest, TestModeGrantsAtOnceWithoutVideoOrBanner) {
    AdConfig config = kConfig;
    config.IsTest = true;
    auto& manager = Start(config);
    // The three calls are Init, AgeRestricted and Gdpr.
    EXPECT_EQ(sdk.calls.size(), 3u) << "no banner at start";
    // rewardedReady is still false here, so the true answer comes from test mode and not from the
    // SDK.
    EXPECT_TRUE(manager.RewardCheck());
    EXPECT_EQ(sdk.calls.back(), "IsRewardedVideoReady") << "the SDK is asked in test mode too";
    manager.ShowReward([this] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    // The last call is unchanged since RewardCheck, which shows that no video was requested for
    // the reward.
    EXPECT_EQ(sdk.calls.back(), "IsRewardedVideoReady");
}

TEST_F(AdManagerTest, RewardEventRunsOnlyTheLatestPendingAction) {
    auto& manager = Start();
    // Raised before ShowReward has supplied an action, so the handler has to cope with an empty
    // one.
    sdk.sdkEvents.RewardedVideoAdRewarded.Raise("Main");
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAdEvent, "RewardedVideoAdRewardedEvent", "Main")) << "nothing pending: only the line";

    EXPECT_FALSE(manager.RewardCheck());
    sdk.rewardedReady = true;
    EXPECT_TRUE(manager.RewardCheck());
    int first = 0;
    // The first action is never rewarded, and the second call replaces it, so only the second may
    // run. Both calls are made before the reward event arrives.
    manager.ShowReward([&] { ++first; });
    manager.ShowReward([this] { ++rewards; });
    EXPECT_EQ(sdk.calls.back(), "ShowRewardedVideo 11111");
    sdk.sdkEvents.RewardedVideoAdClosed.Raise("Main");
    sdk.sdkEvents.RewardedVideoAdShowFailed.Raise("no fill");
    EXPECT_EQ(rewards, 0) << "closing or failing grants nothing";
    sdk.sdkEvents.RewardedVideoAdRewarded.Raise("Main");
    // Raising the event twice gives two rewards: the handler does not clear the action after
    // running it. Code that relies on one grant per ShowReward must take this into account.
    sdk.sdkEvents.RewardedVideoAdRewarded.Raise("Main");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(rewards, 2) << "the action stays attached until replaced";
}

TEST_F(AdManagerTest, EveryHandlerLogsItsEventWithItsArgument) {
    Start();
    auto& e = sdk.sdkEvents;
    struct Case {
        std::function<void()> raise;
        std::vector<std::string> arguments;  // the event's name and its argument
    };
    // RewardedVideoAdRewarded is left out because the pending-action test checks its line. A bool
    // argument is expected as the word "true" or "false", the others as the text that was raised.
    for (const Case& c : {
             Case{[&] { e.RewardedVideoAvailabilityChanged.Raise(true); }, {"RewardedVideoAvailabilityChangedEvent", "true"}},
             Case{[&] { e.RewardedVideoAdShowed.Raise("s"); }, {"RewardedVideoAdShowedEvent", "s"}},
             Case{[&] { e.RewardedVideoAdShowFailed.Raise("err"); }, {"RewardedVideoAdShowFailedEvent", "err"}},
             Case{[&] { e.RewardedVideoAdStarted.Raise("s"); }, {"RewardedVideoAdStartedEvent", "s"}},
             Case{[&] { e.RewardedVideoAdEnded.Raise("s"); }, {"RewardedVideoAdEndedEvent", "s"}},
             Case{[&] { e.RewardedVideoAdClicked.Raise("s"); }, {"RewardedVideoAdClickedEvent", "s"}},
             Case{[&] { e.RewardedVideoAdClosed.Raise("s"); }, {"RewardedVideoAdClosedEvent", "s"}},
             Case{[&] { e.InterstitialAdAvailabilityChanged.Raise(false); }, {"InterstitialAdAvailabilityChangedEvent", "false"}},
             Case{[&] { e.InterstitialAdShowed.Raise("s"); }, {"InterstitialAdShowedEvent", "s"}},
             Case{[&] { e.InterstitialAdShowFailed.Raise("err"); }, {"InterstitialAdShowFailedEvent", "err"}},
             Case{[&] { e.InterstitialAdClicked.Raise("s"); }, {"InterstitialAdClickedEvent", "s"}},
             Case{[&] { e.InterstitialAdClosed.Raise("s"); }, {"InterstitialAdClosedEvent", "s"}},
         }) {
        c.raise();
        // Reads the last line, so the handler's own entry must be the final thing logged for its
        // event.
        EXPECT_EQ(t.app.logLines().back().item, game::log_items::kAdEvent.id);
        EXPECT_EQ(t.app.logLines().back().arguments, c.arguments);
        EXPECT_EQ(t.app.logLines().back().level, engine::LogLevel::Debug);
    }
}

TEST_F(AdManagerTest, EveryTenthInterstitialChanceAsksForOneAndTheCountIsKept) {
    struct Case {
        int stored;
        int calls;
        bool ready;
        int asked;  // how many interstitials were shown
        int storedAfter;
    };
    // Worked through: 9 stored + 1 call reaches 10, shows one and stores 0. 15 + 1 = 16 also shows
    // one, so the test is "at least ten", not "equals ten". 21 calls show at the 10th and 20th and
    // leave 1. When no ad is ready, the tenth chance is used up all the same and the count returns
    // to 0.
    for (Case c : {Case{0, 9, true, 0, 9}, Case{0, 10, true, 1, 0}, Case{9, 1, true, 1, 0}, Case{15, 1, true, 1, 0},
                   Case{0, 10, false, 0, 0}, Case{0, 21, true, 2, 1}}) {
        // Each case has its own SDK, app and store, so no count carries over. The SDK is declared
        // first and therefore destroyed last, after the manager that uses it.
        FakeSdk local;
        testing_support::TestApp app;
        app.prefs.SetInt("Interstitial_Num", c.stored);
        local.interstitialReady = c.ready;
        auto& manager = app.runtime().CreateObject("AdManager").AddComponent<AdManager>(local, kConfig);
        app.app.Frame();
        for (int i = 0; i < c.calls; ++i) manager.AddInterstitialNum();
        int shown = static_cast<int>(std::count(local.calls.begin(), local.calls.end(), "ShowInterstitial 2222"));
        EXPECT_EQ(shown, c.asked) << c.stored << " + " << c.calls;
        // The line marks a tenth chance, whether or not an ad was ready. The second half of the
        // condition covers the unready case, where ten calls log it but show nothing.
        EXPECT_EQ(app.app.HasLogItem(game::log_items::kShowInterstitial), c.asked > 0 || (c.calls >= 10 && !c.ready));
        EXPECT_EQ(app.prefs.GetInt("Interstitial_Num"), c.storedAfter);
    }
}

TEST_F(AdManagerTest, InstanceFindsTheOneManagerOfItsRuntime) {
    // With no manager the lookup returns null and also logs an error, so callers have to check the
    // result.
    EXPECT_EQ(AdManager::instance(t.runtime()), nullptr);
    EXPECT_EQ(t.app.logLines().back().level, engine::LogLevel::Error);
    EXPECT_NE(t.app.logLines().back().text.find("exactly one AdManager"), std::string::npos);
    auto& manager = Start();
    EXPECT_EQ(AdManager::instance(t.runtime()), &manager);

    FakeSdk other;
    testing_support::TestApp second;
    // No frame runs here, so the manager must be found as soon as it is added. The first runtime
    // still holds its own manager, which shows that the lookup is per runtime and not shared by
    // the process.
    auto& secondManager = second.runtime().CreateObject("AdManager").AddComponent<AdManager>(other, kConfig);
    EXPECT_EQ(AdManager::instance(second.runtime()), &secondManager);
    t.runtime().Destroy(manager.gameObject());
    // Gives the destruction a frame to finish before the lookup is repeated.
    t.app.Frame();
    EXPECT_EQ(AdManager::instance(t.runtime()), nullptr);
}

TEST_F(AdManagerTest, DestroyedManagerLeavesNoHandlerOnTheSdk) {
    auto& manager = Start();
    // Leaves an action pending so that the event raised after destruction has something it could
    // wrongly run.
    manager.ShowReward([this] { ++rewards; });
    t.runtime().Destroy(manager.gameObject());
    t.app.Frame();
    // The SDK outlives the manager in this test, so a handler left behind would be called on a
    // destroyed object.
    EXPECT_EQ(sdk.sdkEvents.RewardedVideoAdRewarded.HandlerCount(), 0u);
    EXPECT_EQ(sdk.sdkEvents.SdkInitSuccess.HandlerCount(), 0u);
    sdk.sdkEvents.RewardedVideoAdRewarded.Raise("Main");
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace game
