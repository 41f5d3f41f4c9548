// Materials shared by look: the one material of given fields (the name aside) for everyone who
// asks while anyone holds it, so that draws of one look batch into one call.
#pragma once

#include "engine/render/Material.h"

#include <memory>

namespace engine {

// Whoever wants to change theirs copies it first.
std::shared_ptr<Material> shareMaterial(const Material& fields);

}  // namespace engine
