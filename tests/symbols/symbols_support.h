#pragma once
// Small drawing helpers of the symbol tests: lines and layers in the working drawing, read
// back by id.
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/polyline.h"
#include "host/ge/point2d.h"

namespace symtest {

AcDbDatabase* working();
// A layer of that name (made when missing), locked or off as asked.
AcDbObjectId layer(const char* name, bool locked = false, bool off = false);
// Loads a linetype of the installation's acad.lin into the working drawing.
void loadLinetype(const char* name);

struct Vertex {
  double x, y, bulge = 0.0, startWidth = -1.0, endWidth = -1.0;
};
AcDbObjectId addPolyline(const std::vector<Vertex>& vertices, const char* layerName = "0",
                         bool closed = false, const char* linetype = nullptr,
                         double linetypeScale = 1.0);
AcDbObjectId addLine(double x1, double y1, double x2, double y2, const char* linetype,
                     double linetypeScale, const char* layerName = "0");

// What a polyline holds, for comparisons.
std::vector<Vertex> verticesOf(AcDbObjectId id);
double linetypeScaleOf(AcDbObjectId id);
std::string linetypeOf(AcDbObjectId id);
bool isHighlighted(AcDbObjectId id);
std::string currentLinetype();
double sysvarReal(const char* name);
// The drawing dictionary KR_DICT as the suite writes it: the scale denominators as shorts, the
// drawing y of a reference elevation and that elevation as reals.
void writeKrDict(int s1, int s2, double e1, double e2);
// The model-space entities of a class, by class name.
std::vector<AcDbObjectId> entitiesOf(const char* className);

}  // namespace symtest
