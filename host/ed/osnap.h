#pragma once
// Object snaps of point input. A snap override typed where a point is asked ("END", "MID",
// "CEN", "INS", "NEA", "NOD", "PER", "QUA", "TAN", their long forms and "_" forms) makes the
// next point snap to that kind of point of an entity under the aperture (the pick box round
// the point), answered by the entities' getOsnapPoints; the nearest one is taken. Without an
// override the running snaps of OSMODE apply to points typed as answers when OSNAPCOORD is 0
// or 2 (1, the host's default, lets typed coordinates stand as typed), unless OSMODE has its
// "off" bit (16384). A running snap that finds nothing leaves the point as typed.
#include <string>

namespace host::ed {

// The OSMODE bits of an override keyword; false when the text is none.
bool osnapOverride(const std::string& text, int& modes);

enum class SnapAnswer { kNotAPoint, kPoint, kNoSnapPoint };
// Reads a point answer and snaps it by the override's modes (0: the running snaps).
SnapAnswer snappedPoint(const std::string& text, int overrideModes, const double last[3],
                        double out[3]);

}  // namespace host::ed
