// The advertising SDK as the game uses it: initialisation with an application key, rewarded
// videos, interstitials and a bottom banner, with event callbacks. Events are raised on the main
// thread, between frames.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Unsubscribe.
    int Subscribe(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    // Iterates a copy, so a handler may subscribe or unsubscribe.
    void Raise(const Args&... args) const {
        auto handlers = handlers_;
        for (auto& [id, handler] : handlers) handler(args...);
    }
    size_t HandlerCount() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

struct AdSdkEvents {
    SdkEvent<> SdkInitSuccess;
    SdkEvent<std::string> SdkInitFailed;  // error text

    // The string argument of the rewarded and interstitial events is the ad scene's name, or the
    // error text for the show-failed events.
    SdkEvent<bool> RewardedVideoAvailabilityChanged;
    SdkEvent<std::string> RewardedVideoAdShowed;
    SdkEvent<std::string> RewardedVideoAdShowFailed;
    SdkEvent<std::string> RewardedVideoAdStarted;
    SdkEvent<std::string> RewardedVideoAdEnded;
    SdkEvent<std::string> RewardedVideoAdClicked;
    SdkEvent<std::string> RewardedVideoAdRewarded;
    SdkEvent<std::string> RewardedVideoAdClosed;

    SdkEvent<bool> InterstitialAdAvailabilityChanged;
    SdkEvent<std::string> InterstitialAdShowed;
    SdkEvent<std::string> InterstitialAdShowFailed;
    SdkEvent<std::string> InterstitialAdClicked;
    SdkEvent<std::string> InterstitialAdClosed;
};

enum class BannerSize { Banner, MediumRectangle, Leaderboard, Smart };
enum class BannerPosition { Bottom, Top };

class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual AdSdkEvents& events() = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetAgeRestricted(bool restricted) = 0;
    virtual void SetGdprConsent(bool consent) = 0;

    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo(const std::string& placementId) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(const std::string& placementId) = 0;

    virtual void LoadBanner(const std::string& placementId, BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner(const std::string& placementId) = 0;
    virtual void HideBanner(const std::string& placementId) = 0;
    virtual void DestroyBanner(const std::string& placementId) = 0;
};

}  // namespace game
