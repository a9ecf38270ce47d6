// A drawing written, read and written again: the same text, the same content.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "host/db/dictionary.h"
#include "host/db/rawobject.h"
#include "host/db/symboltables.h"
#include "host/io/dxf_in_filer.h"
#include "test_entities.h"

using dxftest::describe;
using dxftest::readText;
using dxftest::writeText;

namespace {

// Holds one drawing in three forms: as built, as text, and as read back from that text. SetUp
// makes them anew for each test, so a test may change them freely.
class RoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    source = dxftest::makeSampleDrawing();
    // Saving also adds to the source what a drawing of the release needs, so from here on the
    // source and the text agree. Comparing with the source before a save would miss those
    // additions.
    first = writeText(source.get());
    read = readText(first);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use `read.db`
    // without checking the status again.
    ASSERT_EQ(read.status, Acad::eOk) << read.report.error;
  }
  std::unique_ptr<AcDbDatabase> source;
  std::string first;
  dxftest::ReadResult read;
};

TEST_F(RoundTrip, WritingWhatWasReadGivesTheSameText) {
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(read.report.notes.empty()) << read.report.notes.front();
  const std::string second = writeText(read.db.get());
  EXPECT_EQ(second, first);
  // Saving the source again changes nothing either: what a save adds is made once.
  EXPECT_EQ(writeText(source.get()), first);
}

TEST_F(RoundTrip, TheReadDrawingHoldsTheSameObjectsHandlesAndOwners) {
  // Equal text alone would not show this: a loss that the writer repeats on both sides could hide
  // there, so the objects in memory are compared as well.
  EXPECT_EQ(describe(read.db.get()), describe(source.get()));
}

