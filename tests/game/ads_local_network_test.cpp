/*
 * Runs the ad manager against the local ad network in a headless app: settings are built as JSON,
 * EnsureAds creates the manager, and time is stepped so that loads and videos take their
 * configured course. Results are read from the overlay's views, the draw list, the reward callback
 * and the logged ad events. In LocalAdTest, Start has to run before the helpers that read the
 * network, whose pointer is null until then. The last test joins the ads to the system dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/LogItems.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRig.h"
#include "game/ads/LocalAdNetwork.h"
#include "game/audio/AudioRig.h"
#include "game/ui/SystemDialog.h"
#include "game/ui/SystemDialogBuilder.h"
#include "tests/game/audio_fixture.h"
#include "tests/support/TestApp.h"

namespace game {
namespace {

// Loads take 0.5 s and a video lasts 2 s, and the waits in the tests are chosen around these
// numbers. The key and ids are distinctive strings, so a test can search the log for them.
nlohmann::json Settings(bool isTest = false, float fill = 1) {
    return {{"AdManager",
             {{"IsTest", isTest}, {"AppKey", "k-0123456789"}, {"RewardedVideoId", "11111"},
              {"InterstitialId", "2222"}, {"BannerId", "33333"}}},
            {"LocalAdNetwork", {{"Fill", fill}, {"LoadDelaySeconds", 0.5}, {"VideoSeconds", 2}}}};
}

struct LocalAdTest : ::testing::Test {
    testing_support::TestApp t;
    AdManager* ads = nullptr;
    LocalAdNetwork* network = nullptr;
    int rewards = 0;

    void Start(const nlohmann::json& json = Settings()) {
        ads = &EnsureAds(t.runtime(), GameSettings::FromJson(json, "settings.json"));
        t.app.Frame();
        network = t.runtime().FindObjectOfType<LocalAdNetwork>();
    }
    bool OverlayShown() { return network->views().overlay->activeInHierarchy(); }
    std::string Countdown() { return network->views().countdown->text; }
    // Index of the first log line of this ad event, or -1.
    int LineAt(const std::string& event) {
        // Stops at the first match, so repeats go unnoticed. The event's name is the first
        // argument, and at(0) throws if an ad event was logged without any.
        const auto& lines = t.app.logLines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].item == game::log_items::kAdEvent.id && lines[i].arguments.at(0) == event)
                return static_cast<int>(i);
        return -1;
    }
    // The pointer leads into the draw list itself, so fetch it again after a frame. Null means
    // nothing of that name was drawn.
    const engine::DrawCommand* Drawn(const std::string& object) {
        for (const auto& command : t.app.drawList().commands)
            if (command.objectName == object) return &command;
        return nullptr;
    }
};

TEST_F(LocalAdTest, WatchingTheWholeVideoGrantsTheRewardOnce) {
    Start();
    EXPECT_FALSE(ads->RewardCheck());
    t.app.RunSeconds(0.5f);
    EXPECT_TRUE(ads->RewardCheck());
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAdEvent, "RewardedVideoAvailabilityChangedEvent", "true"));

    ads->ShowReward([this] { ++rewards; });
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Countdown(), "再看 2 秒即可獲得獎勵");
    t.app.RunSeconds(1.5f);
    // Half a second is left and the text says 1: the countdown rounds up, so it does not reach 0
    // early.
    EXPECT_EQ(Countdown(), "再看 1 秒即可獲得獎勵");
    EXPECT_EQ(rewards, 0);
    t.app.RunSeconds(0.6f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Countdown(), "獎勵已發放，可以關閉廣告");
    t.app.RunSeconds(2);
    EXPECT_EQ(rewards, 1);

    ASSERT_TRUE(t.app.PressButton(*network->views().close));
    EXPECT_FALSE(OverlayShown());
    std::vector<int> order;
    for (const char* line : {"RewardedVideoAdShowedEvent", "RewardedVideoAdStartedEvent", "RewardedVideoAdEndedEvent",
                             "RewardedVideoAdRewardedEvent", "RewardedVideoAdClosedEvent"})
        order.push_back(LineAt(line));
    // A missing event gives -1. Checking that the first was found and the list is sorted covers
    // the others too, because a later -1 would break the order.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()) && order.front() >= 0) << "events in order";

    EXPECT_FALSE(ads->RewardCheck());
    t.app.RunSeconds(0.5f);
    EXPECT_TRUE(ads->RewardCheck()) << "the next video loads after closing";
    for (const auto& line : t.app.logLines())
        for (const char* secret : {"k-0123456789", "11111", "2222", "33333"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST_F(LocalAdTest, AnAdsPicturesAreDecodedAheadAtTheirDrawnSizesOnceItIsReady) {
    Start();
    // Held by reference, so both lists grow as requests come in. They run in parallel: sizes[i]
    // belongs to asked[i].
    const auto& asked = t.app.platform().decodedAhead;
    const auto& sizes = t.app.platform().decodedAheadSizes;
    EXPECT_TRUE(asked.empty());
    t.app.RunSeconds(0.5f);
    ASSERT_FALSE(asked.empty()) << "once it is ready";
    const size_t whenReady = asked.size();
    // More than a query: answering true also asks for the three pictures again, which is why the
    // count was taken before this call.
    ASSERT_TRUE(ads->RewardCheck());
    EXPECT_EQ(asked.size(), whenReady + 3) << "the body, its offer and the close button again, as the game is about to offer it";

    ads->ShowReward([] {});
    t.app.Frame();
    int pictures = 0;
    for (const auto& command : t.app.drawList().commands) {
        if (command.kind != engine::DrawCommand::Kind::Sprite) continue;
        ++pictures;
        const auto found = std::find(asked.begin(), asked.end(), t.app.platform().TextureName(command.texture));
        ASSERT_NE(found, asked.end()) << command.objectName << " was not asked for";
        EXPECT_EQ(sizes[static_cast<size_t>(found - asked.begin())], (engine::Vec2{command.rect.w, command.rect.h}))
            << command.objectName;
    }
    // Without this count the loop above would pass on a frame that drew no sprites.
    EXPECT_EQ(pictures, 3) << "the ad's body, its offer and the close button";
}

TEST_F(LocalAdTest, ClosingBeforeTheEndGrantsNothing) {
    Start();
    t.app.RunSeconds(0.5f);
    ads->ShowReward([this] { ++rewards; });
    t.app.RunSeconds(1);
    t.app.PressButton(*network->views().close);
    // Runs well past the moment the video would have ended, so a timer still going after the close
    // would be noticed.
    t.app.RunSeconds(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(LineAt("RewardedVideoAdEndedEvent"), -1);
    EXPECT_NE(LineAt("RewardedVideoAdClosedEvent"), -1);
}

TEST_F(LocalAdTest, AVideoAskedForBeforeOneIsReadyIsRefused) {
    Start();
    ads->ShowReward([this] { ++rewards; });
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAdEvent, "RewardedVideoAdShowFailedEvent", "no rewarded video is ready"));
    // A load completes during this wait, so a callback kept from the refused request would have
    // time to grant a reward.
    t.app.RunSeconds(3);
    EXPECT_EQ(rewards, 0);
}

TEST_F(LocalAdTest, FillDecidesDeterministicallyWhichLoadsSucceed) {
    struct Case {
        float fill;
        float readyAfter;  // seconds; 0 = never within 3 s
    };
    // The expected times fit a try every 0.5 s and a sum that gains fill per try and succeeds on
    // reaching 1: 0.5 gets there on the second try, at 1.0 s, and 0.34 on the third, with 1.02 at
    // 1.5 s.
    for (Case c : {Case{1, 0.5f}, Case{0.5f, 1.0f}, Case{0.34f, 1.5f}, Case{0, 0}}) {
        testing_support::TestApp local;
        auto& manager = EnsureAds(local.runtime(), GameSettings::FromJson(Settings(false, c.fill), "settings.json"));
        float readyAt = 0;
        for (int frame = 1; frame <= 180 && readyAt == 0; ++frame) {
            local.app.Frame();
            if (manager.RewardCheck()) readyAt = static_cast<float>(frame) / 60;
        }
        // A frame is 1/60 s, about 0.017, so the tolerance allows one frame of slack. readyAt
        // stays 0 when 180 frames pass without a video.
        EXPECT_NEAR(readyAt, c.readyAfter, 0.02f) << "fill " << c.fill;
    }
}

TEST_F(LocalAdTest, BannerIsDrawnAtTheBottomWhileDisplayed) {
    Start();
    const auto* banner = Drawn("AdBanner");
    ASSERT_TRUE(banner);
    EXPECT_FLOAT_EQ(banner->rect.y + banner->rect.h, 1280);
    EXPECT_FLOAT_EQ(banner->rect.w, 640);
    ads->HideBanner();
    t.app.Frame();
    EXPECT_FALSE(Drawn("AdBanner"));
    ads->ShowBanner();
    t.app.Frame();
    EXPECT_TRUE(Drawn("AdBanner"));
    ads->DestoryBanner();
    // ShowBanner undoes HideBanner but not DestoryBanner.
    ads->ShowBanner();
    t.app.Frame();
    EXPECT_FALSE(Drawn("AdBanner")) << "a destroyed banner has to be loaded again";
}

TEST_F(LocalAdTest, TestModeNeedsNoVideoAndShowsNoBanner) {
    Start(Settings(true));
    EXPECT_TRUE(ads->RewardCheck());
    ads->ShowReward([this] { ++rewards; });
    // The callback has already run when ShowReward returns, as no frame passes in between.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Drawn("AdBanner"));
}

TEST_F(LocalAdTest, EveryTenthChanceShowsAnInterstitialThatClosesCleanly) {
    Start();
    t.app.RunSeconds(0.5f);
    for (int i = 0; i < 10; ++i) ads->AddInterstitialNum();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(network->views().title->text, "插頁廣告");
    t.app.PressButton(*network->views().body);
    EXPECT_NE(LineAt("InterstitialAdClickedEvent"), -1);
    t.app.PressButton(*network->views().close);
    EXPECT_FALSE(OverlayShown());
    EXPECT_NE(LineAt("InterstitialAdClosedEvent"), -1);
}

TEST_F(LocalAdTest, TheManagerIsMadeOnceAndSurvivesSceneLoads) {
    Start();
    t.runtime().RegisterScene("Main", [](engine::Runtime&) {});
    t.runtime().LoadScene("Main");
    t.app.RunFrames(2);
    // A second call has to hand back the existing manager, even though it brings settings of its
    // own.
    EXPECT_EQ(&EnsureAds(t.runtime(), GameSettings::FromJson(Settings(), "settings.json")), ads);
    EXPECT_EQ(t.runtime().FindObjectsOfType<AdManager>().size(), 1u);
    EXPECT_EQ(AdManager::instance(t.runtime()), ads);
}

TEST_F(LocalAdTest, BadSettingsAreNamedByKeyAndNeverShowTheirValue) {
    auto json = Settings();
    json["AdManager"]["AppKey"] = "";
    json["LocalAdNetwork"]["Fill"] = 3;
    Start(json);
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAdSettingMissing, "settings.json", "AdManager", "AppKey"));
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAdSettingOutOfRange, "settings.json", "LocalAdNetwork", "Fill", 3, 0, 1, 1));
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAdInitFailed));
    t.app.RunSeconds(2);
    EXPECT_FALSE(ads->RewardCheck()) << "an SDK that did not start serves nothing";
    EXPECT_FALSE(Drawn("AdBanner"));
}

TEST(LocalAdFlowTest, DialogOfferLeadsToAVideoWhoseRewardClosesTheDialog) {
    // Declared before the app, so the sound files exist when the app is built and outlive it.
    audio_fixture::FixtureContent content{audio_fixture::DialogSounds()};
    testing_support::TestApp t{content.root()};
    EnsureAudio(t.runtime());
    auto& ads = EnsureAds(t.runtime(), GameSettings::FromJson(Settings(), "settings.json"));
    auto& canvas = t.runtime().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& dialog = BuildSystemDialog(t.runtime(), canvas);
    t.app.RunSeconds(1);

    int granted = 0;
    // The reward arrives frames after this callback has returned, so the inner lambda has to refer
    // to variables of the test body, not to locals of the callback.
    dialog.SetMessage("", "是否觀看影片進入自動模式", 0, [&] {
        if (ads.RewardCheck()) ads.ShowReward([&] {
            ++granted;
            dialog.Close();
        });
    });
    t.app.RunSeconds(0.6f);
    t.app.PressButton(dialog.Select_List[0]->gameObject());
    auto& network = *t.runtime().FindObjectOfType<LocalAdNetwork>();
    ASSERT_TRUE(network.views().overlay->activeInHierarchy());
    t.app.PressButton(dialog.Select_List[2]->gameObject());
    EXPECT_TRUE(dialog.Dialog->activeSelf()) << "the video covers the dialog";
    // Passes the video's 2 s. The reward closes the dialog while the overlay is still up, so the
    // overlay needs a close press of its own.
    t.app.RunSeconds(2.1f);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(dialog.Dialog->activeSelf());
    t.app.PressButton(*network.views().close);
    EXPECT_FALSE(network.views().overlay->activeInHierarchy());
}

}  // namespace
}  // namespace game
