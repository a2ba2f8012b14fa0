// The runtime owns every object, the scene registry, the services a backend provides and the
// frame loop. Frame order: input -> time -> pending Starts -> UI events -> Updates -> timed
// sequences -> OnGUI (immediate-mode GUI) -> staged destroys and scene load -> draw list.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Pause.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SaveFiles.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/gui/Gui.h"
#include "engine/render/DrawList.h"

namespace engine {

class EventSystem;

class Runtime {
public:
    using SceneBuilder = std::function<void(Runtime&)>;
    using SceneListener = std::function<void(const std::string&)>;
    using SceneGate = std::function<bool(const std::string&)>;
    // A picture a scene draws first, with the size it is drawn at in canvas units (none: its own).
    struct ScenePicture {
        SpritePtr sprite;
        Vec2 drawnSize;
    };
    // The pictures a scene draws first, in the order it draws them.
    using ScenePictures = std::function<std::vector<ScenePicture>(Runtime&)>;

    Runtime(PlatformServices services, const std::filesystem::path& contentRoot);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Staged: the object and its children go after the current frame.
    void Destroy(GameObject& object);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* Find(const std::string& name) const;

    // A component on an object that is active in hierarchy (disabled components count),
    // in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (auto& object : objects_)
            if (object->activeInHierarchy())
                if (auto* found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    // The one component of type T, found on first use and kept for this runtime until its object
    // is destroyed; nullptr while there is none.
    template <class T>
    T* FindInstance() {
        Component*& cached = instances_[std::type_index(typeid(T))];
        if (!cached) cached = FindObjectOfType<T>();
        return static_cast<T*>(cached);
    }
    // The one component of type T (FindInstance), or, while there is none, a new one on a new
    // persistent object of that name, woken once it is made.
    template <class T>
    T& EnsurePersistent(std::string objectName) {
        if (T* found = FindInstance<T>()) return *found;
        BuildScope scope(*this);
        GameObject& object = CreateObject(std::move(objectName));
        DontDestroyOnLoad(object);
        return object.AddComponent<T>();
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (auto& object : objects_)
            if (object->activeInHierarchy())
                for (auto& component : object->components())
                    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        return found;
    }

    // While a build scope is open, new and re-activated objects wake only when the outermost scope
    // closes, so a builder can set fields before Awake runs (as a scene file would).
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& runtime_;
    };
    bool building() const { return buildDepth_ > 0; }

