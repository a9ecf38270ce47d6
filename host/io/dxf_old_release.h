#pragma once
// Records of releases before subclass markers (R12 and older: AC1009 and below). Such a
// record holds the same groups as its later form, one after another; the host's classes read
// their groups section by section after the markers, so the reader gives such a record its
// markers first, each section holding the groups that belong to it.
#include <string_view>
#include <vector>

#include "host/io/dxf_tag.h"

namespace host::io::detail {

// True for the $ACADVER of a release whose records have no subclass markers.
bool isReleaseWithoutMarkers(std::string_view acadver);

// The record's groups (after its 0 group) with subclass markers put in, for the record types
// the host reads through classes; false, `out` untouched, for another type or a record that
// has a marker already. The handle, owner and application groups stay first, extended data
// stays last; within a section the groups keep their order.
bool withSubclassMarkers(std::string_view type, const std::vector<host::dxf::Tag>& groups,
                         std::vector<host::dxf::Tag>& out);

// The record's groups with its elevation (group 38, older releases' z of an entity) made the
// z of each of its points whose z is 0 or missing, as later releases give it, and group 38
// dropped; false, `out` untouched, for a record without 38, one whose 38 is no number, or a
// type whose points are not known here.
bool withElevationFolded(std::string_view type, const std::vector<host::dxf::Tag>& groups,
                         std::vector<host::dxf::Tag>& out);

}  // namespace host::io::detail
