/*
 * Runs each full-screen ad through a cycle: load, ready, showing, closed, then load again. Init
 * starts both loads, Update counts them and the video down, and BeginShowing is the one gate
 * through which either kind reaches the screen. showing_ allows a single ad at a time, and
 * PressClose clears it and starts the next load. The banner has separate state and depends only on
 * Init and its placement.
 */
#include "game/ads/LocalAdNetwork.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

// The views must exist before a load completes or an ad shows, since both use their pointers
// without a check. An existing canvas on the object is reused.
void LocalAdNetwork::Awake() {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) canvas = &gameObject().AddComponent<engine::Canvas>();
    canvas->sortingOrder = kAdSortingOrder;
    views_ = LocalAdViews::Build(runtime(), gameObject(), [this] { PressBody(); }, [this] { PressClose(); });
}

// Gives input back to the game if the object goes away while an ad is still showing.
void LocalAdNetwork::OnDestroy() { runtime().ReleaseInput(this); }

// An empty key leaves initialised_ false, so a later call with a key still counts as the first.
// Repeated calls report success again but leave the loads alone, as restarting them would throw
// away a ready ad.
void LocalAdNetwork::Init(const std::string& appKey) {
    if (appKey.empty()) {
        events_.SdkInitFailed.Raise("no application key");
        return;
    }
    bool first = !initialised_;
    // Set before the event so that a success handler can already load the banner.
    initialised_ = true;
    events_.SdkInitSuccess.Raise();
    if (!first) return;
    StartLoading(rewarded_);
    StartLoading(interstitial_);
}

// fillSum is kept on purpose: the fill pattern runs on from one load to the next.
void LocalAdNetwork::StartLoading(Inventory& inventory) {
    inventory.ready = false;
    inventory.loading = true;
    inventory.loadLeft = LoadDelaySeconds;
}

void LocalAdNetwork::Update() {
    // Unscaled time keeps loads and the countdown running when the game's time scale is zero.
    float seconds = runtime().time().unscaledDeltaTime();
    StepLoading(rewarded_, events_.RewardedVideoAvailabilityChanged, seconds);
    StepLoading(interstitial_, events_.InterstitialAdAvailabilityChanged, seconds);
    StepVideo(seconds);
}

// Makes at most one fill attempt per call. With Fill 0.75 the first attempt reaches 0.75 and
// fails, the second reaches 1.5 and fills, leaving 0.5; the next two reach 1.25 and 1.0 and fill,
// so three attempts in four succeed.
void LocalAdNetwork::StepLoading(Inventory& inventory, SdkEvent<bool>& availabilityChanged, float seconds) {
    if (!inventory.loading) return;
    inventory.loadLeft -= seconds;
    if (inventory.loadLeft > 0) return;
    inventory.fillSum += Fill;
    if (inventory.fillSum < 1) {
        inventory.loadLeft = LoadDelaySeconds;
        return;
    }
    inventory.fillSum -= 1;
    inventory.loading = false;
    inventory.ready = true;
    views_.DecodeAhead();  // as a network fetches an ad's media once it has one to show
    // Raised last, so a handler that shows the ad at once finds it ready.
    availabilityChanged.Raise(true);
}

std::string LocalAdNetwork::AdSceneName() const { return runtime().activeSceneName(); }

bool LocalAdNetwork::BeginShowing(Showing kind, Inventory& inventory, SdkEvent<std::string>& showFailed,
                                  SdkEvent<bool>& availabilityChanged, const char* noneReady) {
    if (showing_ != Showing::None) {
        showFailed.Raise("another ad is on screen");
        return false;
    }
    if (!inventory.ready) {
        showFailed.Raise(noneReady);
        return false;
    }
    inventory.ready = false;
    availabilityChanged.Raise(false);
    showing_ = kind;
    // Kept for the ad's whole life, so its later events name the scene it opened over even if the
    // active scene changes.
    showingScene_ = AdSceneName();
    // As a real network's ad does, the overlay takes over the screen: the game gets no input.
    runtime().CaptureInput(this);
    return true;
}

bool LocalAdNetwork::IsRewardedVideoReady() {
    if (rewarded_.ready) views_.DecodeAhead();
    return rewarded_.ready;
}

