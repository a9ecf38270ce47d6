#pragma once
// What a legend left in model space of the working database, entity by entity in the order
// they were appended, as plain values to compare.
#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/db/symboltables.h"
#include "host/db/text.h"
#include "host/rx/rxclass.h"

namespace legendtest {

inline AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

struct Drawn {
  std::string kind;  // "text", "polyline", "hatch", "insert"
  std::string text;  // the text, the hatch pattern or the block name
  AcGePoint3d at;    // text or insertion point
  double height = 0, sx = 1, sy = 1;  // text height; hatch scale in sx; insert scales
  std::vector<AcGePoint2d> vertices;  // polyline
  bool closed = false;
  int colour = 0;
};

inline std::vector<Drawn> drawnEntities() {
  std::vector<Drawn> out;
  AcDbBlockTableRecord* model = nullptr;
  if (acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return out;
  for (const AcDbObjectId& id : model->entityIds()) {
    if (id.isErased()) continue;
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
    Drawn d;
    d.colour = e->colorIndex();
    if (auto* t = AcDbText::cast(e)) {
      d.kind = "text";
      d.text = t->textStringConst();
      d.at = t->position();
      d.height = t->height();
    } else if (auto* p = AcDbPolyline::cast(e)) {
      d.kind = "polyline";
      for (unsigned i = 0; i < p->numVerts(); ++i) {
        AcGePoint2d v;
        p->getPointAt(i, v);
        d.vertices.push_back(v);
      }
      d.closed = p->isClosed();
    } else if (auto* h = AcDbHatch::cast(e)) {
      d.kind = "hatch";
      d.text = h->patternName();
      d.sx = h->patternScale();
    } else if (auto* r = AcDbBlockReference::cast(e)) {
      d.kind = "insert";
      AcDbBlockTableRecord* block = nullptr;
      if (acdbOpenObject(block, r->blockTableRecord(), AcDb::kForRead) == Acad::eOk) {
        d.text = block->name();
        block->close();
      }
      d.at = r->position();
      d.sx = r->scaleFactors().sx;
      d.sy = r->scaleFactors().sy;
    } else {
      d.kind = e->isA()->name();
    }
    e->close();
    out.push_back(d);
  }
  model->close();
  return out;
}

inline std::vector<Drawn> ofKind(const std::vector<Drawn>& all, const std::string& kind) {
  std::vector<Drawn> out;
  for (const Drawn& d : all)
    if (d.kind == kind) out.push_back(d);
  return out;
}

}  // namespace legendtest
