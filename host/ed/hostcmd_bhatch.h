#pragma once
// The host's command-line hatch, -BHATCH (BHATCH is the same command here, there being no
// dialog):
//   Pick internal point or [Properties/Select objects/remove Islands/Advanced]:
//     a point     the smallest outline around it becomes a boundary (boundary_scene.h);
//                 none: "Valid hatch boundary not found." and the prompt again;
//     Properties  pattern name (or Solid), scale and angle, with HPNAME, HPSCALE and HPANG as
//                 the defaults and set to the answers (the angle asked in degrees);
//     Select      closed objects picked one by one, each a boundary of its own;
//     Advanced    [Associativity/Style/eXit]: associativity (yes by default) and the hatch
//                 style, until eXit or Enter;
//     Enter       the hatch of the boundaries chosen, in model space of the working drawing.
// Islands are not detected, so remove Islands has nothing to take away; Esc ends without a
// hatch.
//
// The hatch takes the pattern of HPNAME ("SOLID" fills), HPSCALE, HPANG (radians), the
// colour of CECOLOR ("BYLAYER", "BYBLOCK", an index "0".."256" or a standard colour's name),
// the current layer, and one loop per boundary. A boundary made of whole objects (a closed
// polyline, a circle, or lines, arcs and open polylines joined end to end) is a loop of
// those objects' ids, and the associative hatch is their persistent reactor; a boundary
// that takes only parts of objects (where they cross) is a loop of its vertices and bulges,
// which no object follows. The hatch is associative when it was asked to be and at least one
// loop has objects.
namespace host::ed {

void registerBhatchCommand();

}  // namespace host::ed
