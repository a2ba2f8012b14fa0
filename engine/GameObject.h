// A named node of the scene hierarchy: an active flag, a transform and owned components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Runtime;

class GameObject {
public:
    GameObject(Runtime& runtime, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;

    Runtime& runtime() const { return runtime_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Re-parents, keeping local values; activation follows the new parent.
    void SetParent(GameObject* parent);
    GameObject* parent() const;

    // Adds a component; outside a build scope it wakes at once when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren() const {
        if (auto* own = GetComponent<T>()) return own;
        for (auto* child : transform_.children())
            if (auto* found = child->gameObject().GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool isPersistent() const;
    bool isDestroyed() const { return destroyed_; }

private:
    friend class Runtime;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // Brings every component of this subtree in line with its active state.
    void RefreshActivation();
    void RefreshComponent(Component& component, bool active);

    Runtime& runtime_;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
