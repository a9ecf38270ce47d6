#pragma once
// A session with a drawing that a test fills with shape entities and whose input queue it
// fills: "<Enter>" and "<Esc>" stand for those keys, "~x,y" for a drag sample at x,y, and
// anything else is a script line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/ed/entsel_names.h"
#include "host/session/session.h"
#include "shape_entity.h"

namespace seltest {

class SelectTest : public ::testing::Test {
 protected:
  SelectTest() { TestShape::registerClasses(); }

  void TearDown() override {
    EXPECT_TRUE(db->openObjects().empty()) << "an object was left open";
    EXPECT_EQ(host::db::accessViolations(), violationsBefore);
  }

  template <class T = TestShape>
  AcDbObjectId add(std::vector<Shape> shapes, const char* layer = nullptr) {
    auto* ent = new T(std::move(shapes));
    if (layer) {
      EXPECT_EQ(ent->setLayer(layer), Acad::eOk);
    }
    // Into the working drawing, which a test may have switched.
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, working->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, ent), Acad::eOk);
    ent->close();
    space->close();
    return id;
  }

  AcDbObjectId makeLayer(const char* name, bool off = false, bool frozen = false) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name);
    rec->setIsOff(off);
    rec->setIsFrozen(frozen);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
  }

  void answers(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      if (line == "<Enter>") session.input().pushEnter();
      else if (line == "<Esc>") session.input().pushEscape();
      else if (line[0] == '~')
        session.input().push({host::ed::InputItem::Kind::kDragSample, line.substr(1)});
      else session.input().pushText(line);
    }
  }

  const std::string& transcript() { return session.transcript().commandLine(); }
  bool saw(const std::string& text) { return transcript().find(text) != std::string::npos; }

  static AcDbObjectId idOf(const ads_name name) {
    AcDbObjectId id;
    EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    return id;
  }

  // The shapes an entity holds now.
  std::vector<Shape> shapesOf(AcDbObjectId id) {
    TestShape* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    if (!ent) return {};
    std::vector<Shape> shapes = ent->shapes();
    ent->close();
    return shapes;
  }

  host::Session session{host::Session::Options{}};
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  int violationsBefore = host::db::accessViolations();
};

inline AcGePoint3d pt(double x, double y) { return {x, y, 0.0}; }

}  // namespace seltest
