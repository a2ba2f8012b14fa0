// The game started in one of its scenes on the shipped content, with a stand-in for any scene the
// game does not register yet, and helpers to find objects and sounds.
#pragma once

#include <string>

#include "game/GameApp.h"
#include "game/progress/LocalDataManager.h"
#include "tests/support/TestApp.h"

namespace flow_fixture {

struct Flow {
    testing_support::TestApp t;

    // `record`: the stored player record to start from; none, a new game.
    explicit Flow(const std::string& scene, const std::string& record = "") {
        if (!record.empty()) prefs().SetString("PlayerData", record);
        game::StartGame(runtime(), scene);
        for (const char* name : {"Main", "Story", "End"})
            if (!runtime().HasScene(name)) runtime().RegisterScene(name, [](engine::Runtime&) {});
    }

    engine::Runtime& runtime() { return t.runtime(); }
    platform::headless::HeadlessApp& app() { return t.app; }
    engine::IPrefs& prefs() { return t.prefs; }
    const std::string& scene() { return runtime().activeSceneName(); }

    // The active object of that name; fails the test when there is none.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* found = runtime().Find(name);
        if (!found) ADD_FAILURE() << "no active object " << name << " in " << scene();
        return *found;
    }
    bool Active(const std::string& name) { return runtime().Find(name) != nullptr; }
    template <class T>
    T& Get() {
        T* found = runtime().FindObjectOfType<T>();
        if (!found) ADD_FAILURE() << "no component of the asked type in " << scene();
        return *found;
    }
    bool Press(const std::string& name) { return app().PressButton(Object(name)); }
    int TimesPlayed(const std::string& clip) {
        int count = 0;
        for (const auto& sound : app().platform().sounds)
            count += sound.kind == platform::headless::SoundEvent::Kind::Start && sound.clip == clip;
        return count;
    }
    int Loads(const std::string& name) {
        int count = 0;
        for (const auto& load : app().sceneLoads()) count += load == name;
        return count;
    }
    // Runs frames until the title's fader has cleared the screen (the managers have loaded).
    void WaitForTitle() {
        app().RunUntilScene("Logo", 600);
        app().RunFrames(60);
    }
};

}  // namespace flow_fixture