void LocalAdNetwork::ShowRewardedVideo(const std::string&) {
    if (!BeginShowing(Showing::Rewarded, rewarded_, events_.RewardedVideoAdShowFailed,
                      events_.RewardedVideoAvailabilityChanged, "no rewarded video is ready"))
        return;
    // The time and the flag are reset before ShowAd because CountdownLine reads both.
    videoLeft_ = VideoSeconds;
    rewardGranted_ = false;
    views_.ShowAd("獎勵廣告", CountdownLine());
    events_.RewardedVideoAdShowed.Raise(showingScene_);
    events_.RewardedVideoAdStarted.Raise(showingScene_);
}

// Does nothing for interstitials or once the reward is out. The flag is set before the events, so
// the reward is raised once per video, whatever the handlers do.
void LocalAdNetwork::StepVideo(float seconds) {
    if (showing_ != Showing::Rewarded || rewardGranted_) return;
    videoLeft_ -= seconds;
    if (videoLeft_ <= 0) {
        rewardGranted_ = true;
        events_.RewardedVideoAdEnded.Raise(showingScene_);
        events_.RewardedVideoAdRewarded.Raise(showingScene_);
    }
    // The reward may have closed or replaced the ad.
    if (showing_ == Showing::Rewarded) views_.countdown->text = CountdownLine();
}

std::string LocalAdNetwork::CountdownLine() const {
    if (rewardGranted_) return "獎勵已發放，可以關閉廣告";
    // Rounds up, so 4.2 seconds left reads as 5 and a running video does not show 0 early.
    int left = static_cast<int>(std::ceil(std::max(videoLeft_, 0.0f)));
    return "再看 " + std::to_string(left) + " 秒即可獲得獎勵";
}

// There is no timer here: the ad stays until the close button is pressed.
void LocalAdNetwork::ShowInterstitial(const std::string&) {
    if (!BeginShowing(Showing::Interstitial, interstitial_, events_.InterstitialAdShowFailed,
                      events_.InterstitialAdAvailabilityChanged, "no interstitial is ready"))
        return;
    views_.ShowAd("插頁廣告", "");
    events_.InterstitialAdShowed.Raise(showingScene_);
}

// A click is only reported; the ad stays open.
void LocalAdNetwork::PressBody() {
    if (showing_ == Showing::Rewarded) events_.RewardedVideoAdClicked.Raise(showingScene_);
    if (showing_ == Showing::Interstitial) events_.InterstitialAdClicked.Raise(showingScene_);
}

// showing_ is cleared and input released before the closed event, so its handler may show another
// ad. Closing a video early takes the same path, without a rewarded event. With nothing showing,
// no event is raised.
void LocalAdNetwork::PressClose() {
    Showing closed = std::exchange(showing_, Showing::None);
    views_.HideAd();
    runtime().ReleaseInput(this);
    if (closed == Showing::Rewarded) {
        StartLoading(rewarded_);
        events_.RewardedVideoAdClosed.Raise(showingScene_);
    } else if (closed == Showing::Interstitial) {
        StartLoading(interstitial_);
        events_.InterstitialAdClosed.Raise(showingScene_);
    }
}

// Ignored before a successful Init. Loading does not display the banner, but if one is already
// displayed the new placement takes over at once.
void LocalAdNetwork::LoadBanner(const std::string& placementId, BannerSize size, BannerPosition position) {
    if (!initialised_) return;
    bannerPlacement_ = placementId;
    bannerSize_ = size;
    bannerPosition_ = position;
    RefreshBanner();
}

void LocalAdNetwork::DisplayBanner(const std::string& placementId) {
    // Calls for a placement other than the loaded one are ignored here, in HideBanner and in
    // DestroyBanner.
    if (placementId != bannerPlacement_) return;
    bannerDisplayed_ = true;
    RefreshBanner();
}

void LocalAdNetwork::HideBanner(const std::string& placementId) {
    if (placementId != bannerPlacement_) return;
    bannerDisplayed_ = false;
    RefreshBanner();
}

void LocalAdNetwork::DestroyBanner(const std::string& placementId) {
    if (placementId != bannerPlacement_) return;
    // With the placement cleared, the banner must be loaded again before it can be displayed.
    bannerPlacement_.clear();
    bannerDisplayed_ = false;
    RefreshBanner();
}

void LocalAdNetwork::RefreshBanner() {
    views_.ShowBanner(bannerDisplayed_ && !bannerPlacement_.empty(), bannerSize_, bannerPosition_);
}

}  // namespace game
