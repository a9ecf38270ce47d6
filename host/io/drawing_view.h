#pragma once
// The SVG view of a drawing's model space: every visible entity drawn (worldDraw) into one
// recorder with its own properties as traits, entities and primitives on layers that are
// off or frozen left out, BYLAYER colours resolved through their layer's colour.
#include <string>

#include "host/gi/svg.h"

class AcDbDatabase;

namespace host::io {

std::string modelSpaceSvg(AcDbDatabase* db, const host::gi::SvgOptions& options = {});

}  // namespace host::io
