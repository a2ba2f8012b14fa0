#include "game/ads/AdManager.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace game {

namespace {

std::string Describe(bool value) { return value ? "true" : "false"; }

}  // namespace

AdManager* AdManager::s_Instance = nullptr;

AdManager::AdManager(AdSdk& sdk, AdConfig config) : IsTest(config.IsTest), sdk_(sdk), config_(std::move(config)) {
    AssignIds();
}

AdManager* AdManager::instance(engine::Runtime& runtime) {
    if (!s_Instance || &s_Instance->runtime() != &runtime) {
        s_Instance = runtime.FindObjectOfType<AdManager>();
        if (!s_Instance)
            runtime.log().Error("No AdManager object could be found; the scene must hold exactly one AdManager");
    }
    return s_Instance;
}

void AdManager::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

void AdManager::Start() {
    runtime().DontDestroyOnLoad(gameObject());
    Init();
}

void AdManager::AssignIds() {
    RewardID = config_.RewardID;
    InterstitialID = config_.InterstitialID;
    BannerID = config_.BannerID;
}

void AdManager::Init() {
    Interstitial_Num = runtime().prefs().GetInt(kInterstitialKey);
    auto& events = sdk_.events();
    events.SdkInitSuccess.Subscribe([this] { SdkInitSuccessEvent(); });
    events.SdkInitFailed.Subscribe([this](const std::string& error) { SdkInitFailedEvent(error); });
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
    e.RewardedVideoAvailabilityChanged.Subscribe([this](bool v) { RewardedVideoAvailabilityChangedEvent(v); });
    e.RewardedVideoAdShowed.Subscribe([this](const std::string& s) { RewardedVideoAdShowedEvent(s); });
    e.RewardedVideoAdShowFailed.Subscribe([this](const std::string& s) { RewardedVideoAdShowFailedEvent(s); });
    e.RewardedVideoAdStarted.Subscribe([this](const std::string& s) { RewardedVideoAdStartedEvent(s); });
    e.RewardedVideoAdEnded.Subscribe([this](const std::string& s) { RewardedVideoAdEndedEvent(s); });
    e.RewardedVideoAdClicked.Subscribe([this](const std::string& s) { RewardedVideoAdClickedEvent(s); });
    e.RewardedVideoAdRewarded.Subscribe([this](const std::string& s) { RewardedVideoAdRewardedEvent(s); });
    e.RewardedVideoAdClosed.Subscribe([this](const std::string& s) { RewardedVideoAdClosedEvent(s); });
    e.InterstitialAdAvailabilityChanged.Subscribe([this](bool v) { InterstitialAdAvailabilityChangedEvent(v); });
    e.InterstitialAdShowed.Subscribe([this](const std::string& s) { InterstitialAdShowedEvent(s); });
    e.InterstitialAdShowFailed.Subscribe([this](const std::string& s) { InterstitialAdShowFailedEvent(s); });
    e.InterstitialAdClicked.Subscribe([this](const std::string& s) { InterstitialAdClickedEvent(s); });
    e.InterstitialAdClosed.Subscribe([this](const std::string& s) { InterstitialAdClosedEvent(s); });
}

bool AdManager::RewardCheck() { return sdk_.IsRewardedVideoReady() || IsTest; }

void AdManager::ShowReward(engine::Action action) {
    m_Event.RemoveAllListeners();
    m_Event.AddListener(std::move(action));
    if (IsTest) {
        m_Event.Invoke();
        return;
    }
    sdk_.ShowRewardedVideo(RewardID);
}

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
    runtime().log().Debug("Show Interstitial");
    if (InterstitialCheck()) sdk_.ShowInterstitial(InterstitialID);
}

void AdManager::LoadBanner() { sdk_.LoadBanner(BannerID, BannerSize::Banner, BannerPosition::Bottom); }
void AdManager::ShowBanner() { sdk_.DisplayBanner(BannerID); }
void AdManager::HideBanner() { sdk_.HideBanner(BannerID); }
void AdManager::DestoryBanner() { sdk_.DestroyBanner(BannerID); }

void AdManager::Note(const std::string& event, const std::string& argument) {
    runtime().log().Debug(event + ": " + argument);
}

void AdManager::SdkInitSuccessEvent() { runtime().log().Debug("初始化成功"); }
// The SDK's error text may carry deployment details; it is not logged.
void AdManager::SdkInitFailedEvent(const std::string&) { runtime().log().Debug("初始化失敗"); }

void AdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    Note("RewardedVideoAvailabilityChangedEvent", Describe(available));
}
void AdManager::RewardedVideoAdShowedEvent(const std::string& s) { Note("RewardedVideoAdShowedEvent", s); }
void AdManager::RewardedVideoAdShowFailedEvent(const std::string& error) { Note("RewardedVideoAdShowFailedEvent", error); }
void AdManager::RewardedVideoAdStartedEvent(const std::string& s) { Note("RewardedVideoAdStartedEvent", s); }
void AdManager::RewardedVideoAdEndedEvent(const std::string& s) { Note("RewardedVideoAdEndedEvent", s); }
void AdManager::RewardedVideoAdClickedEvent(const std::string& s) { Note("RewardedVideoAdClickedEvent", s); }
void AdManager::RewardedVideoAdRewardedEvent(const std::string& s) {
    Note("RewardedVideoAdRewardedEvent", s);
    m_Event.Invoke();
}
void AdManager::RewardedVideoAdClosedEvent(const std::string& s) { Note("RewardedVideoAdClosedEvent", s); }
void AdManager::InterstitialAdAvailabilityChangedEvent(bool available) {
    Note("InterstitialAdAvailabilityChangedEvent", Describe(available));
}
void AdManager::InterstitialAdShowedEvent(const std::string& s) { Note("InterstitialAdShowedEvent", s); }
void AdManager::InterstitialAdShowFailedEvent(const std::string& error) { Note("InterstitialAdShowFailedEvent", error); }
void AdManager::InterstitialAdClickedEvent(const std::string& s) { Note("InterstitialAdClickedEvent", s); }
void AdManager::InterstitialAdClosedEvent(const std::string& s) { Note("InterstitialAdClosedEvent", s); }

}  // namespace game
