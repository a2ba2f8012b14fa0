/*
 * Connects the game to an ad SDK that outlives this object. Start subscribes handlers to the SDK's
 * events, and those handlers log each event, pause the game while an ad shows, and run the action
 * a caller left with ShowReward. Interstitials are paced by a count kept in the prefs. In test
 * mode no banner is requested and rewards are given without a video.
 */
#include "game/ads/AdManager.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/LogItems.h"
#include "game/play/PlayStats.h"

namespace game {

namespace {

std::string Describe(bool value) { return value ? "true" : "false"; }

}  // namespace

// AssignIds reads config_, so it runs in the body, once that member is filled; the ids are usable
// before Start.
AdManager::AdManager(AdSdk& sdk, AdConfig config) : IsTest(config.IsTest), sdk_(sdk), config_(std::move(config)) {
    AssignIds();
}

// Returns null after logging the error when no manager exists, so callers must check the result.
AdManager* AdManager::instance(engine::Runtime& runtime) {
    AdManager* found = runtime.FindInstance<AdManager>();
    if (!found) runtime.log().Error("No AdManager object could be found; the scene must hold exactly one AdManager");
    return found;
}

void AdManager::OnDestroy() {
    // The SDK outlives the manager: none of its handlers may call into a destroyed one.
    for (auto& unsubscribe : subscriptions_) unsubscribe();
    // Emptied so that a second call could not run the same unsubscribers again.
    subscriptions_.clear();
}

void AdManager::Start() {
    runtime().DontDestroyOnLoad(gameObject());
    Init();
}

// Runs from the constructor and again from Init, so an id changed between the two goes back to the
// configured one.
void AdManager::AssignIds() {
    RewardID = config_.RewardID;
    InterstitialID = config_.InterstitialID;
    BannerID = config_.BannerID;
}

// The count carries on from the stored value, so progress towards the next interstitial survives a
// restart.
void AdManager::LoadInterstitialNum() { Interstitial_Num = runtime().prefs().GetInt(kInterstitialKey); }

void AdManager::Init() {
    LoadInterstitialNum();
    auto& events = sdk_.events();
    // Both outcome handlers are in place before sdk_.Init, so a result reported during that call
    // is still heard.
    Listen(events.SdkInitSuccess, [this] { SdkInitSuccessEvent(); });
    Listen(events.SdkInitFailed, [this](const std::string& error) { SdkInitFailedEvent(error); });
    sdk_.Init(config_.AppKey);
    AssignIds();
    sdk_.SetAgeRestricted(false);
    sdk_.SetGdprConsent(true);
    SubscribeAdEvents();
    if (!IsTest) {
        LoadBanner();
        ShowBanner();
    }
}

void AdManager::SubscribeAdEvents() {
    auto& e = sdk_.events();
    Listen(e.RewardedVideoAvailabilityChanged, [this](bool v) { RewardedVideoAvailabilityChangedEvent(v); });
    Listen(e.RewardedVideoAdShowed, [this](const std::string& s) { RewardedVideoAdShowedEvent(s); });
    Listen(e.RewardedVideoAdShowFailed, [this](const std::string& s) { RewardedVideoAdShowFailedEvent(s); });
    Listen(e.RewardedVideoAdStarted, [this](const std::string& s) { RewardedVideoAdStartedEvent(s); });
    Listen(e.RewardedVideoAdEnded, [this](const std::string& s) { RewardedVideoAdEndedEvent(s); });
    Listen(e.RewardedVideoAdClicked, [this](const std::string& s) { RewardedVideoAdClickedEvent(s); });
    Listen(e.RewardedVideoAdRewarded, [this](const std::string& s) { RewardedVideoAdRewardedEvent(s); });
    Listen(e.RewardedVideoAdClosed, [this](const std::string& s) { RewardedVideoAdClosedEvent(s); });
    Listen(e.InterstitialAdAvailabilityChanged, [this](bool v) { InterstitialAdAvailabilityChangedEvent(v); });
    Listen(e.InterstitialAdShowed, [this](const std::string& s) { InterstitialAdShowedEvent(s); });
    Listen(e.InterstitialAdShowFailed, [this](const std::string& s) { InterstitialAdShowFailedEvent(s); });
    Listen(e.InterstitialAdClicked, [this](const std::string& s) { InterstitialAdClickedEvent(s); });
    Listen(e.InterstitialAdClosed, [this](const std::string& s) { InterstitialAdClosedEvent(s); });
}

// Test mode answers yes with no video ready, matching ShowReward, which then grants the reward
// without one.
bool AdManager::RewardCheck() { return sdk_.IsRewardedVideoReady() || IsTest; }

// Replaces the previous request's callbacks, so an earlier action is not paid again by this video.
// In test mode the action runs before this returns, with no pause and no video counted.
void AdManager::ShowReward(engine::Action action, engine::Action failed) {
    m_Event.RemoveAllListeners();
    m_Event.AddListener(std::move(action));
    rewardFailed_ = std::move(failed);
    if (IsTest) {
        m_Event.Invoke();
        return;
    }
    sdk_.ShowRewardedVideo(RewardID);
}

// The reset comes before the write, so 0 is what gets stored when the limit is reached. Were the
// limit 3, a stored 2 would become 3, trigger the attempt and be saved as 0. The count restarts
// even when no ad is ready.
void AdManager::AddInterstitialNum() {
    ++Interstitial_Num;
    if (Interstitial_Num >= kInterstitialEvery) {
        Interstitial_Num = 0;
        ShowInterstitial();
    }
    runtime().prefs().SetInt(kInterstitialKey, Interstitial_Num);
}

bool AdManager::InterstitialCheck() { return sdk_.IsInterstitialReady(); }

void AdManager::ShowInterstitial() {
    runtime().log().Debug(log_items::kShowInterstitial);
    if (InterstitialCheck()) sdk_.ShowInterstitial(InterstitialID);
}

// Init calls this before ShowBanner; both address the banner by the same BannerID.
void AdManager::LoadBanner() { sdk_.LoadBanner(BannerID, BannerSize::Banner, BannerPosition::Bottom); }
void AdManager::ShowBanner() { sdk_.DisplayBanner(BannerID); }
void AdManager::HideBanner() { sdk_.HideBanner(BannerID); }
void AdManager::DestoryBanner() { sdk_.DestroyBanner(BannerID); }

void AdManager::Note(const std::string& event, const std::string& argument) {
    runtime().log().Debug(log_items::kAdEvent, event, argument);
}

void AdManager::SdkInitSuccessEvent() { runtime().log().Debug(log_items::kAdInitSucceeded); }
// The SDK's error text may carry deployment details; it is not logged.
void AdManager::SdkInitFailedEvent(const std::string&) { runtime().log().Debug(log_items::kAdInitFailed); }

void AdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    Note("RewardedVideoAvailabilityChangedEvent", Describe(available));
}
// While an ad covers the screen the game stands still, and goes on where it was when it closes.
void AdManager::RewardedVideoAdShowedEvent(const std::string& s) {
    Note("RewardedVideoAdShowedEvent", s);
    runtime().Pause(engine::PauseReason::Ad);
}
void AdManager::RewardedVideoAdShowFailedEvent(const std::string& error) {
    Note("RewardedVideoAdShowFailedEvent", error);
    // Lifts the pause a showed event may have set, so the game does not depend on a closed event
    // following a failure.
    runtime().Resume(engine::PauseReason::Ad);
    // The callback is taken out before it runs: a repeated failure finds nothing to call, and a
    // callback that requests another video can store a new one without losing it.
    if (auto failed = std::exchange(rewardFailed_, {})) failed();
}
void AdManager::RewardedVideoAdStartedEvent(const std::string& s) { Note("RewardedVideoAdStartedEvent", s); }
void AdManager::RewardedVideoAdEndedEvent(const std::string& s) { Note("RewardedVideoAdEndedEvent", s); }
void AdManager::RewardedVideoAdClickedEvent(const std::string& s) { Note("RewardedVideoAdClickedEvent", s); }
// The reward is paid on this event, not on closing, so the action can run while the game is still
// paused. The video is counted first, and missing statistics do not hold back the reward.
void AdManager::RewardedVideoAdRewardedEvent(const std::string& s) {
    Note("RewardedVideoAdRewardedEvent", s);
    if (auto* stats = FindPlayStats(runtime())) stats->CountVideo();
    m_Event.Invoke();
}
void AdManager::RewardedVideoAdClosedEvent(const std::string& s) {
    Note("RewardedVideoAdClosedEvent", s);
    runtime().Resume(engine::PauseReason::Ad);
}
void AdManager::InterstitialAdAvailabilityChangedEvent(bool available) {
    Note("InterstitialAdAvailabilityChangedEvent", Describe(available));
}
void AdManager::InterstitialAdShowedEvent(const std::string& s) {
    Note("InterstitialAdShowedEvent", s);
    runtime().Pause(engine::PauseReason::Ad);
}
void AdManager::InterstitialAdShowFailedEvent(const std::string& error) {
    Note("InterstitialAdShowFailedEvent", error);
    runtime().Resume(engine::PauseReason::Ad);
}
void AdManager::InterstitialAdClickedEvent(const std::string& s) { Note("InterstitialAdClickedEvent", s); }
// Lifts the same pause reason the rewarded videos use; no reward or count is touched here, as
// AddInterstitialNum has already dealt with the count.
void AdManager::InterstitialAdClosedEvent(const std::string& s) {
    Note("InterstitialAdClosedEvent", s);
    runtime().Resume(engine::PauseReason::Ad);
}

}  // namespace game
