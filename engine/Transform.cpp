/*
 * Works out world values by walking up the parent chain on each call, with nothing cached, and
 * keeps both ends of a parent/child link in step.
 */
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

Vec2 Transform::position() const {
    if (!parent_) return localPosition;
    return parent_->position() + parent_->lossyScale() * localPosition;
}

void Transform::SetPosition(Vec2 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec2 scale = parent_->lossyScale();
    Vec2 offset = world - parent_->position();
    // Inverts position(): with the parent at 10, a world scale of 2 and a target of 16, the local
    // value is 3. An axis with zero scale gets 0 instead of a division by zero.
    localPosition = {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0};
}

Vec2 Transform::lossyScale() const {
    if (!parent_) return localScale;
    return parent_->lossyScale() * localScale;
}

void Transform::SetParent(Transform* parent) {
    if (parent_ == parent) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

}  // namespace engine