TEST_F(RoundTrip, NamesOfRecordsAreWrittenAndReadAsNames) {
  // References to layers, styles, blocks and linetypes must appear as the record's name, not as
  // its handle, and names outside ASCII stay readable UTF-8.
  EXPECT_NE(first.find("\n  8\n地层\n 92\n"), std::string::npos);  // a custom entity's record
  EXPECT_NE(first.find("\n  7\n汉字\n"), std::string::npos);
  EXPECT_NE(first.find("\n  2\n钻孔符号\n 10\n30.0\n"), std::string::npos);
  EXPECT_NE(first.find("\n  6\nDASHED\n290\n"), std::string::npos);  // the layer's linetype
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(read.db->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbObjectId strata;
  EXPECT_EQ(layers->getAt("地层", strata), Acad::eOk);
  layers->close();
  // The current layer is also stored by name, so reading must turn it back into the id of the
  // record just looked up.
  EXPECT_EQ(read.db->clayer(), strata);
}

TEST_F(RoundTrip, FollowersComeAfterTheirCarrierAndStayItsOwn) {
  // Followers are written right after the entity that carries them and are closed by SEQEND, so
  // the order in the text is reference, tags, SEQEND.
  const std::size_t ref = first.find("\n  0\nVESKATESTREF\n");
  const std::size_t tag1 = first.find("\n  0\nVESKATESTTAG\n");
  const std::size_t seqend = first.find("\n  0\nSEQEND\n");
  ASSERT_NE(ref, std::string::npos);
  EXPECT_LT(ref, tag1);
  // A tag that is missing gives npos, the largest value, and fails here.
  EXPECT_LT(tag1, seqend);
  // After SEQEND no tag may follow, or it would stand in model space as an entity of its own.
  EXPECT_EQ(first.find("\n  0\nVESKATESTTAG\n", seqend), std::string::npos);
  const auto* model = AcDbBlockTableRecord::cast(read.db->modelSpaceId().stub()->object);
  // In the read drawing the tags must hang on the reference, be owned by it and stay out of model
  // space's list. A reader that treated them as plain entities would fail the first check.
  for (const AcDbObjectId& id : model->entityIds()) {
    EXPECT_NE(id.objectClass(), DxfTestTag::desc()) << "a follower in model space";
    if (auto* r = DxfTestRef::cast(id.stub()->object)) {
      ASSERT_EQ(r->tags.size(), 2u);
      EXPECT_EQ(r->tags[0].stub()->object->ownerId(), id);
    }
  }
}

TEST_F(RoundTrip, ClassesDeclareTheCustomTypesWithTheirCounts) {
  const std::size_t classes = first.find("CLASSES");
  const std::size_t tables = first.find("\n  2\nTABLES\n");
  // The cut ends where TABLES begins, so a match further down the file cannot satisfy the checks.
  const std::string section = first.substr(classes, tables - classes);
  // Group 91 counts the instances in the drawing, here 4, and 281 with 1 marks the class as an
  // entity.
  EXPECT_NE(section.find("  1\nVESKATESTLINE\n  2\nDxfTestLine\n  3\nVeskaTest\n 90\n1\n 91\n4\n"
                         "280\n0\n281\n1\n"),
            std::string::npos)
      << section;
  EXPECT_NE(section.find("  1\nLAYOUT\n"), std::string::npos);
  EXPECT_EQ(section.find("DICTIONARY"), std::string::npos);  // built-in types have none
}

TEST_F(RoundTrip, ObjectsStartWithTheNamedObjectsDictionaryAndFollowTheirOwners) {
  const std::size_t objects = first.find("\n  2\nOBJECTS\n");
  ASSERT_NE(objects, std::string::npos);
  const std::string handle = source->namedObjectsDictionaryId().handle().str();
  // The search starts just past the section's opening, so the first record there must sit at the
  // same position as the dictionary with the root's handle. The check on npos above is needed for
  // these offsets to mean anything.
  EXPECT_EQ(first.find("\n  0\n", objects + 1), first.find("\n  0\nDICTIONARY\n  5\n" + handle + "\n", objects));
  const std::size_t kr = first.find("\n  3\nKR_DICT\n", objects);
  const std::size_t scale = first.find("\n 70\n70\n", objects);
  const std::size_t raw = first.find("\n  0\nVESKA_OBJECT\n", objects);
  // An owner comes before what it owns: the KR_DICT entry, then the object with the value 70, then
  // the raw record.
  EXPECT_LT(kr, scale);
  EXPECT_LT(scale, raw);
}

TEST_F(RoundTrip, ShortPrecisionStillReadsBackToTheSameText) {
  // The rounding happens in this first write. 123457.0 already fits six digits, so reading it and
  // writing it at the same precision changes nothing more.
  const std::string six = writeText(source.get(), 6);
  EXPECT_NE(six.find("\n 21\n123457.0\n"), std::string::npos);
  auto again = readText(six);
  ASSERT_EQ(again.status, Acad::eOk) << again.report.error;
  EXPECT_EQ(writeText(again.db.get(), 6), six);
}

TEST(Completion, WhatADrawingOfTheReleaseNeedsIsAddedOnceWithHandlesFromTheHandseed) {
  auto db = dxftest::makeSampleDrawing();
  // Taken before the save, since the save draws new handles and moves the seed on.
  const AcDbHandle seed = db->handseed();
  const std::string text = writeText(db.get());
  const std::size_t vport = text.find("  0\nTABLE\n  2\nVPORT\n  5\n");
  ASSERT_NE(vport, std::string::npos);
  // 24 is the length of the text searched for above: 4 + 6 + 4 + 6 + 4 characters. What follows up
  // to the line break is the table's handle, and it must be the first one drawn from the old seed.
  EXPECT_EQ(AcDbHandle(text.substr(vport + 24, text.find('\n', vport + 24) - vport - 24).c_str()), seed);
  for (const char* need : {"  2\n*Active\n", "  2\nACAD\n 70\n", "  2\nStandard\n 70\n0\n  0\nENDTAB",
                           "  3\nACAD_GROUP\n", "  3\nACAD_LAYOUT\n", "  1\nLayout1\n"})
    EXPECT_NE(text.find(need), std::string::npos) << need;
  // HEADER stands ahead of the records that get new handles, yet it must show the seed left after
  // the last of them. So the additions have to be made before the header is written.
  EXPECT_NE(text.find("$HANDSEED\n  5\n" + db->handseed().str() + "\n"), std::string::npos);
  EXPECT_GT(db->handseed(), seed);
  // The model space record points at its layout.
  EXPECT_NE(text.find("  2\n*Model_Space\n340\n"), std::string::npos);
}

// Records of types the host does not know, from another program's file, come back as they
// were: an entity in a block, an object, a whole table.
TEST(Completion, UnknownRecordsOfAFileComeBackUnchanged) {
  // The table's type is unknown as well as its record's, so the count, the handles 70 and 71 and
  // the name all have to be kept with it.
  const std::string table =
      "  0\nTABLE\n  2\nVESKA_TABLE\n  5\n70\n330\n0\n100\nAcDbSymbolTable\n 70\n1\n"
      "  0\nVESKA_TABLE\n  5\n71\n330\n70\n100\nAcDbSymbolTableRecord\n  2\n某条目\n 70\n0\n"
      "  0\nENDTAB\n";
  // The blanks around the text, the zeros in 1.50000 and the 999 comment would be lost if the
  // values were parsed and formatted again, so the groups must be kept as they were written.
  const std::string entity =
      "  0\nVESKA_GLYPH\n  5\n80\n330\n81\n100\nAcDbEntity\n  8\n0\n100\nVeskaGlyph\n"
      "  1\n  spaced value  \n 40\n1.50000\n999\na comment\n";
  // The reactor list in group 102 braces and the binary group 310 have to come back too, in the
  // same place among the others.
  const std::string object =
      "  0\nVESKA_DATA\n  5\n90\n102\n{ACAD_REACTORS\n330\n1\n102\n}\n330\n1\n100\n"
      "VeskaData\n 90\n-7\n310\n00FF\n";
  // The glyph's owner 81 is the block record GLYPHS, and the object 90 hangs on the entry VESKA of
  // the root dictionary. Both unknown records thus have a place in the drawing.
  const std::string file =
      "  0\nSECTION\n  2\nTABLES\n" + table +
      "  0\nTABLE\n  2\nBLOCK_RECORD\n  5\n2\n330\n0\n100\nAcDbSymbolTable\n 70\n1\n"
      "  0\nBLOCK_RECORD\n  5\n81\n330\n2\n100\nAcDbSymbolTableRecord\n100\n"
      "AcDbBlockTableRecord\n  2\nGLYPHS\n 70\n0\n  0\nENDTAB\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  5\n82\n330\n81\n100\nAcDbEntity\n  8\n0\n"
      "100\nAcDbBlockBegin\n  2\nGLYPHS\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n" + entity +
      "  0\nENDBLK\n  5\n83\n330\n81\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockEnd\n"
      "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\n1\n330\n0\n100\n"
      "AcDbDictionary\n  3\nVESKA\n350\n90\n" + object + "  0\nENDSEC\n  0\nEOF\n";
  auto r = readText(file);
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  const std::string text = writeText(r.db.get());
  // Each record is looked for as one unbroken text, so a group added, dropped or moved inside it
  // fails the check.
  for (const std::string& record : {table, entity, object})
    EXPECT_NE(text.find(record), std::string::npos) << record;
}

// A file's sections in another order give the same drawing.
TEST_F(RoundTrip, SectionsInAnyOrderGiveTheSameDrawing) {
  auto section = [&](const char* name) {
    const std::size_t start = first.find(std::string("  0\nSECTION\n  2\n") + name + "\n");
    // 11 is the length of the ENDSEC record, 4 + 7 characters, so the piece includes its own end
    // and can be joined to others.
    const std::size_t end = first.find("  0\nENDSEC\n", start) + 11;
    return first.substr(start, end - start);
  };
  // This is the reverse of the usual order, the hardest for a reader: objects and entities name
  // layers, blocks and classes that come later, and the version in HEADER is known last.
  const std::string shuffled = section("OBJECTS") + section("ENTITIES") + section("BLOCKS") +
                               section("TABLES") + section("CLASSES") + section("HEADER") +
                               "  0\nEOF\n";
  auto other = readText(shuffled);
  ASSERT_EQ(other.status, Acad::eOk) << other.report.error;
  EXPECT_TRUE(other.report.notes.empty()) << other.report.notes.front();
  EXPECT_EQ(describe(other.db.get()), describe(read.db.get()));
  // The order of the input leaves no trace: the host writes its sections in its own order, and the
  // handles are unchanged.
  EXPECT_EQ(writeText(other.db.get()), first);
}

}  // namespace

