// Compounds that mostly grow: rubble settles into them piece by piece.
//
// Bullet's compound algorithm forgets every child's algorithm, and with them their contact points,
// whenever the compound's shape changes at all, so each piece settling into a chunk made every
// pair with that chunk find its contacts again. A compound marked as growing keeps what it knows
// of the children it already had while children are only added; a removal, which moves another
// child into the freed place, still starts the pair afresh.
#pragma once

class btCollisionDispatcher;
class btCompoundShape;

namespace engine::growing_compound {

// Marks `shape` as growing from now on: its pairs keep the algorithms of the children it has while
// it is only added to. Called again after each removal of a child.
void mark(btCompoundShape& shape);
// Puts the algorithm in for every pair of a compound and anything but another compound.
void install(btCollisionDispatcher& dispatcher);

}  // namespace engine::growing_compound
