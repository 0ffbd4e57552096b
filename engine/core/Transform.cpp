/*
 * Keeps the object tree and converts between local and world placement. World values are not
 * stored: each getter climbs the parent links and combines the local values, so moving a parent
 * needs no update of its descendants. The setters do the reverse, dividing the parent's world
 * placement out of the requested one. A parent pointer and the matching entry in the parent's
 * child list have to change together, which setParent() and detachFromParent() see to.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The parent and children are left out of the initialiser list on purpose: a copy starts with a
// null parent and no children, so it is in nobody's child list.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
    updatesOff();
}

void Transform::updatesOff() { updates_ = false; }

std::unique_ptr<Transform> Transform::cloneDetached() const { return std::unique_ptr<Transform>(new Transform(*this)); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// Counts a transform as its own child, which is what lets setParent() refuse both itself and its
// descendants with one test.
bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Relies on this transform being in the parent's list, since the result of the search is
    // erased without a check.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(this)) {
        Log::error("cannot put \"", name(), "\" under its own descendant \"", parent->name(), "\"");
        return;
    }
    // The world values are read before the link changes, because afterwards the same getters would
    // climb the new parent chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. An axis on
        // which the parent's scale is 0 cannot be divided out and takes the world value as it is.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    // Whether an object is active in the hierarchy depends on its ancestors, so it is worked out
    // again under the new parent.
    if (gameObject()) gameObject()->refreshActiveInHierarchy();
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(s.begin() + siblingIndex());
    // Clamped after the removal, so the index counts positions among the other siblings. Of four
    // children the last valid index is 3, and the 4 that setAsLastSibling() passes ends up there.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are skipped, so "/a//b/" finds the same object as "a/b".
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->name() == segment) {
                // The first child of that name is taken and the search does not go back: if it
                // lacks the next segment, a later sibling of the same name is not tried.
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::scale(s, p->localScale_);
    return s;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

Vector3 Transform::position() const {
    Vector3 p = localPosition_;
    // Each step takes the point from one ancestor's space to the next: scale, then rotate, then
    // translate. Another order would give a different point.
    for (const Transform* t = parent_; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_.rotate(Vector3::scale(p, t->localScale_));
    return p;
}

void Transform::setPosition(Vector3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // Undoes the parent's placement in reverse order: translation, rotation, then scale. With an
    // unrotated parent at x 10 scaled by 2, world x 14 becomes local (14 - 10) / 2 = 2. An axis
    // with zero scale gets 0.
    Vector3 rel = parent_->rotation().inverse().rotate(world - parent_->position());
    Vector3 s = parent_->lossyScale();
    localPosition_ = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

void Transform::setRotation(Quaternion world) {
    localRotation_ = parent_ ? parent_->rotation().inverse() * world : world;
}

}  // namespace engine
