#pragma once
// Angles in radians.

namespace host::ge {

// The angle brought into [0, 2π): whole turns dropped, a negative angle turned forward, and an
// angle that rounds to a whole turn given as 0.
double normalizeAngle(double radians);

}  // namespace host::ge
