// The game's one bridge to the advertising SDK: initialises it once, keeps the bottom banner,
// shows rewarded videos whose pending action runs when the SDK reports the reward, counts
// interstitial chances (one interstitial every tenth) and has a test mode that grants rewards at
// once without any video. It survives scene changes; other components reach it through instance().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/ads/AdSdk.h"
#include "game/progress/StoreKeys.h"

namespace engine {
class Runtime;
}

namespace game {

// Deployment values of the "AdManager" settings section.
struct AdConfig {
    bool IsTest = false;
    std::string AppKey;
    std::string RewardID;
    std::string InterstitialID;
    std::string BannerID;
};

class AdManager : public engine::Component {
public:
    static constexpr const char* kInterstitialKey = store_keys::kInterstitialCount;
    static constexpr int kInterstitialEvery = 10;

    AdManager(AdSdk& sdk, AdConfig config);

    // The one ad manager of the runtime, found on first use; logs an error and returns nullptr
    // when there is none.
    static AdManager* instance(engine::Runtime& runtime);

    void Init();
    // Reads the interstitial count from the store again (after the store was replaced).
    void LoadInterstitialNum();
    int interstitialNum() const { return Interstitial_Num; }
    // A rewarded video is ready, or test mode is on.
    bool RewardCheck();
    // Makes `action` the one pending reward and shows a video (test mode: runs it at once).
    // `failed`, when given, runs if the video cannot be shown after all.
    void ShowReward(engine::Action action, engine::Action failed = {});
    void AddInterstitialNum();
    bool InterstitialCheck();
    void ShowInterstitial();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestoryBanner();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void AssignIds();
    void SubscribeAdEvents();
    // Subscribes a handler and remembers how to take it off again.
    template <class... Args, class Handler>
    void Listen(SdkEvent<Args...>& event, Handler handler) {
        int id = event.Subscribe(std::move(handler));
        subscriptions_.push_back([&event, id] { event.Unsubscribe(id); });
    }
    void Note(const std::string& event, const std::string& argument);

    void SdkInitSuccessEvent();
    void SdkInitFailedEvent(const std::string& error);
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdShowedEvent(const std::string& sceneName);
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void RewardedVideoAdStartedEvent(const std::string& sceneName);
    void RewardedVideoAdEndedEvent(const std::string& sceneName);
    void RewardedVideoAdClickedEvent(const std::string& sceneName);
    void RewardedVideoAdRewardedEvent(const std::string& sceneName);
    void RewardedVideoAdClosedEvent(const std::string& sceneName);
    void InterstitialAdAvailabilityChangedEvent(bool available);
    void InterstitialAdShowedEvent(const std::string& sceneName);
    void InterstitialAdShowFailedEvent(const std::string& error);
    void InterstitialAdClickedEvent(const std::string& sceneName);
    void InterstitialAdClosedEvent(const std::string& sceneName);

    int Interstitial_Num = 0;
    engine::Event m_Event;  // the pending reward action
    engine::Action rewardFailed_;  // for the video being shown
    std::string RewardID;
    std::string InterstitialID;
    std::string BannerID;
    bool IsTest = false;

    AdSdk& sdk_;
    AdConfig config_;
    std::vector<std::function<void()>> subscriptions_;
};

}  // namespace game
