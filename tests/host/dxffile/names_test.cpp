// Groups that name records: written as names, read back as ids where the reading object
// takes them as ids, and as plain strings (or, for a layer, as nothing) everywhere else.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/symboltables.h"
#include "host/io/dxf_in_filer.h"
#include "host/io/dxf_out_filer.h"
#include "test_entities.h"

using host::io::DxfInFiler;

namespace {

enum class Got { Id, String, Nothing };

struct NameCase {
  const char* name;
  AcRxClass* (*cls)();  // the reading object's class; null: none given
  std::string groups;   // ending with the group looked at
  Got got;
};
std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << c.name; }

AcRxClass* noClass() { return nullptr; }
AcRxClass* lineClass() { registerTestEntities(); return DxfTestLine::desc(); }
AcRxClass* layerClass() { return AcDbLayerTableRecord::desc(); }
AcRxClass* dictionaryClass() { return AcDbDictionary::desc(); }

class NameGroups : public testing::TestWithParam<NameCase> {};

TEST_P(NameGroups, ComeAsTheReadingObjectTakesThem) {
  const NameCase& c = GetParam();
  AcDbDatabase db;
  host::dxf::TagReader reader(c.groups);
  DxfInFiler filer(reader, &db);
  filer.setRecordClass(c.cls());
  // Every case's groups before the last are markers, braces, a name or flags: strings
  // (and a short) to free as they go.
  resbuf rb{};
  resbuf last{};
  while (filer.readItem(&rb) == Acad::eOk) {
    if (resbufKind(last.restype) == ResbufKind::String && last.resval.rstring &&
        (last.restype == 100 || last.restype == 102 || last.restype == 2 || last.restype == 70))
      std::free(last.resval.rstring);
    last = rb;
  }
  const AcDbObjectId layer0 = host::io::lookUpName(&db, host::io::NameKind::Layer, "0");
  const AcDbObjectId standard = host::io::lookUpName(&db, host::io::NameKind::TextStyle, "Standard");
  const AcDbObjectId continuous = db.continuousLinetype();
  const Adesk::IntPtr value = last.resval.rlname[0];
  switch (c.got) {
    case Got::Id: {
      AcDbObjectId id;
      id.setFromOldId(value);
      EXPECT_TRUE(id == layer0 || id == standard || id == continuous || id == db.modelSpaceId())
          << "not the id of the record named";
      break;
    }
    case Got::String:
      ASSERT_NE(value, 0);
      EXPECT_STRNE(last.resval.rstring, "");
      std::free(last.resval.rstring);
      break;
    case Got::Nothing: EXPECT_EQ(value, 0); break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Filer, NameGroups,
    testing::Values(
        NameCase{"EntityLayer", lineClass, "100\nAcDbEntity\n8\n0\n", Got::Id},
        NameCase{"EntityLinetype", lineClass, "100\nAcDbEntity\n6\nContinuous\n", Got::Id},
        NameCase{"TextStyle", lineClass, "100\nAcDbEntity\n100\nAcDbText\n7\nStandard\n", Got::Id},
        NameCase{"BlockOfAReference", lineClass, "100\nAcDbBlockReference\n2\n*Model_Space\n", Got::Id},
        NameCase{"InOwnSubclassAString", lineClass, "100\nVeskaTestLine\n8\n0\n", Got::String},
        NameCase{"AttributeTagAString", lineClass, "100\nAcDbAttribute\n2\nTAG\n", Got::String},
        // An attribute (and its definition) may give its style in its own subclass.
        NameCase{"AttributeStyle", lineClass, "100\nAcDbAttribute\n7\nStandard\n", Got::Id},
        NameCase{"AttributeDefinitionStyle", lineClass,
                 "100\nAcDbAttributeDefinition\n7\nStandard\n", Got::Id},
        NameCase{"InsideBracesAString", lineClass, "100\nAcDbEntity\n102\n{APP\n8\n0\n", Got::String},
        NameCase{"AfterBracesAnId", lineClass, "100\nAcDbEntity\n102\n{APP\n102\n}\n8\n0\n", Got::Id},
        NameCase{"LayerLinetype", layerClass,
                 "100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n2\nL\n70\n0\n6\nContinuous\n",
                 Got::Id},
        NameCase{"LayerLinetypeBeforeName", layerClass,
                 "100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n6\nContinuous\n", Got::Nothing},
        NameCase{"LayerLinetypeWithoutMarkers", layerClass, "2\nL\n70\n0\n6\nContinuous\n", Got::Nothing},
        NameCase{"LayerEntityLayerAString", layerClass, "100\nAcDbEntity\n8\n0\n", Got::String},
        NameCase{"DictionaryNoNames", dictionaryClass, "100\nAcDbEntity\n8\n0\n", Got::String},
        NameCase{"WithoutClassBySection", noClass, "100\nAcDbEntity\n8\n0\n", Got::Id}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(NameGroupsOut, RecordsGoOutAsTheirNamesNullIdsAsTheDefaultsAndOthersNotAtAll) {
  AcDbDatabase db;
  host::dxf::TagCollector sink;
  host::io::DxfOutFiler filer(sink, &db);
  const auto code = [](int c) { return static_cast<AcDb::DxfCode>(c); };
  filer.writeObjectId(code(8), host::io::lookUpName(&db, host::io::NameKind::Layer, "0"));
  filer.writeObjectId(code(6), db.byLayerLinetype());
  filer.writeObjectId(code(2), db.modelSpaceId());
  filer.writeObjectId(code(8), AcDbObjectId());
  filer.writeObjectId(code(6), AcDbObjectId());
  filer.writeObjectId(code(7), AcDbObjectId());
  // No record and no default: a handle would read back as the name of another block.
  filer.writeObjectId(code(2), db.namedObjectsDictionaryId());
  filer.writeObjectId(code(2), AcDbObjectId());
  filer.writeObjectId(code(330), db.modelSpaceId());
  const std::vector<host::dxf::CollectedTag> want = {
      {8, "0"}, {6, "ByLayer"}, {2, "*Model_Space"}, {8, "0"}, {6, "Continuous"},
      {7, "Standard"}, {330, db.modelSpaceId().handle().str()}};
  EXPECT_EQ(sink.tags(), want);
}

}  // namespace
