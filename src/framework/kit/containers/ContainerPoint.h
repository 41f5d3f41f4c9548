// A placement slot handed out by a container: an offset in the space of a root transform.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Transform.h"

namespace ViredoVodededod {

struct ContainerPoint {
    engine::Ref<engine::Transform> root;
    engine::Vec3 offset{0};
    int layer = 0;
    int index = 0;

    void Init(engine::Transform* root_, engine::Vec3 offset_, int layer_, int index_) {
        root = root_;
        offset = offset_;
        layer = layer_;
        index = index_;
    }
    // The offset in world space; the offset itself while the root is absent.
    engine::Vec3 Position() const { return root ? root->transformPoint(offset) : offset; }
    // Whether this is the same slot as `o`, so an empty or foreign point is told apart.
    bool SameSlot(const ContainerPoint& o) const {
        return root == o.root && offset == o.offset && layer == o.layer && index == o.index;
    }
};

enum class ContainerCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };

// Hands out slots with UsePoint and takes them back with ReturnPoint, once Init has run.
class ContainerBase {
public:
    virtual ~ContainerBase() = default;
    virtual void Init() {}
    virtual ContainerPoint UsePoint() { return {}; }
    virtual void ReturnPoint(const ContainerPoint& /*point*/) {}
    virtual void AddLayer() {}

    engine::Transform* Root() const { return _root.get(); }
    void SetRoot(engine::Transform* root) { _root = root; }

protected:
    engine::Ref<engine::Transform> _root;
};

}  // namespace ViredoVodededod