// What another program hangs on its entities, which the host's classes keep nowhere: the
// extended data and the extension dictionary come back with the entity, and go with it when
// it is erased.
TEST(Completion, ExtendedDataAndExtensionDictionariesOfAFileComeBackWithTheirEntities) {
  // Two applications with nested braces, a point in three groups, a real and integers of two
  // sizes, so both the grouping and the kinds of value are put to the test.
  const std::string xdata =
      "1001\nQA_APP\n1000\n扩展 数据\n1002\n{\n1040\n3.5\n1070\n7\n1002\n}\n1010\n1.0\n1020\n"
      "2.0\n1030\n3.0\n1001\nOTHER\n1071\n-5\n";
  // The text stops after the owner's group code because the owner's handle is the one value
  // expected to differ: the host writes that of its own model space.
  const std::string head = "  0\nLINE\n  5\n80\n102\n{ACAD_XDICTIONARY\n360\n90\n102\n}\n330\n";
  const std::string data =
      "100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n"
      " 21\n1.0\n 31\n0.0\n";
  const std::string line = head + "1F\n" + data;
  const std::string dictionary =
      "  0\nDICTIONARY\n  5\n90\n330\n80\n100\nAcDbDictionary\n281\n1\n  3\nMINE\n360\n91\n"
      "  0\nXRECORD\n  5\n91\n330\n90\n100\nAcDbXrecord\n280\n1\n  1\n记录\n";
  const std::string file = "  0\nSECTION\n  2\nENTITIES\n" + line + xdata +
                           "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n330\n0\n100\n"
                           "AcDbDictionary\n281\n1\n" + dictionary +
                           "  0\nENDSEC\n  0\nEOF\n";
  auto r = readText(file);
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  const std::string text = writeText(r.db.get());
  // The line is model space's, whatever owner the file named.
  const std::size_t at = text.find(head);
  ASSERT_NE(at, std::string::npos) << text;
  // The right side is the start of the line after the owner's handle. Finding the data exactly
  // there shows that a single line lies between, and the closing group 0 shows that nothing comes
  // after the extended data.
  EXPECT_EQ(text.find(data + xdata + "  0\n", at), text.find('\n', at + head.size()) + 1);
  EXPECT_NE(text.find(dictionary), std::string::npos);
  auto again = readText(text);
  ASSERT_EQ(again.status, Acad::eOk) << again.report.error;
  EXPECT_EQ(writeText(again.db.get()), text);

  AcDbObjectId id;
  ASSERT_EQ(r.db->getAcDbObjectId(id, false, AcDbHandle("80")), Acad::eOk);
  AcDbEntity* ent = nullptr;
  // Erasing changes the entity, so it has to be open for write.
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->erase();
  ent->close();
  const std::string erased = writeText(r.db.get());
  EXPECT_EQ(erased.find("QA_APP"), std::string::npos);
  EXPECT_EQ(erased.find("XRECORD"), std::string::npos) << "the dictionary went with its entity";
}

