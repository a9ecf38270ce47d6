#pragma once
// An entity drawn into the host's recorder as the platform draws it: starting from the
// entity's own traits.
#include <vector>

#include "host/gi/primitive.h"

class AcDbEntity;

namespace host::db {

// An entity's own colour, layer, linetype, line weight and linetype scale: the traits it is
// drawn with before it sets any of its own.
host::gi::TraitValues traitsOf(const AcDbEntity& entity);

// What an entity gives for its proxy graphics: its saveAs drawn into a recorder that starts
// from the entity's own properties. Empty when it draws nothing.
std::vector<host::gi::Primitive> recordProxyGraphics(AcDbEntity* entity);

}  // namespace host::db
