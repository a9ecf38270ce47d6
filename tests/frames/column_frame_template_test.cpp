// The template drawing made into a block: free names, marker positions, filling, references.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "block_texts.h"
#include "frames/column_frame_template.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/symboltables.h"
#include "host/db/text.h"
#include "host/win/pathmap.h"
#include "support/session_fixture.h"
#include "toolkit/model_space.h"

namespace {
using testsupport::ModuleSession;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

struct Item {
  std::string text;
  double x, y;
  std::string tag = "";  // an attribute definition when not empty
  bool constant = false;
};

// A template drawing of the items, saved under Support/Block of the session's installation.
void writeTemplate(ModuleSession& s, const std::string& file, const std::vector<Item>& items) {
  AcDbDatabase db(true, true);
  for (const Item& it : items) {
    AcDbEntity* e;
    if (it.tag.empty()) {
      e = new AcDbText(AcGePoint3d(it.x, it.y, 0), it.text.c_str());
    } else {
      auto* def = new AcDbAttributeDefinition(AcGePoint3d(it.x, it.y, 0), it.text.c_str(), it.tag.c_str(), "p");
      def->setConstant(it.constant);
      e = def;
    }
    AcDbObjectId id;
    ASSERT_EQ(appendToModelSpaceOf(&db, e, id), Acad::eOk);
  }
  std::string path = host::hostPath((s.install() / "Support" / "Block" / file).string());
  ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
}

void addBlock(const char* name) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(working()->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbBlockTableRecord;
  rec->setName(name);
  table->add(rec);
  rec->close();
  table->close();
}

std::vector<std::string> textsOf(const CString& name) { return frametest::textsOf(name); }

bool hasBlock(const char* name) {
  AcDbBlockTable* table = nullptr;
  working()->getBlockTable(table, AcDb::kForRead);
  bool has = table->has(name);
  table->close();
  return has;
}

TEST(TemplateBlockName, TheDigitsAtTheEndStepWithoutLeadingZeros) {
  struct Case {
    const char* name;
    const char* next;
  } cases[] = {{"TKL", "TKL1"}, {"TKL1", "TKL2"}, {"TK9", "TK10"},  {"TK09", "TK10"},
               {"123", "124"},  {"", "1"},        {"T00", "T1"},   {"图框9", "图框10"},
               {"B99999999999999999999", "B100000000000000000000"}};
  for (const auto& c : cases) EXPECT_STREQ(nextTemplateBlockName(c.name), c.next) << c.name;
}

TEST(ColumnFrameTemplate, LoadsUnderAFreeNameWithTheMarkersTakenOut) {
  ModuleSession s;
  writeTemplate(s, "TKL.dwg", {{"[SP]", 10, 20}, {"[EP]", 430, -277}, {"[GCMC]", 50, 0},
                               {"[SP] ", 0, 0}, {"[SPBG]", 20, 30}, {"[EPBG]", 60, 10}});
  addBlock("TKL");
  addBlock("TKL1");
  CColumnFrameTemplate t;
  CString name = "TKL";
  ASSERT_EQ(t.loadTemplate("TKL.dwg", name, nullptr), 1);
  EXPECT_STREQ(name, "TKL2");
  EXPECT_EQ(t.getFrameWidth(), 420);
  EXPECT_EQ(t.getFrameHeight(), 297);
  EXPECT_EQ(t.getOrigin(), AcGePoint3d(10, 20, 0));
  // A text that only looks like a marker stays.
  EXPECT_EQ(textsOf("TKL2"), (std::vector<std::string>{"[GCMC]", "[SP] "}));
  AcDbObjectId ref = t.insertReference(AcGePoint3d(100, 100, 0), 0, 1, 1, nullptr);
  ASSERT_FALSE(ref.isNull());
  AcDbBlockReference* r = nullptr;
  ASSERT_EQ(acdbOpenObject(r, ref, AcDb::kForRead), Acad::eOk);
  // The spot of [SP] lands on the insertion point.
  AcGePoint3d sp = AcGePoint3d(10, 20, 0).transformBy(r->blockTransform());
  EXPECT_NEAR(sp.x, 100, 1e-9);
  EXPECT_NEAR(sp.y, 100, 1e-9);
  r->close();
  // Without [EP] the size is measured from the origin.
  writeTemplate(s, "NOEP.dwg", {{"[SP]", -180, 56}});
  CColumnFrameTemplate u;
  CString other = "NOEP";
  ASSERT_EQ(u.loadTemplate("NOEP.dwg", other, nullptr), 1);
  EXPECT_EQ(u.getFrameWidth(), 180);
  EXPECT_EQ(u.getFrameHeight(), 56);
}

TEST(ColumnFrameTemplate, FillsPlaceholdersInOrderAndErasesEmptyOnes) {
  ModuleSession s;
  writeTemplate(s, "F.dwg", {{"[SP]", 0, 0}, {"[TH]", 1, 1}, {"[TH]", 2, 2}, {"[GCMC]", 3, 3},
                             {"[RQ]", 4, 4}, {"[RQ]", 5, 5}, {"plain", 6, 6}});
  struct Case {
    const char* name;
    std::vector<const char*> markers, values;
    std::vector<std::string> texts;
  } cases[] = {
      {"repeated markers take their values in order", {"[TH]", "[TH]", "[GCMC]", "[RQ]"},
       {"A", "B", "工程", ""}, {"A", "B", "工程", "plain"}},
      {"lengths that differ change nothing", {"[TH]", "[GCMC]", "[RQ]"}, {"A", "B"},
       {"[TH]", "[TH]", "[GCMC]", "[RQ]", "[RQ]", "plain"}},
      {"one value for a repeated marker fills the first", {"[TH]"}, {"X"},
       {"X", "[TH]", "[GCMC]", "[RQ]", "[RQ]", "plain"}},
  };
  for (const auto& c : cases) {
    CColumnFrameTemplate t;
    CString name = "F";
    ASSERT_EQ(t.loadTemplate("F.dwg", name, nullptr), 1) << c.name;
    CStringArray markers, values;
    for (const char* m : c.markers) markers.Add(m);
    for (const char* v : c.values) values.Add(v);
    t.fillMarkers(markers, values);
    EXPECT_EQ(textsOf(name), c.texts) << c.name;
  }
}

TEST(ColumnFrameTemplate, ReferencesGetAnAttributeForEachVariableDefinition) {
  ModuleSession s;
  writeTemplate(s, "A.dwg", {{"[SP]", 0, 0}, {"设计", 10, 0, "SJ"}, {"[GCMC]", 20, 0, "[GCMC]"},
                             {"固定", 30, 0, "GD", true}});
  CColumnFrameTemplate t;
  CString name = "A";
  ASSERT_EQ(t.loadTemplate("A.dwg", name, nullptr), 1);
  AcDbObjectId ref = t.insertReference(AcGePoint3d(5, 5, 0), 0, 2, 2, nullptr);
  AcDbBlockReference* r = nullptr;
  ASSERT_EQ(acdbOpenObject(r, ref, AcDb::kForRead), Acad::eOk);
  std::vector<std::string> tags;
  AcDbObjectIterator* it = r->attributeIterator();
  for (it->start(); !it->done(); it->step()) {
    AcDbAttribute* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, it->objectId(), AcDb::kForRead), Acad::eOk);
    tags.push_back(a->tagConst());
    if (tags.size() == 1) {
      EXPECT_NEAR(a->position().x, 25, 1e-9);  // 5 + 2 x 10
    }
    a->close();
  }
  delete it;
  r->close();
  EXPECT_EQ(tags, (std::vector<std::string>{"SJ", "[GCMC]"}));
}

