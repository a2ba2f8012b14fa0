// The built-in ad network: a stand-in SDK that fills, shows and rewards on the main thread, driven
// by its own per-frame step. Rewarded videos and interstitials load after LoadDelaySeconds and
// fill at the rate Fill (deterministically: a running sum of Fill, one fill per whole unit, so 1
// fills every load, 0.5 every second one, 0 none; a load that does not fill is tried again after
// the delay). A rewarded video is a full-screen overlay counting VideoSeconds down; the reward is
// reported when it ends, and closing before that grants nothing. The banner is drawn at the
// bottom while displayed. Its views sit on a canvas of its own object, above every scene. While a
// full-screen ad shows, the game beneath reads no pointer or key input.
#pragma once

#include <string>

#include "engine/Component.h"
#include "game/ads/AdSdk.h"
#include "game/ads/LocalAdViews.h"

namespace game {

inline constexpr int kAdSortingOrder = 1000;

class LocalAdNetwork : public engine::Component, public AdSdk {
public:
    float Fill = 1;
    float LoadDelaySeconds = 1.5f;
    float VideoSeconds = 5;

    AdSdkEvents& events() override { return events_; }
    void Init(const std::string& appKey) override;
    // The local network serves the same ads whatever the audience flags say.
    void SetAgeRestricted(bool) override {}
    void SetGdprConsent(bool) override {}

    // A game asks just before it offers a video: a ready ad's pictures are asked for again, in
    // case they were dropped since it became ready.
    bool IsRewardedVideoReady() override;
    void ShowRewardedVideo(const std::string& placementId) override;
    bool IsInterstitialReady() override { return interstitial_.ready; }
    void ShowInterstitial(const std::string& placementId) override;

    void LoadBanner(const std::string& placementId, BannerSize size, BannerPosition position) override;
    void DisplayBanner(const std::string& placementId) override;
    void HideBanner(const std::string& placementId) override;
    void DestroyBanner(const std::string& placementId) override;

    const LocalAdViews& views() const { return views_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Showing { None, Rewarded, Interstitial };

    // One kind of full-screen ad: loaded or not, and the time left until a load completes.
    struct Inventory {
        bool ready = false;
        bool loading = false;
        float loadLeft = 0;
        float fillSum = 0;
    };

    void StartLoading(Inventory& inventory);
    // Puts the loaded ad of inventory on screen as kind; false, with showFailed raised, while
    // another ad is showing or none is loaded.
    bool BeginShowing(Showing kind, Inventory& inventory, SdkEvent<std::string>& showFailed,
                      SdkEvent<bool>& availabilityChanged, const char* noneReady);
    void StepLoading(Inventory& inventory, SdkEvent<bool>& availabilityChanged, float seconds);
    void StepVideo(float seconds);
    void PressBody();
    void PressClose();
    std::string AdSceneName() const;
    std::string CountdownLine() const;
    void RefreshBanner();

    AdSdkEvents events_;
    LocalAdViews views_;
    bool initialised_ = false;

    Inventory rewarded_;
    Inventory interstitial_;

    Showing showing_ = Showing::None;
    float videoLeft_ = 0;
    bool rewardGranted_ = false;
    std::string showingScene_;

    std::string bannerPlacement_;
    BannerSize bannerSize_ = BannerSize::Banner;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    bool bannerDisplayed_ = false;
};

}  // namespace game
