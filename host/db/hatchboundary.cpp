#include "host/db/hatchboundary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/gi/recorder.h"

namespace host::db {
namespace {
using host::gi::Primitive;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A run of the outline: vertices and the bulge of each segment (a closed run has one more
// segment, back to its start).
struct Piece {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  bool closed = false;
};

AcGePoint2d flat(const AcGeMatrix3d& toPlane, const AcGePoint3d& p) {
  const AcGePoint3d q = toPlane * p;
  return {q.x, q.y};
}

Piece circlePiece(const Primitive& p, const AcGeMatrix3d& toPlane, double turn) {
  Piece piece;
  piece.points = {flat(toPlane, p.startPoint()), flat(toPlane, p.pointAt(std::numbers::pi))};
  piece.bulges = {turn, turn};
  piece.closed = true;
  return piece;
}

void addPrimitive(const Primitive& p, const AcGeMatrix3d& toPlane, std::vector<Piece>& pieces) {
  // Arcs turn counter-clockwise in the plane when their normal points to the plane's side.
  const double turn = (toPlane * p.normal).z >= 0.0 ? 1.0 : -1.0;
  switch (p.kind) {
    case Primitive::Polyline:
    case Primitive::Polygon: {
      Piece piece;
      for (const AcGePoint3d& q : p.points) piece.points.push_back(flat(toPlane, q));
      if (piece.points.size() < 2) return;
      piece.closed = p.kind == Primitive::Polygon;
      if (!piece.closed && piece.points.size() > 3 &&
          (piece.points.front() - piece.points.back()).length() <= 1e-12) {
        piece.points.pop_back();
        piece.closed = true;
      }
      piece.bulges.assign(piece.closed ? piece.points.size() : piece.points.size() - 1, 0.0);
      pieces.push_back(std::move(piece));
      return;
    }
    case Primitive::Circle:
      pieces.push_back(circlePiece(p, toPlane, turn));
      return;
    case Primitive::Arc: {
      if (p.sweep >= kTwoPi - 1e-9) {
        pieces.push_back(circlePiece(p, toPlane, turn));
        return;
      }
      const double bulge = std::tan(p.sweep / 4.0) * turn;
      const AcGePoint2d s = flat(toPlane, p.startPoint()), e = flat(toPlane, p.endPoint());
      Piece piece;
      if (p.arcType == kAcGiArcSector) {
        piece.points = {flat(toPlane, p.center), s, e};
        piece.bulges = {0.0, bulge, 0.0};
        piece.closed = true;
      } else if (p.arcType == kAcGiArcChord) {
        piece.points = {s, e};
        piece.bulges = {bulge, 0.0};
        piece.closed = true;
      } else {
        piece.points = {s, e};
        piece.bulges = {bulge};
      }
      pieces.push_back(std::move(piece));
      return;
    }
    case Primitive::Text:
      return;
  }
}

void reverse(Piece& piece) {
  std::reverse(piece.points.begin(), piece.points.end());
  std::reverse(piece.bulges.begin(), piece.bulges.end());
  for (double& b : piece.bulges) b = -b;
}

// Chains open pieces end to end into one closed loop.
bool chain(std::vector<Piece>& pieces, double tol, Piece& loop) {
  if (pieces.size() == 1 && pieces[0].closed) {
    loop = pieces[0];
    return true;
  }
  for (const Piece& p : pieces)
    if (p.closed) return false;
  loop = pieces[0];
  std::vector<bool> used(pieces.size(), false);
  used[0] = true;
  auto near = [tol](const AcGePoint2d& a, const AcGePoint2d& b) { return (a - b).length() <= tol; };
  for (size_t added = 1; added < pieces.size(); ++added) {
    bool found = false;
    for (size_t j = 0; j < pieces.size() && !found; ++j) {
      if (used[j]) continue;
      if (near(pieces[j].points.back(), loop.points.back()) &&
          !near(pieces[j].points.front(), loop.points.back()))
        reverse(pieces[j]);
      if (!near(pieces[j].points.front(), loop.points.back())) continue;
      loop.points.insert(loop.points.end(), pieces[j].points.begin() + 1, pieces[j].points.end());
      loop.bulges.insert(loop.bulges.end(), pieces[j].bulges.begin(), pieces[j].bulges.end());
      used[j] = found = true;
    }
    if (!found) return false;
  }
  if (loop.points.size() < 3 || !near(loop.points.front(), loop.points.back())) return false;
  loop.points.pop_back();
  loop.closed = true;
  return true;
}

double extentOf(const std::vector<Piece>& pieces) {
  double size = 1.0;
  for (const Piece& p : pieces)
    for (const AcGePoint2d& q : p.points) size = std::max({size, std::fabs(q.x), std::fabs(q.y)});
  return size;
}

Acad::ErrorStatus closeUp(std::vector<Piece>& pieces, std::vector<AcGePoint2d>& vertices,
                          std::vector<double>& bulges) {
  if (pieces.empty()) return Acad::eInvalidInput;
  const double tol = 1e-9 * extentOf(pieces);
  Piece loop;
  if (!chain(pieces, tol, loop)) return Acad::eInvalidInput;
  // Segments of no length add nothing.
  vertices.clear();
  bulges.clear();
  for (size_t i = 0; i < loop.points.size(); ++i) {
    const AcGePoint2d& next = loop.points[(i + 1) % loop.points.size()];
    if ((next - loop.points[i]).length() <= tol && loop.points.size() > 1) continue;
    vertices.push_back(loop.points[i]);
    bulges.push_back(loop.bulges[i]);
  }
  return vertices.size() >= 2 ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus record(const AcDbEntity* entity, const AcGeMatrix3d& toPlane,
                         std::vector<Piece>& pieces) {
  host::gi::Recorder recorder;
  AcDbObject::HostAccess access(entity);
  const_cast<AcDbEntity*>(entity)->worldDraw(&recorder);
  for (const Primitive& p : recorder.primitives()) addPrimitive(p, toPlane, pieces);
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus boundaryFromEntity(const AcDbEntity* entity, const AcGeMatrix3d& worldToPlane,
                                     std::vector<AcGePoint2d>& vertices,
                                     std::vector<double>& bulges) {
  if (!entity) return Acad::eNullEntityPointer;
  std::vector<Piece> pieces;
  record(entity, worldToPlane, pieces);
  return closeUp(pieces, vertices, bulges);
}

Acad::ErrorStatus boundaryFromEntities(const std::vector<AcDbObjectId>& ids,
                                       const AcGeMatrix3d& worldToPlane,
                                       std::vector<AcGePoint2d>& vertices,
                                       std::vector<double>& bulges) {
  std::vector<Piece> pieces;
  for (const AcDbObjectId& id : ids) {
    if (id.isNull() || !id.stub()) return Acad::eNullObjectId;
    if (id.isErased()) return Acad::eWasErased;
    auto* entity = AcDbEntity::cast(id.stub()->object);
    if (!entity) return Acad::eNotAnEntity;
    record(entity, worldToPlane, pieces);
  }
  return closeUp(pieces, vertices, bulges);
}

}  // namespace host::db
