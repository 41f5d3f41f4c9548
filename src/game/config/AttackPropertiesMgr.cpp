/*
 * Loads the attack rows into a map keyed by their id and looks them up there.
 */
#include "game/config/AttackPropertiesMgr.h"

#include "game/config/Files.h"
#include "platform/TableReader.h"

namespace Ruinfield {

void AttackProperties::describe(engine::Fields<AttackProperties>& f) {
    using A = AttackProperties;
    f("id", &A::id)("radius", &A::radius)("force", &A::force)("speed", &A::speed)("attackCD", &A::attackCD)(
        "amplitude", &A::amplitude)("frequency", &A::frequency)("sustainTime", &A::sustainTime)(
        "decayTime", &A::decayTime);
}

void AttackPropertiesMgr::Init() {
    TableReader::TryReadKeyed(Files::attackProperties, &AttackProperties::id, _attackPropertiesDic);
}

const AttackProperties* AttackPropertiesMgr::GetAttackProperties(int id) const {
    // Uses find because operator[] would insert an empty row for an unknown id, and a const map
    // does not offer it.
    auto it = _attackPropertiesDic.find(id);
    return it == _attackPropertiesDic.end() ? nullptr : &it->second;
}

}  // namespace Ruinfield
