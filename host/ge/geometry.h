#pragma once
// The whole geometry layer in one include.
#include "host/ge/circarc3d.h"
#include "host/ge/extents.h"
#include "host/ge/ge.h"
#include "host/ge/lineseg3d.h"
#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/scale3d.h"
#include "host/ge/tol.h"
#include "host/ge/vector2d.h"
#include "host/ge/vector3d.h"
