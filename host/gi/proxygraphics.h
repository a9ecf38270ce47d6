#pragma once
// Proxy graphics: the binary record of what an entity draws, which DXF carries (groups 92 and
// 310) so that programs without the entity's class still show it. The record is a header (its
// byte count and command count) and a run of commands, each its byte count, its type and its
// data, little-endian and aligned to four bytes: extents, the traits as they change, then
// lines, outlines, circles, arcs and texts in world coordinates.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/gi/primitive.h"

namespace host::gi {

// Layers and linetypes are named by their position in their table.
struct ProxyTableIndex {
  std::function<std::uint32_t(AcDbObjectId)> layer;
  std::function<std::uint32_t(AcDbObjectId)> linetype;
};

std::vector<unsigned char> encodeProxyGraphics(const std::vector<Primitive>& primitives,
                                               const ProxyTableIndex& index);

}  // namespace host::gi
