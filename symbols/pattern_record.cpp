/*
 * Reads and edits the data that pattern lines keep in a plain AcDbPolyline: a side marker in the
 * first bulge, the first width and the vertex positions. Point lists pass through a filer as bare
 * points with no length of their own, so the caller has to store the count, and writer and reader
 * must agree on it.
 */
#include "symbols/pattern_record.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

bool isLeftSideBulge(double bulge) {
  // A bulge that differs in its last bit already means right, so the marker must be stored as the
  // constant itself, not as a calculated value.
  return std::bit_cast<std::uint64_t>(bulge) == std::bit_cast<std::uint64_t>(kLeftSideBulge);
}

bool patternOnLeft(const AcDbPolyline& pl) {
  double bulge = 0.0;
  return pl.numVerts() > 1 && pl.getBulgeAt(0, bulge) == Acad::eOk && isLeftSideBulge(bulge);
}

double startWidth(const AcDbPolyline& pl) {
  double start = 0.0, end = 0.0;
  if (pl.numVerts() == 0 || pl.getWidthsAt(0, start, end) != Acad::eOk) return 0.0;
  return start;
}

void worldVertices(const AcDbPolyline& pl, AcGePoint3dArray& points, bool append) {
  const int n = static_cast<int>(pl.numVerts());
  // Appending 4 vertices to 3 points makes the length 7 and writes from index 3.
  const int from = append ? points.length() : 0;
  points.setLogicalLength(from + n);
  AcGePoint3d* out = points.asArrayPtr() + from;
  // In the world's own plane the conversion is the elevation alone: no axes to work out per
  // vertex (this runs at every draw and drag frame).
  const AcGeVector3d normal = pl.normal();
  if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0) {
    const double z = pl.elevation();
    for (int i = 0; i < n; ++i) {
      AcGePoint2d p;
      pl.getPointAt(static_cast<unsigned>(i), p);
      out[i].set(p.x, p.y, z);
    }
    return;
  }
  // For a tilted plane the 3D overload converts each vertex to world coordinates.
  for (int i = 0; i < n; ++i) pl.getPointAt(static_cast<unsigned>(i), out[i]);
}

void moveVertices(AcDbPolyline& pl, const AcDbIntArray& indices, const AcGeVector3d& offset) {
  for (int k = 0; k < indices.length(); ++k) {
    AcGePoint3d p;
    // An index that is negative or past the last vertex is skipped, and the rest still move.
    if (indices[k] < 0 || pl.getPointAt(static_cast<unsigned>(indices[k]), p) != Acad::eOk)
      continue;
    p += offset;
    pl.setPointAt(static_cast<unsigned>(indices[k]), AcGePoint2d(p.x, p.y));
  }
}

Adesk::Int32 recordedCount(Adesk::Int32 count, const AcGePoint3dArray& points) {
  // With 9 points, a count of 12 becomes 9 and -1 becomes 0.
  return std::clamp(count, 0, points.length());
}

void writePointList(AcDbDwgFiler* filer, Adesk::Int32 count, const AcGePoint3dArray& points) {
  for (Adesk::Int32 i = 0; i < count; ++i) filer->writePoint3d(points[i]);
}

Acad::ErrorStatus readPointList(AcDbDwgFiler* filer, Adesk::Int32 count, AcGePoint3dArray& points) {
  if (count < 0 || count > kMaxRecordPoints) {
    filer->setFilerStatus(Acad::eFilerError);
    return Acad::eFilerError;
  }
  // The list grows as points arrive, so a large count in a short record stops at the first filer
  // error instead of reserving space for all of it.
  std::vector<AcGePoint3d> read;
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    read.push_back(p);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  points.setLogicalLength(0);
  for (const AcGePoint3d& p : read) points.append(p);
  return Acad::eOk;
}
