#pragma once
// Transform: placement of an object and its place in the hierarchy. Children are ordered
// (sibling index); positions are local to the parent, rotations are Euler degrees
// (see Quaternion.h), scales multiply down the hierarchy.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform() { updatesOff(); }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    bool isChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // A descendant by a "/"-separated path of names ("panel/button"), inactive ones included.
    Transform* find(std::string_view path) const;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    // Product of the scales down to this object.
    Vector3 lossyScale() const;

    // A detached transform of the same kind carrying the local values (used by Instantiate).
    virtual std::unique_ptr<Transform> cloneDetached() const;

protected:
    Transform(const Transform& other);

private:
    friend class GameObject;
    friend class Engine;
    void updatesOff();
    void detachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
