#include "host/ed/hostcmd_explode.h"

#include <string>
#include <vector>

#include "host/acarray.h"
#include "host/base/transcript.h"
#include "host/db/blockreference.h"
#include "host/db/symboltables.h"
#include "host/db/entity.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_prompts.h"

namespace host::ed {
namespace {

void print(const std::string& text) { host::transcript().print(text); }

// Explodes one entity; false when it cannot be.
bool explodeOne(AcDbObjectId id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return false;
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = ent->explode(pieces);
  const AcDbObjectId block = ent->blockId();
  if (es != Acad::eOk || pieces.isEmpty()) {
    ent->close();
    for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcRxObject*>(pieces[i]);
    return false;
  }
  // A reference's pieces are its block's live entities in order; a nested reference among
  // them takes the attributes of the one it copies.
  std::vector<AcDbObjectId> sources;
  AcGeMatrix3d outer;
  if (auto* ref = AcDbBlockReference::cast(ent)) {
    outer = ref->blockTransform();
    AcDbBlockTableRecord* def = nullptr;
    if (acdbOpenObject(def, ref->blockTableRecord(), AcDb::kForRead) == Acad::eOk) {
      for (const AcDbObjectId& part : def->entityIds()) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, part, AcDb::kForRead) != Acad::eOk) continue;
        sources.push_back(part);
        e->close();
      }
      def->close();
    }
    if (sources.size() != static_cast<size_t>(pieces.length())) sources.clear();
  }
  std::vector<AcDbEntity*> made;
  std::vector<AcDbObjectId> madeFrom;
  for (int i = 0; i < pieces.length(); ++i) {
    AcDbEntity* piece = AcDbEntity::cast(static_cast<AcRxObject*>(pieces[i]));
    if (!piece) {
      delete static_cast<AcRxObject*>(pieces[i]);
      continue;
    }
    if (piece->layerId().isNull()) piece->setPropertiesFrom(ent);
    made.push_back(piece);
    madeFrom.push_back(sources.empty() || !AcDbBlockReference::cast(piece) ? AcDbObjectId()
                                                                          : sources[i]);
  }
  ent->close();
  for (size_t i = 0; i < made.size(); ++i) {
    const AcDbObjectId newId = appendEntity(block, made[i]);
    if (!newId.isNull() && !madeFrom[i].isNull()) copyAttributes(madeFrom[i], newId, outer);
  }
  if (acdbOpenObject(ent, id, AcDb::kForWrite) == Acad::eOk) {
    ent->erase();
    ent->close();
  }
  return true;
}

void explodeCommand() {
  std::vector<AcDbObjectId> ids;
  if (!selectObjectsToChange(ids)) return;
  int refused = 0;
  for (const AcDbObjectId& id : ids)
    if (!explodeOne(id)) ++refused;
  if (refused == 1) print("\n1 was not able to be exploded.");
  else if (refused > 1) print("\n" + std::to_string(refused) + " were not able to be exploded.");
}

void listCommand() {
  std::vector<AcDbObjectId> ids;
  if (!selectObjects(ids)) return;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    ent->list();
    ent->close();
  }
}

}  // namespace

void registerExplodeCommands() {
  registerHostCommand("EXPLODE", explodeCommand);
  registerHostCommand("LIST", listCommand);
}

}  // namespace host::ed
