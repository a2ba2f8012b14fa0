// A story world for tests: fixture content in a temp folder, the persistent managers, the audio
// players, an ad manager over a recording SDK and the "Story" scene with stand-ins for "Main" and
// "End".
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/audio/AudioRig.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/ProgressTables.h"
#include "game/scenes/StoryScene.h"
#include "game/story/StoryManager.h"
#include "game/story/StoryPlayer.h"
#include "tests/game/audio_fixture.h"
#include "tests/support/TestApp.h"

namespace story_fixture {

// Banner calls, in order; every other request is accepted and ignored.
class BannerRecorder : public game::AdSdk {
public:
    std::vector<std::string> calls;

    game::AdSdkEvents& events() override { return events_; }
    void Init(const std::string&) override {}
    void SetAgeRestricted(bool) override {}
    void SetGdprConsent(bool) override {}
    bool IsRewardedVideoReady() override { return false; }
    void ShowRewardedVideo(const std::string&) override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void LoadBanner(const std::string&, game::BannerSize, game::BannerPosition) override {}
    void DisplayBanner(const std::string&) override { calls.push_back("show"); }
    void HideBanner(const std::string&) override { calls.push_back("hide"); }
    void DestroyBanner(const std::string&) override {}

private:
    game::AdSdkEvents events_;
};

// A story file: each line as given, every member it leaves out written as "n" (action 0).
inline std::string StoryFile(const std::vector<nlohmann::json>& lines) {
    auto file = nlohmann::json::array();
    for (const auto& given : lines) {
        nlohmann::json line;
        for (const char* key : {"Chapter", "BGM", "SE", "picture", "background", "name", "text", "time", "year",
                                "month", "day"})
            line[key] = "n";
        line["action"] = 0;
        line.update(given);
        file.push_back(line);
    }
    return file.dump();
}

inline std::string PictureList(const std::vector<std::string>& titles) {
    auto list = nlohmann::json::array();
    for (const auto& title : titles) list.push_back({{"title", title}, {"info", "n"}});
    return list.dump();
}

struct StoryWorld {
    audio_fixture::FixtureContent content;
    BannerRecorder sdk;  // outlives the runtime, whose ad manager unsubscribes from it when destroyed
    std::unique_ptr<testing_support::TestApp> t = std::make_unique<testing_support::TestApp>(content.root());
    game::LocalDataManager* data = nullptr;
    game::StoryManager* story = nullptr;

    platform::headless::HeadlessApp& app() { return t->app; }
    engine::Runtime& runtime() { return t->runtime(); }
    engine::IPrefs& prefs() { return t->prefs; }

    void WriteEpisode(int index, const std::vector<nlohmann::json>& lines) {
        content.Write("TextAsset/Story/Main/Story_" + std::string(index < 10 ? "0" : "") + std::to_string(index) +
                          ".json",
                      StoryFile(lines));
    }

    // Starts the managers over the content written so far (the story catalogue reads it now),
    // with names set as the naming screen would.
    void Start(int firstStatus = 1, nlohmann::json settingsJson = nlohmann::json::object()) {
        auto& rt = runtime();
        {
            engine::Runtime::BuildScope scope(rt);
            auto& root = rt.CreateObject("Managers");
            rt.DontDestroyOnLoad(root);
            data = &rt.CreateObject("LocalDataManager", &root).AddComponent<game::LocalDataManager>();
            game::ApplyProgressTables(*data, game::ProgressTables{});
            story = &rt.CreateObject("StoryManager", &root).AddComponent<game::StoryManager>();
            game::EnsureAudio(rt);
            auto& ads = rt.CreateObject("Ads");
            ads.AddComponent<game::AdManager>(sdk, game::AdConfig{false, "key", "reward", "inter", "banner"});
        }
        auto settings =
            std::make_shared<game::GameSettings>(game::GameSettings::FromJson(std::move(settingsJson), "settings.json"));
        rt.RegisterScene("Story", [settings](engine::Runtime& r) { game::BuildStoryScene(r, *settings); });
        rt.RegisterScene("Main", [](engine::Runtime&) {});
        rt.RegisterScene("End", [](engine::Runtime&) {});
        app().Frame();
        data->Player_Data.PlayerName = "Ann";
        data->Player_Data.PetName = "Bun";
        data->Player_Data.FirstStatus = firstStatus;
        sdk.calls.clear();
    }

    // Loads the story scene; its player starts (and types) in the first frame after this.
    void LoadStory() {
        runtime().LoadScene("Story");
        app().Frame();
    }

    // The live object of that name, active or not.
    engine::GameObject& Object(const std::string& name) {
        for (const auto& object : runtime().objects())
            if (object->name == name && !object->isDestroyed()) return *object;
        throw std::runtime_error("no object " + name);
    }
    std::string Shown(const std::string& textObject) { return Object(textObject).GetComponent<engine::Text>()->text; }
    void Tap() { app().PressButton(Object("StoryPlayer")); }
    bool Active(const std::string& name) { return Object(name).activeInHierarchy(); }
};

}  // namespace story_fixture
