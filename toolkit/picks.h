#pragma once
// One entity picked by the user and opened for notify; the caller closes it.
#include "host/db/entity.h"
#include "host/db/resbuf.h"

AcDbEntity* pickEntity();
AcDbEntity* pickEntityAndId(ads_name entityName, AcDbObjectId& id);