// Angles in degrees are kept in radians: written back, they are the decimals the file gave.
TEST(Completion, AnglesInDegreesComeBackAsTheFileGaveThem) {
  const std::string arc =
      "  0\nARC\n  5\n80\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbCircle\n 10\n0.0\n 20\n0.0\n"
      " 30\n0.0\n 40\n2.0\n100\nAcDbArc\n 50\n15.0\n 51\n123.456\n";
  auto r = readText("  0\nSECTION\n  2\nENTITIES\n" + arc + "  0\nENDSEC\n  0\nEOF\n");
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  const std::string text = writeText(r.db.get());
  // 123.456 degrees turned to radians and back may differ in its last binary digits. The writer
  // must still give 123.456, not a long decimal next to it.
  EXPECT_NE(text.find(" 50\n15.0\n 51\n123.456\n"), std::string::npos) << text;
}

// A text style reads its typeface from the ACAD application's data and keeps the others'; a
// BLOCK, written again from its block, keeps its extended data too.
TEST(Completion, ExtendedDataOfStylesAndBlocksComesBackToo) {
  // The ACAD part is what the style understands, while OTHER is foreign. Writing must join the two
  // again in this order.
  const std::string styleData = "1001\nACAD\n1000\nArial\n1071\n34\n1001\nOTHER\n1000\n样式\n";
  const std::string blockData = "1001\nOTHER\n1000\n块\n";
  const std::string file =
      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nSTYLE\n  5\n3\n330\n0\n100\nAcDbSymbolTable\n"
      " 70\n1\n  0\nSTYLE\n  5\n40\n330\n3\n100\nAcDbSymbolTableRecord\n100\n"
      "AcDbTextStyleTableRecord\n  2\nS1\n 70\n0\n 40\n0.0\n 41\n1.0\n 50\n0.0\n 71\n0\n 42\n"
      "2.5\n  3\narial.ttf\n  4\n\n" + styleData + "  0\nENDTAB\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  5\n50\n100\nAcDbEntity\n  8\n0\n100\n"
      "AcDbBlockBegin\n  2\nB1\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n" + blockData +
      "  0\nENDBLK\n  5\n51\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockEnd\n  0\nENDSEC\n  0\nEOF\n";
  auto r = readText(file);
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  const std::string text = writeText(r.db.get());
  EXPECT_NE(text.find("  4\n\n" + styleData + "  0\n"), std::string::npos) << text;
  // The first OTHER in the text must also be the last one before BLOCKS, so the style's foreign
  // data is written once and not a second time beside the typeface.
  EXPECT_EQ(text.find("OTHER"), text.rfind("OTHER", text.find("BLOCKS")));
  EXPECT_NE(text.find("  2\nB1\n"), std::string::npos);
  // The block has no entities, so its extended data must stand between the BLOCK record's last
  // group and ENDBLK.
  EXPECT_NE(text.find("  1\n\n" + blockData + "  0\nENDBLK\n"), std::string::npos) << text;
}

