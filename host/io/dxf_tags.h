#pragma once
// The DXF tag layer: groups, their value types, reading and writing ASCII DXF text.
#include "host/io/dxf_tag.h"         // IWYU pragma: export
#include "host/io/dxf_tag_reader.h"  // IWYU pragma: export
#include "host/io/dxf_tag_writer.h"  // IWYU pragma: export
