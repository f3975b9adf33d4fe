/*
 * Turns a collider's volume into the Bullet shape that fills the same space, and keeps layer masks
 * in the two user integers of a shape. StoreIn has to run before two shapes are compared, since
 * ShapesMeet reads the masks back from there.
 */
#include "engine/physics/shapes.hpp"

#include "engine/physics/bullet_math.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

namespace Engine {

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    if (volume.Form == Volume::Kind::Ground) {
        return std::make_unique<btStaticPlaneShape>(ToBullet(kUp), 0.0f);
    }
    // Bullet takes half extents, so the corner Core.Max serves as it is for a core centred on the
    // frame.
    if (volume.Form == Volume::Kind::Box) {
        return std::make_unique<btBoxShape>(ToBullet(volume.Core.Max));
    }
    // Bullet's capsule height leaves out the round ends: Max.y 0.5 and Radius 0.5 give 1, for 2
    // overall.
    if (volume.Core.Max.y > 0.0f) {
        return std::make_unique<btCapsuleShape>(volume.Radius, volume.Core.Max.y * 2.0f);
    }
    return std::make_unique<btSphereShape>(volume.Radius);
}

ShapeLayers ShapeLayers::Of(const btCollisionShape& shape) {
    return {{static_cast<uint32_t>(shape.getUserIndex())}, {static_cast<uint32_t>(shape.getUserIndex2())}};
}

void ShapeLayers::StoreIn(btCollisionShape& shape) const {
    shape.setUserIndex(static_cast<int>(IsOn.Bits));
    shape.setUserIndex2(static_cast<int>(Meets.Bits));
}

bool ShapesMeet(const btCollisionShape* one, const btCollisionShape* other) {
    const ShapeLayers first = ShapeLayers::Of(*one);
    const ShapeLayers second = ShapeLayers::Of(*other);
    // Both sides have to agree; one willing mask is not enough.
    return (first.IsOn.Bits & second.Meets.Bits) != 0 && (second.IsOn.Bits & first.Meets.Bits) != 0;
}

} // namespace Engine
