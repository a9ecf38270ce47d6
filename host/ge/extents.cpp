#include "host/ge/extents.h"

#include <algorithm>

#include "host/ge/matrix3d.h"

namespace {
constexpr double kFar = 1e20;
}  // namespace

AcDbExtents::AcDbExtents() : m_min(kFar, kFar, kFar), m_max(-kFar, -kFar, -kFar) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& a, const AcGePoint3d& b) : AcDbExtents() {
  addPoint(a);
  addPoint(b);
}

bool AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max) {
  if (min.x > max.x || min.y > max.y || min.z > max.z) return false;
  m_min = min;
  m_max = max;
  return true;
}

bool AcDbExtents::isValid() const {
  return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z;
}

void AcDbExtents::addPoint(const AcGePoint3d& p) {
  m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
  m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& other) {
  if (!other.isValid()) return;
  addPoint(other.m_min);
  addPoint(other.m_max);
}

void AcDbExtents::expandBy(const AcGeVector3d& v) {
  if (!isValid()) return;
  for (unsigned int i = 0; i < 3; ++i) {
    if (v[i] > 0.0) m_max[i] += v[i];
    else m_min[i] += v[i];
  }
}

void AcDbExtents::transformBy(const AcGeMatrix3d& m) {
  if (!isValid()) return;
  AcDbExtents box;
  for (int corner = 0; corner < 8; ++corner) {
    AcGePoint3d p((corner & 1) ? m_max.x : m_min.x, (corner & 2) ? m_max.y : m_min.y,
                  (corner & 4) ? m_max.z : m_min.z);
    box.addPoint(p.transformBy(m));
  }
  *this = box;
}

bool AcDbExtents::contains(const AcGePoint3d& p) const {
  return p.x >= m_min.x && p.x <= m_max.x && p.y >= m_min.y && p.y <= m_max.y &&
         p.z >= m_min.z && p.z <= m_max.z;
}
