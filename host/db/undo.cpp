#include "host/db/undo.h"

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/db/memfiler.h"

namespace host::db {

UndoHistory::Header UndoHistory::header() const {
  return {m_db->clayer(), m_db->celtype(), m_db->textstyle(), m_db->ltscale(), m_db->celtscale()};
}

void UndoHistory::begin(const std::string& name) {
  if (m_depth++ > 0) return;
  Group g;
  g.name = name;
  g.header = header();
  m_groups.push_back(std::move(g));
}

void UndoHistory::end(bool keepUnchanged) {
  if (m_depth == 0 || --m_depth > 0) return;
  Group& g = m_groups.back();
  const Header now = header();
  const bool headerChanged = now.clayer != g.header.clayer || now.celtype != g.header.celtype ||
                             now.textstyle != g.header.textstyle ||
                             now.ltscale != g.header.ltscale || now.celtscale != g.header.celtscale;
  // A command that changed nothing is still a step of U (as ZOOM or an ERASE that selected
  // nothing is), so the U after it does not undo the command before; it changes no file.
  g.changed = !g.records.empty() || headerChanged;
  if (g.changed) ++m_changes;
  else if (!keepUnchanged) m_groups.pop_back();
}

void UndoHistory::objectOpenedForWrite(AcDbObject* obj) {
  if (!m_depth || !obj->stub()) return;
  Group& g = m_groups.back();
  if (!g.seen.insert(obj->stub()).second) return;
  Record r;
  r.id = obj->objectId();
  r.erased = obj->isErased();
  AcDbObject::HostAccess access(obj);
  MemoryDwgFiler filer(AcDb::kUndoFiler, m_db);
  obj->dwgOutFields(&filer);
  r.bytes = filer.bytes();
  g.records.push_back(std::move(r));
}

void UndoHistory::objectAdded(AcDbObject* obj) {
  if (!m_depth || !obj->stub()) return;
  Group& g = m_groups.back();
  g.seen.insert(obj->stub());
  Record r;
  r.id = obj->objectId();
  r.created = true;
  g.records.push_back(std::move(r));
}

void UndoHistory::restore(const Record& r) {
  ObjectStub* stub = r.id.stub();
  if (!stub || !stub->object) return;
  AcDbObject* obj = stub->object;
  if (obj->openState() != AcDbObject::OpenState::kClosed) {
    host::transcript().note("undo: object " + r.id.handle().str() + " is open and stays as it is");
    return;
  }
  if (r.created) {
    stub->erased = true;
    return;
  }
  AcDbObject::HostAccess access(obj);
  MemoryDwgFiler filer(AcDb::kUndoFiler, m_db);
  filer.setBytes(r.bytes);
  if (obj->dwgInFields(&filer) != Acad::eOk)
    host::transcript().note("undo: object " + r.id.handle().str() + " could not be restored");
  stub->erased = r.erased;
}

bool UndoHistory::undoLast(std::string& name) {
  if (m_depth > 0 || m_groups.empty()) return false;
  Group g = std::move(m_groups.back());
  m_groups.pop_back();
  for (auto it = g.records.rbegin(); it != g.records.rend(); ++it) restore(*it);
  m_db->setClayer(g.header.clayer);
  m_db->setCeltype(g.header.celtype);
  m_db->setTextstyle(g.header.textstyle);
  m_db->setLtscale(g.header.ltscale);
  m_db->setCeltscale(g.header.celtscale);
  name = g.name;
  if (g.changed) ++m_changes;
  return true;
}

void UndoHistory::mark() {
  if (m_depth > 0) return;
  Group g;
  g.name = "Mark";
  g.mark = true;
  g.header = header();
  m_groups.push_back(std::move(g));
}

bool UndoHistory::hasMark() const {
  for (const Group& g : m_groups)
    if (g.mark) return true;
  return false;
}

}  // namespace host::db
