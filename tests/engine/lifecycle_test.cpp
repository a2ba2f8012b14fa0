/*
 * Checks when the runtime calls a component's hooks, and how scene loads and type searches treat
 * the objects behind them. A probe component appends each hook call to a log shared with the
 * fixture. Tests build objects through the runtime, advance it with Frame(), and take the log,
 * which also empties it, so each comparison covers just the calls since the last one. Scene tests
 * also read the app's record of finished loads and its log items.
 */
#include <gtest/gtest.h>

#include "engine/EngineLogItems.h"
#include "tests/support/TestApp.h"

using engine::Component;
using engine::GameObject;

namespace {

// Records every hook call as "name:Hook".
struct Probe : Component {
    // The log is kept by reference, so it has to outlive the component.
    Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Awake() override { log_.push_back(name_ + ":Awake"); }
    void OnEnable() override { log_.push_back(name_ + ":OnEnable"); }
    void Start() override { log_.push_back(name_ + ":Start"); }
    void Update() override { log_.push_back(name_ + ":Update"); }
    void OnDisable() override { log_.push_back(name_ + ":OnDisable"); }
    void OnDestroy() override { log_.push_back(name_ + ":OnDestroy"); }
    std::vector<std::string>& log_;
    std::string name_;
};

struct LifecycleTest : ::testing::Test {
    // Members are destroyed in reverse order of declaration, so this must stay above t.
    std::vector<std::string> log;  // outlives the runtime, whose teardown still reports
    testing_support::TestApp t;
    // Hands back the calls so far and leaves an empty log behind.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderAcrossEnableDisableAndDestroy) {
    auto& object = t.runtime().CreateObject("a");
    auto& probe = object.AddComponent<Probe>(log, "a");
    // No frame has run yet: both hooks come from within AddComponent, while Start waits for the
    // first frame.
    EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable"}));
    t.app.Frame();
    EXPECT_EQ(Take(), (Calls{"a:Start", "a:Update"}));
    probe.SetEnabled(false);
    t.app.Frame();
    // Taken after the frame, so the list also shows that a disabled component gets no Update.
    EXPECT_EQ(Take(), (Calls{"a:OnDisable"}));
    probe.SetEnabled(true);
    t.app.Frame();
    // Start does not come again: it runs once, before the first Update.
    EXPECT_EQ(Take(), (Calls{"a:OnEnable", "a:Update"}));
    t.runtime().Destroy(object);
    EXPECT_TRUE(Take().empty()) << "destroy is staged";
    t.app.Frame();
    // The object still gets its Update in the frame that removes it. After that frame the
    // references object and probe must not be used, hence the lookup by name.
    EXPECT_EQ(Take(), (Calls{"a:Update", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(t.runtime().Find("a"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationEvenWhenDisabled) {
    auto& parent = t.runtime().CreateObject("parent");
    // Done before the child exists, so the child is inactive from the start and AddComponent wakes
    // nothing.
    parent.SetActive(false);
    auto& child = t.runtime().CreateObject("child", &parent);
    auto& probe = child.AddComponent<Probe>(log, "c");
    probe.SetEnabled(false);
    t.app.Frame();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    // Awake depends on the object being active, OnEnable on the component being enabled too, so
    // only the first is called.
    EXPECT_EQ(Take(), (Calls{"c:Awake"}));
    t.app.Frame();
    EXPECT_TRUE(Take().empty()) << "a disabled component never starts";
    parent.SetActive(false);
    t.runtime().Destroy(parent);
    t.app.Frame();
    // Destroying the parent takes the child along. There is no OnDisable because the probe was
    // never enabled, but it did wake, so it gets OnDestroy.
    EXPECT_EQ(Take(), (Calls{"c:OnDestroy"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    // Differs from both the default value 0 and the final 7, so it tells "not run yet" from "ran
    // too early".
    int seen = -1;
    struct Reader : Component {
        int value = 0;
        int* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    {
        // Without the scope, Awake would run inside AddComponent and write through a pointer that
        // is still null.
        engine::Runtime::BuildScope scope(t.runtime());
        auto& reader = t.runtime().CreateObject("r").AddComponent<Reader>();
        reader.seen = &seen;
        reader.value = 7;
        EXPECT_EQ(seen, -1);
    }
    // Closing the scope ran Awake, which then read the value set after AddComponent.
    EXPECT_EQ(seen, 7);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartNextFrame) {
    struct Spawner : Component {
        // Set only after AddComponent returns, which is early enough because Update is the sole
        // reader and waits for a frame.
        std::vector<std::string>* log;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            // Set before creating, so later frames add no second object.
            spawned = true;
            runtime().CreateObject("late").AddComponent<Probe>(*log, "late");
        }
    };
    t.runtime().CreateObject("s").AddComponent<Spawner>().log = &log;
    t.app.Frame();
    // The new object wakes at once, in the middle of the spawner's Update, but is not started or
    // updated in that same frame.
    EXPECT_EQ(Take(), (Calls{"late:Awake", "late:OnEnable"}));
    t.app.Frame();
    EXPECT_EQ(Take(), (Calls{"late:Start", "late:Update"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndFindByTypeSeesOnlyActiveOnes) {
    auto& keep = t.runtime().CreateObject("keep");
    keep.AddComponent<Probe>(log, "keep");
    t.runtime().DontDestroyOnLoad(keep);
    t.runtime().RegisterScene("Other", [this](engine::Runtime& r) {
        auto& hidden = r.CreateObject("hidden");
        // Must come before AddComponent: on an active object the probe would wake immediately and
        // the check for "hidden:Awake" would fail.
        hidden.SetActive(false);
        hidden.AddComponent<Probe>(log, "hidden");
        r.CreateObject("new").AddComponent<Probe>(log, "new");
    });
    t.runtime().RegisterScene("First", [this](engine::Runtime& r) { r.CreateObject("old").AddComponent<Probe>(log, "old"); });
    t.runtime().LoadScene("First");
    t.app.Frame();
    // Drops the calls of the first scene's start, so the searches below see just the change of
    // scene.
    Take();
    t.runtime().LoadScene("Other");
    t.app.Frame();
    auto calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "old:OnDestroy"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "keep:OnDestroy"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "hidden:Awake"), calls.end());
    EXPECT_EQ(t.app.sceneLoads(), (std::vector<std::string>{"First", "Other"}));
    // The hidden probe exists but is left out. The expected order is that of creation: "keep" came
    // before the scene's "new".
    auto found = t.runtime().FindObjectsOfType<Probe>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name_, "keep");
    EXPECT_EQ(found[1]->name_, "new");
}

TEST_F(LifecycleTest, AGatedSceneLoadWaitsWhileTheCurrentSceneRunsOn) {
    bool arrived = false;
    // The flag is captured by reference, so setting it later opens the gate. "First" passes at
    // once and gives the test a scene to stay in.
    t.runtime().SetSceneGate([&arrived](const std::string& scene) { return arrived || scene == "First"; });
    t.runtime().RegisterScene("First", [this](engine::Runtime& r) { r.CreateObject("old").AddComponent<Probe>(log, "old"); });
    t.runtime().RegisterScene("Other", [this](engine::Runtime& r) { r.CreateObject("new").AddComponent<Probe>(log, "new"); });
    t.runtime().LoadScene("First");
    t.app.Frame();
    t.runtime().LoadScene("Other");
    // Several frames, to show that a refused load stays pending instead of being dropped or forced
    // through.
    for (int i = 0; i < 3; ++i) t.app.Frame();
    EXPECT_TRUE(t.runtime().sceneLoadWaiting());
    EXPECT_EQ(t.runtime().activeSceneName(), "First");
    auto calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "old:Update"), calls.end()) << "the current scene goes on";

    arrived = true;
    // The pending load goes through by itself in the next frame, without a second LoadScene.
    t.app.Frame();
    EXPECT_FALSE(t.runtime().sceneLoadWaiting());
    EXPECT_EQ(t.app.sceneLoads(), (std::vector<std::string>{"First", "Other"}));
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndIgnored) {
    t.runtime().LoadScene("Nowhere");
    t.app.Frame();
    EXPECT_TRUE(t.app.sceneLoads().empty());
    // The log item carries the name that was asked for, and the load leaves no entry in the
    // record.
    EXPECT_TRUE(t.app.HasLogItem(engine::log_items::kSceneNotRegistered, "Nowhere"));
}

}  // namespace
