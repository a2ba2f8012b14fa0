/*
 * Keeps component hooks in step with the hierarchy. Changing the active flag, the parent or the
 * component list leads to RefreshComponent, which wakes, enables or disables a component according
 * to the state of its object and ancestors. While the runtime is building, the change is only
 * noted with it and no hook is run from here.
 */
#include "engine/GameObject.h"

#include "engine/Runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string objectName)
    : name(std::move(objectName)), runtime_(runtime), transform_(*this) {}

GameObject::~GameObject() {
    transform_.SetParent(nullptr);
    // Walks a copy, so the loop does not depend on what SetParent does to the list.
    for (auto* child : std::vector<Transform*>(transform_.children())) child->SetParent(nullptr);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

GameObject* GameObject::parent() const {
    auto* p = transform_.parent();
    return p ? &p->gameObject() : nullptr;
}

bool GameObject::isPersistent() const {
    const Transform* root = &transform_;
    while (root->parent()) root = root->parent();
    // Only the root's flag counts; one set on a child has no effect while it has a parent.
    return root->gameObject().persistent_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::SetParent(GameObject* newParent) {
    transform_.SetParent(newParent ? &newParent->transform() : nullptr);
    RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before any hook can run, since gameObject() dereferences it.
    component->owner_ = this;
    components_.push_back(std::move(component));
    if (runtime_.building())
        runtime_.NoteActivationChange(*this);
    else
        RefreshComponent(*components_.back(), activeInHierarchy());
}

void GameObject::RefreshActivation() {
    if (destroyed_) return;
    if (runtime_.building()) {
        runtime_.NoteActivationChange(*this);
        return;
    }
    bool active = activeInHierarchy();
    // Hooks may add components or children; walk by index over what exists now.
    for (size_t i = 0; i < components_.size(); ++i) RefreshComponent(*components_[i], active);
    // Copied so that hooks run further down can re-parent objects without upsetting this loop.
    auto children = transform_.children();
    for (auto* child : children) child->gameObject().RefreshActivation();
}

void GameObject::RefreshComponent(Component& component, bool active) {
    if (!active) {
        component.LeaveEnabled();
        // Only deactivation stops sequences here; the branch for a disabled component on an active
        // object does not.
        component.StopAllCoroutines();
        return;
    }
    if (!component.awoken_) {
        // Set before the call, so a refresh triggered from inside Awake cannot run it twice.
        component.awoken_ = true;
        component.Awake();
        if (!activeInHierarchy()) return;  // Awake deactivated its own object
    }
    if (component.enabled_)
        component.EnterEnabled();
    else
        component.LeaveEnabled();
}

}  // namespace engine