TEST(ColumnFrameTemplate, AFailedLoadLeavesNoBlockAndNothingToInsert) {
  ModuleSession s;
  CColumnFrameTemplate missing;
  CString name = "NONE";
  EXPECT_EQ(missing.loadTemplate("NONE.dwg", name, nullptr), 0);
  auto boxes = s.session().transcript().messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "找不到综合柱状图图框模板文件NONE.dwg");
  EXPECT_TRUE(missing.insertReference(AcGePoint3d(0, 0, 0), 0, 1, 1, nullptr).isNull());
  CStringArray list;
  EXPECT_FALSE(missing.collectMarkers(list));
  EXPECT_EQ(missing.eraseMarker("[SP]"), 0);

  // Every name of the bounded search taken: no block is made, and the search ends.
  writeTemplate(s, "B.dwg", {{"[SP]", 0, 0}, {"x", 1, 1}});
  addBlock("B");
  for (int n = 1; n <= CColumnFrameTemplate::kMaxNameTries; ++n) addBlock(("B" + std::to_string(n)).c_str());
  CColumnFrameTemplate full;
  CString b = "B";
  EXPECT_EQ(full.loadTemplate("B.dwg", b, nullptr), 0);
  EXPECT_FALSE(hasBlock(("B" + std::to_string(CColumnFrameTemplate::kMaxNameTries + 1)).c_str()));
  EXPECT_TRUE(full.insertReference(AcGePoint3d(0, 0, 0), 0, 1, 1, nullptr).isNull());

  // A file that is no drawing.
  std::ofstream(s.install() / "Support" / "Block" / "BAD.dwg") << "not a drawing";
  CColumnFrameTemplate bad;
  CString badName = "BAD";
  EXPECT_EQ(bad.loadTemplate("BAD.dwg", badName, nullptr), 0);
  EXPECT_FALSE(hasBlock("BAD"));
}

TEST(ColumnFrameTemplate, TheSmallerOperationsActOnTheFirstMarker) {
  ModuleSession s;
  writeTemplate(s, "S.dwg", {{"[SP]", 0, 0}, {"[A]", 1, 1}, {"[A]", 2, 2}, {"[B]", 3, 3}, {"C]", 4, 4}});
  CColumnFrameTemplate t;
  CString name = "S";
  ASSERT_EQ(t.loadTemplate("S.dwg", name, nullptr), 1);
  CStringArray list;
  ASSERT_TRUE(t.collectMarkers(list));
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_STREQ(list[2], "[B]");
  EXPECT_EQ(t.setMarkerText("[A]", "一"), 1);
  EXPECT_EQ(t.eraseMarker("[B]"), 1);
  EXPECT_EQ(t.eraseMarker("[Z]"), 0);
  EXPECT_EQ(textsOf(name), (std::vector<std::string>{"一", "[A]", "C]"}));
  CStringArray erase;
  erase.Add("[A]");
  erase.Add("C]");
  t.eraseMarkers(erase);
  EXPECT_TRUE(textsOf(name).size() == 1 && textsOf(name)[0] == "一");
  EXPECT_EQ(t.loadAsBlock("S.dwg", "PLAIN", nullptr), 1);
  EXPECT_EQ(textsOf("PLAIN").size(), 5u);  // copied whole, markers kept
}

}  // namespace
