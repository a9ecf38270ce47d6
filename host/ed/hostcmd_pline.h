#pragma once
// PLINE: a lightweight polyline drawn point by point, as the platform's command line asks:
//   Specify start point:  Current line-width is W
//   Specify next point or [Arc/Halfwidth/Length/Undo/Width]:  (Close from the third vertex)
//   Arc mode: "Specify endpoint of arc or [Angle/CEnter/CLose/Direction/Halfwidth/Line/
//   Radius/Second pt/Undo/Width]:" - an endpoint continues the last segment's direction,
//   Second pt takes an arc through a second point.
// Width and Halfwidth ask a starting and an ending width (the ending one defaults to the
// starting one); the ending width goes on to the segments that follow and becomes PLINEWID.
// Undo takes the last segment back; Enter ends; Close closes the polyline and ends.
namespace host::ed {
void registerPlineCommand();
}
