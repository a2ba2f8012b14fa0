// Position, scale and size of an object in its parent's space, and the parent/child links.
// World position = parent's world position + parent's world scale * local position; rotation
// turns only the object's own drawing.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;  // degrees, counter-clockwise
    // Size of the object's rectangle in local units (UI widgets); 0 for plain objects.
    Vec2 size;

    Vec2 position() const;
    void SetPosition(Vec2 world);
    Vec2 lossyScale() const;

    Transform* parent() const { return parent_; }
    // Keeps the local values (as a builder attaches a child).
    void SetParent(Transform* parent);
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetAsLastSibling();

private:
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
