// Base of every behaviour attached to a game object. The runtime calls the hooks in this order:
//   Awake      once, the first time the object is active in hierarchy (even if disabled)
//   OnEnable   each time the component becomes enabled while its object is active
//   Start      once, before the first Update, only while enabled and active
//   Update     once per frame while enabled and active
//   OnDisable  each time that stops (disable, deactivate, destroy)
//   OnDestroy  once, when destroyed, if it woke
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"

namespace engine {

class GameObject;
class Runtime;
class Transform;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a timed sequence owned by this component; it runs to its first wait at once.
    void StartCoroutine(Task task);
    void StopAllCoroutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}

private:
    friend class GameObject;
    friend class Runtime;

    void StepCoroutines();
    // Logs the exception that ended a sequence, with the object's name.
    void ReportFailure(const Coroutine& coroutine);
    // The one place the enabled state is entered and left: OnEnable and OnDisable run in pairs.
    void EnterEnabled();
    void LeaveEnabled();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    std::vector<std::unique_ptr<Coroutine>> coroutines_;
};

}  // namespace engine
