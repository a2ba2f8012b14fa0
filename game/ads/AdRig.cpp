/*
 * Turns the settings into a running ad setup on one persistent object. EnsureAds first looks for a
 * live manager and otherwise builds the network, then the manager that holds a reference to it.
 * Text values pass through even when empty, while bad network numbers are replaced, so a faulty
 * setting is logged but does not stop the setup.
 */
#include "game/ads/AdRig.h"


#include "game/LogItems.h"
#include "game/ads/AdManager.h"
#include "game/ads/LocalAdNetwork.h"

namespace game {

namespace {

constexpr const char* kManagerSection = "AdManager";
constexpr const char* kNetworkSection = "LocalAdNetwork";

// A deployment value that must be set; an empty one is reported by key, never by value.
std::string RequiredText(const GameSettings& settings, const char* key, engine::Log& log) {
    auto value = settings.Get<std::string>(kManagerSection, key, "", log);
    if (value.empty())
        log.Error(log_items::kAdSettingMissing, settings.fileName(), kManagerSection, key);
    return value;
}

// A number of the network section within [low, high], else the fallback with an error line.
float NetworkValue(const GameSettings& settings, const char* key, float fallback, float low, float high,
                   engine::Log& log) {
    // The comparison also fails for NaN, which therefore ends in the fallback too.
    float value = settings.Get<float>(kNetworkSection, key, fallback, log);
    if (value >= low && value <= high) return value;
    log.Error(log_items::kAdSettingOutOfRange, settings.fileName(), kNetworkSection, key, value, low, high, fallback);
    return fallback;
}

AdConfig ReadConfig(const GameSettings& settings, engine::Log& log) {
    AdConfig config;
    config.IsTest = settings.Get<bool>(kManagerSection, "IsTest", false, log);
    config.AppKey = RequiredText(settings, "AppKey", log);
    config.RewardID = RequiredText(settings, "RewardedVideoId", log);
    config.InterstitialID = RequiredText(settings, "InterstitialId", log);
    config.BannerID = RequiredText(settings, "BannerId", log);
    return config;
}

}  // namespace

AdManager& EnsureAds(engine::Runtime& runtime, const GameSettings& settings) {
    // A destroyed or non-persistent object of the same name does not count, so a new root is made
    // in that case.
    for (const auto& object : runtime.objects())
        if (object->name == kAdRootName && object->isPersistent() && !object->isDestroyed())
            if (auto* manager = object->GetComponent<AdManager>()) return *manager;

    auto& log = runtime.log();
    engine::Runtime::BuildScope scope(runtime);
    auto& root = runtime.CreateObject(kAdRootName);
    runtime.DontDestroyOnLoad(root);
    auto& network = root.AddComponent<LocalAdNetwork>();
    constexpr float kLongest = 600;
    // The fallback is the component's own default: a Fill of 1.5 is logged and stays 1. The
    // ceiling of 1 matters because a load takes only one unit off the running sum.
    network.Fill = NetworkValue(settings, "Fill", network.Fill, 0, 1, log);
    network.LoadDelaySeconds = NetworkValue(settings, "LoadDelaySeconds", network.LoadDelaySeconds, 0, kLongest, log);
    network.VideoSeconds = NetworkValue(settings, "VideoSeconds", network.VideoSeconds, 0, kLongest, log);
    // The network comes first because the manager's constructor needs it.
    return root.AddComponent<AdManager>(network, ReadConfig(settings, log));
}

}  // namespace game
