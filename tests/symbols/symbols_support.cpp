#include "symbols_support.h"

#include <gtest/gtest.h>

#include "host/db/dictionary.h"
#include "host/db/line.h"
#include "host/db/resbuf.h"
#include "host/db/symboltables.h"
#include "host/db/xrecord.h"
#include "host/ed/sysvars.h"
#include "host/rx/rxclass.h"

namespace symtest {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

AcDbObjectId layer(const char* name, bool locked, bool off) {
  AcDbLayerTable* table = nullptr;
  EXPECT_EQ(working()->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  if (table->getAt(name, id) != Acad::eOk) {
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name);
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
  }
  table->close();
  AcDbLayerTableRecord* rec = nullptr;
  EXPECT_EQ(acdbOpenObject(rec, id, AcDb::kForWrite), Acad::eOk);
  rec->setIsLocked(locked);
  rec->setIsOff(off);
  rec->close();
  return id;
}

void loadLinetype(const char* name) {
  AcDbLinetypeTable* table = nullptr;
  working()->getLinetypeTable(table, AcDb::kForRead);
  bool has = table->has(name);
  table->close();
  if (!has) {
    ASSERT_EQ(working()->loadLineTypeFile(name, "acad.lin"), Acad::eOk) << name;
  }
}

namespace {
AcDbObjectId append(AcDbEntity* entity, const char* layerName, const char* linetype,
                    double linetypeScale) {
  layer(layerName);
  entity->setDatabaseDefaults(working());
  entity->setLayer(layerName);
  if (linetype) {
    if (std::string(linetype) != "BYLAYER") loadLinetype(linetype);
    EXPECT_EQ(entity->setLinetype(linetype), Acad::eOk);
  }
  entity->setLinetypeScale(linetypeScale);
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
  model->close();
  entity->close();
  return id;
}
}  // namespace

AcDbObjectId addPolyline(const std::vector<Vertex>& vertices, const char* layerName, bool closed,
                         const char* linetype, double linetypeScale) {
  auto* pline = new AcDbPolyline;
  for (const Vertex& v : vertices)
    pline->addVertexAt(pline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge, v.startWidth,
                       v.endWidth);
  pline->setClosed(closed);
  return append(pline, layerName, linetype, linetypeScale);
}

AcDbObjectId addLine(double x1, double y1, double x2, double y2, const char* linetype,
                     double linetypeScale, const char* layerName) {
  auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
  return append(line, layerName, linetype, linetypeScale);
}

std::vector<Vertex> verticesOf(AcDbObjectId id) {
  std::vector<Vertex> out;
  AcDbPolyline* pline = nullptr;
  if (acdbOpenObject(pline, id, AcDb::kForRead) != Acad::eOk) return out;
  for (unsigned int i = 0; i < pline->numVerts(); ++i) {
    AcGePoint2d p;
    Vertex v{};
    pline->getPointAt(i, p);
    v.x = p.x;
    v.y = p.y;
    pline->getBulgeAt(i, v.bulge);
    pline->getWidthsAt(i, v.startWidth, v.endWidth);
    out.push_back(v);
  }
  pline->close();
  return out;
}

double linetypeScaleOf(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return -1;
  double scale = entity->linetypeScale();
  entity->close();
  return scale;
}

std::string linetypeOf(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return "";
  char* name = entity->linetype();
  std::string out = name ? name : "";
  acutDelString(name);
  entity->close();
  return out;
}

bool isHighlighted(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  bool on = entity->isHighlighted();
  entity->close();
  return on;
}

std::string currentLinetype() {
  AcDbLinetypeTableRecord* rec = nullptr;
  if (acdbOpenObject(rec, working()->celtype(), AcDb::kForRead) != Acad::eOk) return "";
  std::string name = rec->name();
  rec->close();
  return name;
}

double sysvarReal(const char* name) {
  resbuf rb{};
  acedGetVar(name, &rb);
  return rb.resval.rreal;
}

namespace {
void addXrecord(AcDbDictionary* dict, const char* name, resbuf* values) {
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  EXPECT_EQ(dict->setAt(name, x, id), Acad::eOk);
  x->setFromRbChain(*values);
  acutRelRb(values);
  x->close();
}
}  // namespace

void writeKrDict(int s1, int s2, double e1, double e2) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(working()->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* kr = new AcDbDictionary;
  AcDbObjectId id;
  EXPECT_EQ(nod->setAt("KR_DICT", kr, id), Acad::eOk);
  nod->close();
  addXrecord(kr, "Scale", acutBuildList(70, s1, 70, s2, RTNONE));
  addXrecord(kr, "GaoCheng", acutBuildList(40, e1, 40, e2, RTNONE));
  kr->close();
}

std::vector<AcDbObjectId> entitiesOf(const char* className) {
  std::vector<AcDbObjectId> out;
  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForRead);
  for (const AcDbObjectId& id : model->entityIds())
    if (!id.isErased() && std::string(id.objectClass()->name()) == className) out.push_back(id);
  model->close();
  return out;
}

}  // namespace symtest
