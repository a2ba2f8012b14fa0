/*
 * Drives the game by calling components at set points of a frame, and keeps the object list usable
 * while those callbacks create and destroy things. The component phases walk snapshots of raw
 * pointers, so removal is deferred: Destroy and LoadScene only record a request, and ApplyStaged
 * carries it out after the last phase. Dying objects are flagged first, then notified, and freed
 * last. Activation changes are likewise gathered while a BuildScope is open and settled when the
 * outermost one closes.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/EngineLogItems.h"
#include "engine/internal/DrawListBuilder.h"
#include "engine/internal/EventSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {

Runtime::Runtime(PlatformServices services, const std::filesystem::path& contentRoot)
    : services_(services), resources_(contentRoot, services.textures, services.audio, log_),
      eventSystem_(std::make_unique<EventSystem>()) {}

Runtime::~Runtime() {
    // All flags go up before any callback runs, so a callback that calls Destroy on one of these
    // objects queues nothing and Find no longer returns them.
    for (auto& object : objects_) object->destroyed_ = true;
    for (auto& object : objects_)
        for (auto& component : object->components_) component->LeaveEnabled();
    for (auto& object : objects_)
        for (auto& component : object->components_)
            if (component->awoken_) component->OnDestroy();
    // Coroutine state is released while every object still exists, so anything its destructors
    // touch is still there.
    for (auto& object : objects_)
        for (auto& component : object->components_) component->coroutines_.clear();
    retiredCoroutines_.clear();
    objects_.clear();
}

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.transform().SetParent(&parent->transform());
    return object;
}

void Runtime::Destroy(GameObject& object) {
    // The flag is set only in DestroyNow, so one object can be queued twice; ApplyDestroys copes
    // with the repeat.
    if (!object.destroyed_) pendingDestroy_.push_back(&object);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because ApplySceneLoad looks at roots only and takes whole
    // subtrees with them.
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    root->gameObject().persistent_ = true;
}

GameObject* Runtime::Find(const std::string& name) const {
    for (auto& object : objects_)
        if (object->name == name && object->activeInHierarchy() && !object->destroyed_) return object.get();
    return nullptr;
}

Runtime::BuildScope::BuildScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.buildDepth_; }

Runtime::BuildScope::~BuildScope() {
    if (--runtime_.buildDepth_ > 0) return;
    // The list is moved out first, since waking objects can run game code that opens another scope
    // and adds to it.
    auto pending = std::move(runtime_.pendingActivation_);
    runtime_.pendingActivation_.clear();
    for (auto* object : pending) object->RefreshActivation();
}

void Runtime::NoteActivationChange(GameObject& object) {
    // An object noted several times is refreshed once, in the order of its first change.
    if (std::find(pendingActivation_.begin(), pendingActivation_.end(), &object) == pendingActivation_.end())
        pendingActivation_.push_back(&object);
}

void Runtime::RetireCoroutines(std::vector<std::unique_ptr<Coroutine>>&& coroutines) {
    // Ownership moves here instead of ending, so a coroutine handed over in the middle of its own
    // step lives until RunCoroutines or DestroyNow clears the list.
    for (auto& coroutine : coroutines) retiredCoroutines_.push_back(std::move(coroutine));
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Runtime::LoadScene(const std::string& name) {
    if (!scenes_.contains(name)) {
        log_.Error(log_items::kSceneNotRegistered, name);
        return;
    }
    // A later call before the load happens replaces the earlier one; an unregistered name leaves
    // it in place.
    pendingScene_ = name;
    DecodeSceneAhead(name);
}

void Runtime::SetScenePictures(const std::string& name, ScenePictures pictures) {
    scenePictures_[name] = std::move(pictures);
}

void Runtime::DecodeSceneAhead(const std::string& name) {
    auto found = scenePictures_.find(name);
    if (found == scenePictures_.end()) return;
    for (const ScenePicture& picture : found->second(*this)) resources_.DecodeAhead(picture.sprite, picture.drawnSize);
}

std::vector<Component*> Runtime::SnapshotComponents() const {
    // Callbacks may create objects and so reallocate objects_, which would break direct iteration.
    // Additions made during a phase are first seen by the next snapshot.
    std::vector<Component*> snapshot;
    for (auto& object : objects_)
        for (auto& component : object->components_) snapshot.push_back(component.get());
    return snapshot;
}

void Runtime::RunStarts() {
    // A component created during this walk, or later in the frame, gets its Start in the next
    // frame, and RunUpdates skips it until then.
    for (auto* component : SnapshotComponents())
        if (!component->started_ && component->enableNotified_ && !component->owner_->destroyed_) {
            component->started_ = true;
            component->Start();
        }
}

void Runtime::RunUpdates() {
    for (auto* component : SnapshotComponents())
        if (component->started_ && component->enableNotified_) component->Update();
}

void Runtime::RunCoroutines() {
    for (auto* component : SnapshotComponents())
        if (!component->coroutines_.empty()) component->StepCoroutines();
    retiredCoroutines_.clear();
}

void Runtime::RunOnGUI() {
    for (auto* component : SnapshotComponents())
        if (component->enableNotified_) component->OnGUI();
}

void Runtime::DestroyNow(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    // The vector grows while it is walked, so the loop goes by index: parents come first, then
    // their children, down to the leaves.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    for (auto* object : subtree) object->destroyed_ = true;
    for (auto* object : subtree) {
        eventSystem_->Forget(*object);
        for (auto& component : object->components_) {
            component->LeaveEnabled();
            component->StopAllCoroutines();
        }
    }
    // OnDestroy waits for a second pass, when the whole subtree has left the enabled state.
    // Components that never woke are skipped.
    for (auto* object : subtree)
        for (auto& component : object->components_)
            if (component->awoken_) component->OnDestroy();
    // A surviving parent would otherwise keep a dangling pointer in its child list.
    root.transform().SetParent(nullptr);
    retiredCoroutines_.clear();
    // This must come before the erase below, because the test reads the owner through the cached
    // component.
    std::erase_if(instances_, [](const auto& entry) { return entry.second && entry.second->gameObject().isDestroyed(); });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->destroyed_; });
}

void Runtime::ApplyDestroys() {
    // OnDestroy may queue further objects, so batches are taken until none is left.
    while (!pendingDestroy_.empty()) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto* object : pending) {
            // The pointer is compared before it is dereferenced: if a parent and its child are
            // both queued, destroying the parent already frees the child.
            bool alive = std::any_of(objects_.begin(), objects_.end(),
                                     [object](const auto& owned) { return owned.get() == object; });
            if (alive && !object->destroyed_) DestroyNow(*object);
        }
    }
}

void Runtime::ApplySceneLoad() {
    if (!pendingScene_ || (sceneGate_ && !sceneGate_(*pendingScene_))) return;
    std::string name = std::move(*pendingScene_);
    // Cleared before the builder runs, so a LoadScene call from the builder or a listener stays
    // staged for the next pass.
    pendingScene_.reset();
    // Roots are collected first because DestroyNow erases from objects_.
    std::vector<GameObject*> leaving;
    for (auto& object : objects_)
        if (!object->transform().parent() && !object->persistent_) leaving.push_back(object.get());
    for (auto* object : leaving)
        if (!object->destroyed_) DestroyNow(*object);
    activeScene_ = name;
    prefs().Checkpoint();
    {
        // The scope closes before the listeners are called, so they meet the new scene already
        // awake.
        BuildScope scope(*this);
        scenes_[name](*this);
    }
    for (auto& listener : sceneLoaded_) listener(name);
}

void Runtime::ApplyStaged() {
    ApplyDestroys();
    ApplySceneLoad();
    // Catches objects that the new scene's builder, wake-up or listeners destroyed, so they are
    // gone before the draw list is built.
    ApplyDestroys();
}

void Runtime::Pause(PauseReason reason) {
    if (pauseReasons_.Add(reason) && reason == PauseReason::Away) services_.audio.SetPaused(true);
}

void Runtime::Resume(PauseReason reason) {
    if (pauseReasons_.Remove(reason) && reason == PauseReason::Away) services_.audio.SetPaused(false);
}

void Runtime::SetAway(bool away) {
    const bool changed = away != away_;
    away_ = away;
    // The pause state is settled before the listeners hear of the change. Repeated reports of the
    // same state stop at the check below.
    ApplyAway();
    if (!changed) return;
    // A copy: a listener may add or remove listeners.
    const auto listeners = awayListeners_;
    for (const auto& [id, listener] : listeners) listener(away);
}

int Runtime::AddAwayListener(AwayListener listener) {
    awayListeners_.emplace_back(nextAwayListener_, std::move(listener));
    return nextAwayListener_++;
}

void Runtime::RemoveAwayListener(int id) {
    std::erase_if(awayListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Runtime::SetPauseWhenAway(bool pause) {
    pauseWhenAway_ = pause;
    ApplyAway();
}

void Runtime::ApplyAway() {
    if (away_ && pauseWhenAway_)
        Pause(PauseReason::Away);
    else
        Resume(PauseReason::Away);
}

void Runtime::Frame(float deltaSeconds, const InputState& input) {
    input_ = input;
    // Pausing later in this frame leaves its deltaTime as it is; game time stands still from the
    // next frame.
    time_.Advance(deltaSeconds, IsPaused());
    clock_ = {time_.time(), time_.frameCount()};
    Canvas::SyncAll(*this);
    RunStarts();
    eventSystem_->Process(*this);
    RunUpdates();
    RunCoroutines();
    gui_.BeginFrame(input_, services_.text, {static_cast<float>(screen_.width), static_cast<float>(screen_.height)});
    RunOnGUI();
    ApplyStaged();
    BuildDrawList(*this, drawList_);
}

}  // namespace engine
