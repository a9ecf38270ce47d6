#pragma once
// The host's drawing commands for single entities, each drawn with the drawing's current
// layer, linetype and linetype scale in the current space:
//   LINE    "Specify first point:", then "Specify next point or [Undo]:" (from the third
//           point on "[Close/Undo]"): a line per segment; Enter ends, Close goes back to
//           the first point, Undo takes the last segment back;
//   CIRCLE  "Specify center point for circle or [3P/2P/Ttr (tan tan radius)]:", then
//           "Specify radius of circle or [Diameter] <last>:"; 2P and 3P by points;
//   ARC     through three points: start, second point, end;
//   TEXT    the current style, "Specify start point of text or [Justify/Style]:", height
//           (TEXTSIZE) and rotation, then a text per "Enter text:" line until an empty one.
namespace host::ed {
void registerDrawCommands();
}
