#pragma once
// Answers the line commands ask for: a width with its default, and a point of the current
// coordinate system taken into the world.
#include "host/db/resbuf.h"
#include "host/ge/point3d.h"

// Enter gives the default; false for a cancel or anything but a number.
bool askWidth(const char* prompt, double defaultWidth, double& width);
AcGePoint3d userToWorld(const ads_point p);
// A point (no base point) as a world point; false for anything but a point.
bool askWorldPoint(const char* prompt, AcGePoint3d& point);