namespace {

// A table's count group holds 16 bits. Other programs write larger counts as they are; the
// count only hints at the size, so reading takes any, and writing says the most it can.
TEST(Completion, TableCountsPastSixteenBitsAreReadAndWrittenInRange) {
  // The count says 40002 while the table has a single record. A signed 16-bit value ends at 32767,
  // so a reader that insisted on the range would refuse the file.
  const std::string file =
      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n330\n0\n100\nAcDbSymbolTable\n"
      " 70\n40002\n  0\nLAYER\n  5\n10\n330\n2\n100\nAcDbSymbolTableRecord\n100\n"
      "AcDbLayerTableRecord\n  2\n钻孔\n 70\n0\n 62\n1\n  6\nContinuous\n  0\nENDTAB\n"
      "  0\nENDSEC\n  0\nEOF\n";
  auto r = readText(file);
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  AcDbLayerTable* layers = nullptr;
  // Opened for write because the loop below adds records to it.
  ASSERT_EQ(acdbOpenObject(layers, r.db->layerTableId(), AcDb::kForWrite), Acad::eOk);
  EXPECT_TRUE(layers->has("钻孔"));
  // 33000 new layers are enough to pass 32767, so the true count no longer fits the group.
  for (int i = 0; i < 33000; ++i) {
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(("L" + std::to_string(i)).c_str());
    AcDbObjectId id;
    ASSERT_EQ(layers->add(id, layer), Acad::eOk);
    // The table takes over the new record when it is added, but it stays open until closed here.
    layer->close();
  }
  layers->close();
  const std::string text = writeText(r.db.get());
  // The count stops at 32767 instead of wrapping to a negative number.
  EXPECT_NE(text.find("  2\nLAYER\n  5\n2\n330\n0\n100\nAcDbSymbolTable\n 70\n32767\n"),
            std::string::npos);
  auto again = readText(text);
  ASSERT_EQ(again.status, Acad::eOk) << again.report.error;
  // More records follow than the count says. The same text again shows that the reader went on to
  // ENDTAB and did not stop at the 32767th.
  EXPECT_EQ(writeText(again.db.get()), text);
}

}  // namespace