    // --- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.contains(name); }
    // Staged: takes effect after the current frame (or at the next frame when called between frames).
    // The scene's first pictures are hinted to the backend at once.
    void LoadScene(const std::string& name);
    // Names the pictures the scene draws first, so they can be decoded before it loads.
    void SetScenePictures(const std::string& name, ScenePictures pictures);
    // Hints the pictures the scene draws first to the backend, which may decode them ahead (a scene
    // known to come: the one a fade-out leads to, the one after the splash).
    void DecodeSceneAhead(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    void AddSceneLoadedListener(SceneListener listener) { sceneLoaded_.push_back(std::move(listener)); }
    // A scene whose files have not all arrived (a browser still downloading them) waits: while
    // the gate says no, its load stays staged and the frames go on in the current scene.
    void SetSceneGate(SceneGate gate) { sceneGate_ = std::move(gate); }
    // Between frames: a scene load is staged and waits for the gate.
    bool sceneLoadWaiting() const { return pendingScene_.has_value(); }

    // --- frame
    void Frame(float deltaSeconds, const InputState& input);
    // Applies a staged scene load and destroys without running a frame (start-up).
    void ApplyStaged();
    const DrawList& drawList() const { return drawList_; }

    // --- pause
    // While any reason holds, game time stands still: deltaTime is 0 and timed waits do not
    // advance; unscaledDeltaTime keeps running. Pausing for Away also pauses every sound.
    void Pause(PauseReason reason);
    void Resume(PauseReason reason);
    bool IsPaused() const { return pauseReasons_.Any(); }
    bool IsPausedFor(PauseReason reason) const { return pauseReasons_.Has(reason); }
    // The backend says whether the window or tab is away from the player; being away pauses the
    // game for Away unless the player turned that off.
    void SetAway(bool away);
    bool away() const { return away_; }
    // Told at once when the window or tab goes away or comes back, between frames too: a hidden
    // tab may run no further frame (or be discarded), so what must last is stored here.
    using AwayListener = std::function<void(bool away)>;
    int AddAwayListener(AwayListener listener);  // an id for RemoveAwayListener
    void RemoveAwayListener(int id);
    void SetPauseWhenAway(bool pause);
    bool pauseWhenAway() const { return pauseWhenAway_; }

    // --- services
    Log& log() { return log_; }
    Time& time() { return time_; }
    // The frame's pointer and key input, empty while an overlay has captured it.
    const InputState& input() const { return inputOwner_ ? noInput_ : input_; }
    // The frame's input whoever holds it; the UI events use it, so a capturing overlay's own
    // widgets still work.
    const InputState& screenInput() const { return input_; }
    // A full-screen overlay (an ad) takes the input until it releases it: the game beneath reads
    // none. A later capture replaces an earlier one; releasing an owner that does not hold it
    // does nothing.
    void CaptureInput(const void* owner) { inputOwner_ = owner; }
    void ReleaseInput(const void* owner) {
        if (inputOwner_ == owner) inputOwner_ = nullptr;
    }
    Screen& screen() { return screen_; }
    Resources& resources() { return resources_; }
    IPrefs& prefs() { return services_.prefs; }
    IAudioDevice& audio() { return services_.audio; }
    IBrowser& browser() { return services_.browser; }
    ITextMetrics& textMetrics() { return services_.text; }
    ITextInput& textInput() { return services_.textInput; }
    // The UI events (engine/internal); code outside the engine asks engine/ui/PointerQueries.h.
    EventSystem& eventSystem() { return *eventSystem_; }
    // Where save files are exported to and imported from; nullptr where there is no such place.
    ISaveFiles* saveFiles() { return saveFiles_; }
    void SetSaveFiles(ISaveFiles* saveFiles) { saveFiles_ = saveFiles; }
    Random& random() { return random_; }
    WallClock& wallClock() { return wallClock_; }
    // The immediate-mode GUI that OnGUI draws with.
    Gui& gui() { return gui_; }
    const detail::Clock& clock() const { return clock_; }

private:
    friend class GameObject;
    friend class Component;

    void NoteActivationChange(GameObject& object);
    void RetireCoroutines(std::vector<std::unique_ptr<Coroutine>>&& coroutines);
    std::vector<Component*> SnapshotComponents() const;
    void RunStarts();
    void RunUpdates();
    void RunCoroutines();
    void RunOnGUI();
    void ApplyDestroys();
    void ApplySceneLoad();
    void DestroyNow(GameObject& object);
    void ApplyAway();

    PlatformServices services_;
    Log log_;
    Time time_;
    InputState input_;
    InputState noInput_;
    const void* inputOwner_ = nullptr;
    Screen screen_;
    Resources resources_;
    std::unique_ptr<EventSystem> eventSystem_;
    Random random_;
    WallClock wallClock_;
    Gui gui_;
    detail::Clock clock_;
    DrawList drawList_;
    ISaveFiles* saveFiles_ = nullptr;
    PauseReasons pauseReasons_;
    bool away_ = false;
    bool pauseWhenAway_ = true;
    std::vector<std::pair<int, AwayListener>> awayListeners_;
    int nextAwayListener_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<GameObject*> pendingActivation_;
    std::vector<std::unique_ptr<Coroutine>> retiredCoroutines_;
    std::unordered_map<std::type_index, Component*> instances_;
    int buildDepth_ = 0;

    std::map<std::string, SceneBuilder> scenes_;
    std::map<std::string, ScenePictures> scenePictures_;
    std::vector<SceneListener> sceneLoaded_;
    std::optional<std::string> pendingScene_;
    SceneGate sceneGate_;
    std::string activeScene_;
};

}  // namespace engine
