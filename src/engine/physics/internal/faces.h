#pragma once

#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>

namespace gb::physics {

/// Knowing its faces, a solid lands on all its corners in one step. Otherwise Bullet finds one
/// point a step, and at this small scale the solid rocks from corner to corner and sinks.
///
/// Gives a solid the faces that contacts are clipped against, at the scale it has now. It is made
/// for a few dozen corners at most, where it takes a fraction of the time of Bullet's own search:
/// an object that breaks brings a hundred new solids in one frame.
void FindFaces(btPolyhedralConvexShape& solid);

/// Makes the faces that were found follow a change of the solid's scale by that factor.
void StretchFaces(btPolyhedralConvexShape& solid, const btVector3& factor);

}  // namespace gb::physics
