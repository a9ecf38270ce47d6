#pragma once
// A source drawing built in memory for the cloning tests, and the checks that a database
// stands on its own after objects were cloned into it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "clone_entities.h"
#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/session/session.h"

// What the source holds (ids of the source database):
//   layers WALL (colour 1), TEXT (colour 3, linetype DASHED), ATTR (colour 4), PAPER and
//   UNUSED; linetypes DASHED (0.5, -0.25) and HIDDEN; text style GB (gbenor.shx, gbcbig.shx,
//   width 0.7); block MARK (base (1, 1, 0)): a line on WALL and a text on TEXT in style GB.
//   Model space, in order: line (WALL, reactor: note), text "地层" (TEXT, GB), a reference to
//   MARK at (5, 5, 0) with one attribute (ATTR, GB), note (soft pointer to the line), a second
//   note pointing at the paper space line; an erased line on UNUSED between them.
//   Paper space: a line on PAPER. Insertion base (100, 200, 0).
//   Named objects: dictionary VESKA with xrecord SETTINGS (a text, a real, a short, a point
//   and the id of layer WALL); xrecord TOP.
struct SourceDrawing {
  std::unique_ptr<AcDbDatabase> db;
  AcDbObjectId wall, text, attr, paper, unused, dashed, hidden, gb, mark;
  AcDbObjectId line, label, insert, attribute, note, paperNote, erased, paperLine;
  AcDbObjectId veska, settings, top;
};

class CloneTest : public testing::Test {
 protected:
  CloneTest();
  ~CloneTest() override;

  host::Session session{{}};
  SourceDrawing src;
  AcDbDatabase* target = nullptr;  // the session's working database

  static SourceDrawing buildSource();
};

// Records and entities made in a database through the platform's own calls.
AcDbObjectId addLayer(AcDbDatabase* db, const char* name, int color, AcDbObjectId linetype = {});
AcDbObjectId addBlock(AcDbDatabase* db, const char* name, AcGePoint3d origin = {});
AcDbObjectId append(AcDbObjectId block, AcDbEntity* entity, AcDbObjectId layer = {});
AcDbObjectId addXrecord(AcDbObjectId dict, const char* key, resbuf* chain);

// Lookups through opens, closing what they open.
AcDbObjectId recordId(AcDbObjectId table, const char* name);
std::vector<std::string> recordNames(AcDbObjectId table);
std::vector<AcDbObjectId> entities(AcDbObjectId block);
std::string className(AcDbObjectId id);
std::string layerName(AcDbObjectId entity);
AcDbObjectId ownerOf(AcDbObjectId id);
int colorOf(AcDbObjectId layer);
// A value of an object of class E, read through an open (a default value when the object
// does not open as an E).
template <class E, class F>
auto readWith(AcDbObjectId id, F get) -> std::decay_t<decltype(get(static_cast<const E*>(nullptr)))> {
  E* e = nullptr;
  EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk) << className(id);
  if (!e) return {};
  auto v = get(e);
  e->close();
  return v;
}
template <class E, class R>
std::decay_t<R> read(AcDbObjectId id, R (E::*get)() const) {
  return readWith<E>(id, [get](const E* e) { return std::decay_t<R>((e->*get)()); });
}

// The objects of the database that are live.
int residentCount(const AcDbDatabase* db);

// Every id that an object of db files names a live object of db.
void expectSelfContained(AcDbDatabase* db);
// Every block opens, every entity of it opens and is owned by it, and so do its layer and
// linetype; nothing is left open and no access rule was broken.
void expectUsable(AcDbDatabase* db);
