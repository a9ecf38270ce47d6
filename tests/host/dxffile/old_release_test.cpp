// Files of R12 and older (AC1009: no subclass markers, often no handles) read through the
// host's classes: their layers, linetypes and styles are kept, their entities can be edited,
// and they are written in the host's release with markers; what the host has no class for
// stays as the file gave it.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>

#include "drawing_fixture.h"
#include "host/db/arc.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/circle.h"
#include "host/db/line.h"
#include "host/db/rawobject.h"
#include "host/db/symboltables.h"
#include "host/db/text.h"
#include "host/ge/matrix3d.h"
#include "host/io/dxf_old_release.h"

using dxftest::readText;
using dxftest::writeText;
using host::dxf::Tag;

namespace {

// An R12 drawing as older programs write it: its records have handles from 40 on in the
// order they come, or none.
std::string r12File(bool handles) {
  // Every record carries a lone * as the value of its handle group. The loop below turns each one
  // into a handle or removes the group, so one text serves both kinds of file.
  std::string f =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n"
      "  9\n$HANDLING\n 70\n" + std::string(handles ? "1" : "0") + "\n";
  // The seed, hexadecimal 100, lies above 40 to 5A, the handles given out below, and also above
  // the 60 and 61 that later tests insert by hand.
  if (handles) f += "  9\n$HANDSEED\n  5\n100\n";
  // The records keep their order because the tests open entities by handle: a record added in the
  // middle shifts the handles of all that follow. The viewport's name *ACTIVE is no placeholder,
  // as a placeholder is a * alone on its line.
  f += "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n"
       "  0\nTABLE\n  2\nVPORT\n 70\n1\n  0\nVPORT\n  5\n*\n  2\n*ACTIVE\n 70\n0\n 40\n100.0\n"
       "  0\nENDTAB\n"
       "  0\nTABLE\n  2\nLTYPE\n 70\n2\n"
       "  0\nLTYPE\n  5\n*\n  2\nCONTINUOUS\n 70\n0\n  3\nSolid line\n 72\n65\n 73\n0\n 40\n0.0\n"
       "  0\nLTYPE\n  5\n*\n  2\nDASHED\n 70\n0\n  3\n__ __\n 72\n65\n 73\n2\n 40\n0.75\n"
       " 49\n0.5\n 49\n-0.25\n  0\nENDTAB\n"
       "  0\nTABLE\n  2\nLAYER\n 70\n3\n"
       "  0\nLAYER\n  5\n*\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n"
       "  0\nLAYER\n  5\n*\n  2\n地层\n 70\n0\n 62\n3\n  6\nDASHED\n"
       "  0\nLAYER\n  5\n*\n  2\nGEO\n 70\n0\n 62\n-1\n  6\nCONTINUOUS\n  0\nENDTAB\n"
       "  0\nTABLE\n  2\nSTYLE\n 70\n1\n  0\nSTYLE\n  5\n*\n  2\nSTANDARD\n 70\n0\n 40\n0.0\n"
       " 41\n1.0\n 50\n0.0\n 71\n0\n 42\n2.5\n  3\ntxt\n  4\n\n  0\nENDTAB\n"
       "  0\nTABLE\n  2\nDIMSTYLE\n 70\n1\n  0\nDIMSTYLE\n105\n*\n  2\nSTANDARD\n 70\n0\n"
       " 40\n1.0\n  0\nENDTAB\n  0\nENDSEC\n"
       "  0\nSECTION\n  2\nBLOCKS\n"
       "  0\nBLOCK\n  5\n*\n  8\n0\n  2\n$MODEL_SPACE\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
       "  3\n$MODEL_SPACE\n  0\nENDBLK\n  5\n*\n  8\n0\n"
       "  0\nBLOCK\n  5\n*\n  8\n0\n  2\nBH\n 70\n2\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  3\nBH\n"
       "  0\nCIRCLE\n  5\n*\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n2.0\n"
       "  0\nATTDEF\n  5\n*\n  8\n0\n 10\n3.0\n 20\n0.0\n 30\n0.0\n 40\n2.5\n  1\n\n"
       "  3\n深度\n  2\nDEPTH\n 70\n0\n 73\n8\n  0\nENDBLK\n  5\n*\n  8\n0\n  0\nENDSEC\n"
       "  0\nSECTION\n  2\nENTITIES\n"
       "  0\nLINE\n  5\n*\n  8\n地层\n 62\n5\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n100.0\n"
       " 21\n0.0\n 31\n0.0\n"
       "  0\nARC\n  5\n*\n  8\nGEO\n 39\n2.0\n 10\n50.0\n 20\n50.0\n 30\n0.0\n 40\n20.0\n"
       " 50\n0.0\n 51\n90.0\n"
       "  0\nTEXT\n  5\n*\n  8\n地层\n 10\n10.0\n 20\n30.0\n 30\n0.0\n 40\n5.0\n  1\n中文\n"
       " 50\n30.0\n  7\nSTANDARD\n 72\n1\n 11\n12.0\n 21\n30.0\n 31\n0.0\n 73\n2\n"
       "  0\nSOLID\n  5\n*\n  8\n0\n 10\n0.0\n 20\n80.0\n 30\n0.0\n 11\n10.0\n 21\n80.0\n"
       " 31\n0.0\n 12\n0.0\n 22\n90.0\n 32\n0.0\n 13\n10.0\n 23\n90.0\n 33\n0.0\n"
       "  0\nINSERT\n  5\n*\n  8\nGEO\n 66\n1\n  2\nBH\n 10\n150.0\n 20\n20.0\n 30\n0.0\n"
       "  0\nATTRIB\n  5\n*\n  8\nGEO\n 10\n153.0\n 20\n20.0\n 30\n0.0\n 40\n2.5\n  1\n12.5\n"
       "  2\nDEPTH\n 70\n0\n 73\n8\n 50\n0.0\n  7\nSTANDARD\n  0\nSEQEND\n  5\n*\n  8\nGEO\n"
       "  0\nLINE\n  5\n*\n  8\n0\n 67\n1\n 10\n1.0\n 20\n1.0\n 30\n0.0\n 11\n2.0\n 21\n2.0\n"
       " 31\n0.0\n"
       "  0\nPOLYLINE\n  5\n*\n  8\nGEO\n 66\n1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n0\n"
       "  0\nVERTEX\n  5\n*\n  8\nGEO\n 10\n0.0\n 20\n100.0\n 30\n0.0\n"
       "  0\nVERTEX\n  5\n*\n  8\nGEO\n 10\n20.0\n 20\n110.0\n 30\n0.0\n"
       "  0\nSEQEND\n  5\n*\n  8\nGEO\n"
       "  0\nTRACE\n  5\n*\n  8\nGEO\n 10\n5.0\n 20\n5.0\n 30\n0.0\n"
       "  0\nENDSEC\n  0\nEOF\n";
  int next = 0x40;
  // Searching again from the same place ends, since each turn removes the * it found. The match
  // begins at the line break before the *, hence the at + 1 in the replacement.
  for (std::size_t at = f.find("\n*\n"); at != std::string::npos; at = f.find("\n*\n", at)) {
    if (handles) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%X", next++);
      f.replace(at + 1, 1, hex);
    } else {
      // Codes are three characters wide, 105 of the DIMSTYLE as much as a padded 5, so starting
      // three characters before the line break and taking six removes code, break, * and break.
      // The groups around them stay paired.
      f.erase(at - 3, 6);  // the handle group's two lines
    }
  }
  return f;
}

// Opens the object with this handle, written in hexadecimal, as a T. Gives nullptr if the handle
// is unknown, the object does not open or it is of another class. An object that is returned is
// open, and the caller has to close it.
template <class T>
T* openAt(AcDbDatabase* db, const char* handle, AcDb::OpenMode mode = AcDb::kForRead) {
  // The false asks for existing objects only, so a handle the file never gave is an error here and
  // not a new, empty id.
  AcDbObjectId id;
  if (db->getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return nullptr;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, mode) != Acad::eOk) return nullptr;
  if (T* t = T::cast(obj)) return t;
  // An object of the wrong class is closed before giving up. Left open, it could make a later open
  // of the same object fail.
  obj->close();
  return nullptr;
}

// Entities by type in the order the blocks hold them, as written: "LINE AcDbLine", "TRACE".
std::vector<std::string> writtenEntities(const std::string& text) {
  std::vector<std::string> out;
  // Only the ENTITIES section is searched, so entities inside block definitions, such as the
  // circle of BH, are not in the result.
  const std::size_t from = text.find("  2\nENTITIES\n"), to = text.find("  0\nENDSEC\n", from);
  // A record is a type name and everything up to the next group 0. The lookahead stops before that
  // group's leading line break, which the next match needs for its own start. A value of 0 does
  // not end a record, because only the code is padded with spaces.
  static const std::regex record("\n  0\n([A-Z]+)\n((?:(?!\n  0\n)[\\s\\S])*)");
  const std::string section = text.substr(from, to - from + 1);
  for (auto m = std::sregex_iterator(section.begin(), section.end(), record);
       m != std::sregex_iterator(); ++m) {
    const std::string body = (*m)[2];
    // The last marker names the most derived class: a LINE has AcDbEntity first and AcDbLine after
    // it, and the latter is reported. The 5 added below skips the marker group's code with both
    // its line breaks. A record without markers gives its type alone.
    const std::size_t marker = body.rfind("\n100\n");
    out.push_back((*m)[1].str() +
                  (marker == std::string::npos
                       ? std::string()
                       : " " + body.substr(marker + 5, body.find('\n', marker + 5) - marker - 5)));
  }
  return out;
}

// Collects the handles that records give themselves: group 5, and 105 for dimension styles.
// References to other objects, such as the owner in group 330, are not matched, so they do not
// count as duplicates.
std::set<std::string> handlesOf(const std::string& text) {
  std::set<std::string> seen;
  static const std::regex handle("\n(?:  5|105)\n([0-9A-F]+)\n");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), handle);
       m != std::sregex_iterator(); ++m) {
    // A duplicate is reported without stopping, so one run names each handle that is written
    // twice.
    EXPECT_TRUE(seen.insert((*m)[1]).second) << "handle " << (*m)[1] << " written twice";
  }
  return seen;
}

// Gives a null id both when the table does not open and when it has no such layer. The status of
// getAt is not looked at; callers test the id with isNull().
AcDbObjectId layerNamed(AcDbDatabase* db, const char* name) {
  AcDbLayerTable* layers = nullptr;
  AcDbObjectId id;
  if (db->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return id;
  layers->getAt(name, id);
  layers->close();
  return id;
}

TEST(Release12, TablesAndEntitiesAreReadThroughTheirClassesAndWrittenWithMarkers) {
  auto r = readText(r12File(true));
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  // A clean read leaves no notes, although the file holds a TRACE the host has no class for:
  // keeping such a record raw is not worth a note.
  for (const std::string& note : r.report.notes) ADD_FAILURE() << note;

  // The layers with their colours and linetypes.
  const AcDbObjectId strata = layerNamed(r.db.get(), "地层");
  // Stops here if the layer is missing, since the following lines open it and use its pointer.
  ASSERT_FALSE(strata.isNull());
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, strata, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(layer->color().colorIndex(), 3);
  AcDbLinetypeTableRecord* dashed = nullptr;
  ASSERT_EQ(acdbOpenObject(dashed, layer->linetypeObjectId(), AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(dashed->name(), "DASHED");
  // The two group 49 values, a dash of 0.5 and a gap of -0.25; their lengths add up to the pattern
  // length 0.75 in group 40.
  EXPECT_EQ(dashed->numDashes(), 2);
  dashed->close();
  layer->close();
  ASSERT_FALSE(layerNamed(r.db.get(), "GEO").isNull());

  // Entities are the host's objects, with every group the file gave.
  AcDbLine* line = openAt<AcDbLine>(r.db.get(), "4E");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->layerId(), strata);
  // The entity's own group 62 wins over the colour 3 of its layer.
  EXPECT_EQ(line->colorIndex(), 5);
  EXPECT_EQ(line->ownerId(), r.db->modelSpaceId());
  line->close();
  AcDbArc* arc = openAt<AcDbArc>(r.db.get(), "4F");
  ASSERT_NE(arc, nullptr);
  EXPECT_DOUBLE_EQ(arc->thickness(), 2.0);
  EXPECT_DOUBLE_EQ(arc->radius(), 20.0);
  arc->close();
  AcDbText* text = openAt<AcDbText>(r.db.get(), "50");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->textStringConst(), "中文");
  // Group 72 is 1 and group 73 is 2. In a TEXT group 73 is the vertical mode, while in the ATTRIB
  // and ATTDEF of this file the same code is the field length, checked below as 8.
  EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(text->verticalMode(), AcDb::kTextVertMid);
  text->close();
  AcDbAttribute* attribute = openAt<AcDbAttribute>(r.db.get(), "53");
  ASSERT_NE(attribute, nullptr);
  EXPECT_STREQ(attribute->tagConst(), "DEPTH");
  EXPECT_STREQ(attribute->textStringConst(), "12.5");
  EXPECT_EQ(attribute->fieldLength(), 8);
  attribute->close();
  // The definition sits inside block BH, so this also shows that handles in the BLOCKS section are
  // kept.
  AcDbAttributeDefinition* definition = openAt<AcDbAttributeDefinition>(r.db.get(), "4C");
  ASSERT_NE(definition, nullptr);
  EXPECT_STREQ(definition->promptConst(), "深度");
  definition->close();
  // The blocks of the two spaces are the drawing's own; an entity marked for paper space
  // is paper space's.
  AcDbLine* paper = openAt<AcDbLine>(r.db.get(), "55");
  ASSERT_NE(paper, nullptr);
  EXPECT_EQ(paper->ownerId(), r.db->paperSpaceId());
  paper->close();

  const std::string first = writeText(r.db.get());
  EXPECT_EQ(first.find("$MODEL_SPACE"), std::string::npos);
  // The SOLID is written under the class AcDbTrace, and the SEQEND has no marker beyond
  // AcDbEntity. The old POLYLINE with its two VERTEX records and SEQEND has become one LWPOLYLINE.
  // The line in paper space is not in this section, so only one LINE is listed.
  EXPECT_EQ(writtenEntities(first),
            (std::vector<std::string>{"LINE AcDbLine", "ARC AcDbArc", "TEXT AcDbText",
                                      "SOLID AcDbTrace", "INSERT AcDbBlockReference",
                                      "ATTRIB AcDbAttribute", "SEQEND AcDbEntity",
                                      "LWPOLYLINE AcDbPolyline", "TRACE"}));
  EXPECT_NE(first.find("100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n地层\n 70\n0\n"
                       " 62\n3\n  6\nDASHED\n"),
            std::string::npos);
  // What the host has no class for is written as the file gave it (its owner added).
  EXPECT_NE(first.find("  0\nTRACE\n  5\n5A\n  8\nGEO\n 10\n5.0\n 20\n5.0\n 30\n0.0\n330\n"),
            std::string::npos);
  // Written again, read and written once more: the same text.
  auto again = readText(first);
  ASSERT_EQ(again.status, Acad::eOk) << again.report.error;
  // Compared with the first output and not with the R12 text, which the first writing changes by
  // adding markers, owners and the LWPOLYLINE.
  EXPECT_EQ(writeText(again.db.get()), first);
}

TEST(Release12, ItsEntitiesAreEditedAndErasedLikeAnyOther) {
  auto r = readText(r12File(true));
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  AcDbLine* line = openAt<AcDbLine>(r.db.get(), "4E", AcDb::kForWrite);
  ASSERT_NE(line, nullptr);
  // The line from (0, 0) to (100, 0) moves by (5, 5), so it is looked for below from (5, 5) to
  // (105, 5). The second point matters: the TRACE starts at (5, 5) as well.
  EXPECT_EQ(line->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0))), Acad::eOk);
  line->close();
  AcDbBlockReference* insert = openAt<AcDbBlockReference>(r.db.get(), "52", AcDb::kForWrite);
  ASSERT_NE(insert, nullptr);
  // Only the block reference is erased, yet the ATTRIB must be gone from the output too, as it
  // belongs to that reference.
  EXPECT_EQ(insert->erase(), Acad::eOk);
  insert->close();
  const std::string text = writeText(r.db.get());
  EXPECT_NE(text.find(" 10\n5.0\n 20\n5.0\n 30\n0.0\n 11\n105.0\n 21\n5.0\n"), std::string::npos);
  EXPECT_EQ(text.find("  0\nINSERT\n"), std::string::npos);
  EXPECT_EQ(text.find("  0\nATTRIB\n"), std::string::npos);
}

// A file without handles: every record gets one, no two the same, and the drawing writes
// again as it was written.
TEST(Release12, AFileWithoutHandlesGetsFreshOnesThatCollideWithNothing) {
  auto r = readText(r12File(false));
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  for (const std::string& note : r.report.notes) ADD_FAILURE() << note;
  const std::string first = writeText(r.db.get());
  const std::set<std::string> handles = handlesOf(first);
  // The input has 27 places for a handle, so more than 40 also takes in objects the host writes of
  // its own.
  EXPECT_GT(handles.size(), 40u);
  // Handle 0 stands for no object, so a record must not be given it.
  EXPECT_EQ(handles.count("0"), 0u);
  EXPECT_FALSE(layerNamed(r.db.get(), "地层").isNull());
  EXPECT_EQ(writtenEntities(first).front(), "LINE AcDbLine");
  auto again = readText(first);
  ASSERT_EQ(again.status, Acad::eOk) << again.report.error;
  EXPECT_EQ(writeText(again.db.get()), first);
}

// A file with no header names no release: small programs write such files, and they are read
// as R12 is (a record with markers of its own keeps them); a header naming a later release
// keeps marker-less records raw.
TEST(Release12, AFileThatNamesNoReleaseIsReadAsOne) {
  // The LINE has no markers and names a layer that no table declares; the CIRCLE brings its own
  // markers. The first depends on the release, the second does not.
  const std::string entities =
      "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nWALLS\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
      "  0\nCIRCLE\n100\nAcDbEntity\n  8\n0\n100\nAcDbCircle\n 10\n5\n 20\n5\n 40\n2\n"
      "  0\nENDSEC\n  0\nEOF\n";
  const std::string later = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1018\n  0\nENDSEC\n";
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "AC1018" : "no header");
    auto r = readText((named ? later : "") + entities);
    ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
    const std::vector<std::string> written = writtenEntities(writeText(r.db.get()));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], named ? "LINE" : "LINE AcDbLine");
    EXPECT_EQ(written[1], "CIRCLE AcDbCircle");
    // Reading the LINE through its class creates the missing layer WALLS. Kept raw under AC1018,
    // the record creates none, so the id is null exactly when the release is named.
    EXPECT_EQ(layerNamed(r.db.get(), "WALLS").isNull(), named);
  }
}

// The groups of a record that a class of the host does not read (a text on a line) keep it
// raw: as the file gave it, without markers.
TEST(Release12, ARecordWithGroupsNoClassReadsStaysAsTheFileGaveIt) {
  std::string file = r12File(true);
  const std::string point = "  0\nTRACE\n";
  const std::string line = "  0\nLINE\n  5\n60\n  8\nGEO\n 10\n1.0\n 20\n1.0\n 30\n0.0\n"
                           " 11\n2.0\n 21\n2.0\n 31\n0.0\n  1\nx\n";
  // The placeholders are already replaced at this point, so the new record brings its own handle,
  // 60, outside the range used above.
  file.insert(file.find(point), line);
  auto r = readText(file);
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  // Exactly one note, for the LINE with the extra group 1; the TRACE adds none.
  ASSERT_EQ(r.report.notes.size(), 1u);
  EXPECT_NE(r.report.notes[0].find("has groups the host does not read"), std::string::npos);
  // Opened as AcDbEntity, because a raw record is no AcDbLine; the cast below then shows which
  // kind of object it became.
  AcDbEntity* kept = openAt<AcDbEntity>(r.db.get(), "60");
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(host::db::RawObject::cast(kept), nullptr);
  kept->close();
  const std::string text = writeText(r.db.get());
  // The search text is the whole record followed at once by the owner group, so a marker put in, a
  // group moved or a number reformatted would all fail the test.
  EXPECT_NE(text.find(line + "330\n"), std::string::npos) << text;
}

// The elevation of older releases (group 38) is the z of an entity's points that give none
// or 0, as later releases write it; a z of their own stays.
TEST(Release12, TheOldElevationGroupIsTheZOfThePoints) {
  std::string file = r12File(true);
  const std::string point = "  0\nTRACE\n";
  // The line's start has z 0.0 and takes 4.5, while its end keeps its own 1.0. The circle has no
  // group 30 at all and takes -2.0; its group 39 stays the thickness.
  file.insert(file.find(point),
              "  0\nLINE\n  5\n60\n  8\nGEO\n 38\n4.5\n 10\n1.0\n 20\n1.0\n 30\n0.0\n"
              " 11\n2.0\n 21\n2.0\n 31\n1.0\n"
              "  0\nCIRCLE\n  5\n61\n  8\nGEO\n 38\n-2.0\n 39\n3.0\n 10\n5.0\n 20\n5.0\n"
              " 40\n1.0\n");
  auto r = readText(file);
  ASSERT_EQ(r.status, Acad::eOk) << r.report.error;
  // The message reads notes[0] only when the check fails, which is when there is at least one
  // note.
  EXPECT_TRUE(r.report.notes.empty()) << r.report.notes[0];
  AcDbLine* line = openAt<AcDbLine>(r.db.get(), "60");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 1, 4.5));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(2, 2, 1));
  line->close();
  AcDbCircle* circle = openAt<AcDbCircle>(r.db.get(), "61");
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->center(), AcGePoint3d(5, 5, -2));
  EXPECT_EQ(circle->thickness(), 3.0);
  circle->close();
  const std::string first = writeText(r.db.get());
  // The elevation now lives in the points. Were the group written as well, it would be given
  // twice.
  EXPECT_EQ(first.find("\n 38\n"), std::string::npos);
  auto again = readText(first);
  ASSERT_EQ(again.status, Acad::eOk) << again.report.error;
  EXPECT_TRUE(writeText(again.db.get()) == first);
}

struct MarkerCase {
  const char* name;
  const char* type;
  std::vector<std::pair<int, const char*>> groups;
  const char* expected;  // codes, markers as their names; empty: no markers put in
};
// Lets GoogleTest print a case by its name when a test fails.
std::ostream& operator<<(std::ostream& os, const MarkerCase& c) { return os << c.name; }

class SubclassMarkers : public testing::TestWithParam<MarkerCase> {};

// Runs the marker step alone, without a database, and flattens its output into one line: markers
// by name, other groups by code, each followed by a space. The expected texts therefore end in a
// space.
TEST_P(SubclassMarkers, GoWhereTheClassReadsThem) {
  const MarkerCase& c = GetParam();
  std::vector<Tag> groups;
  for (const auto& [code, value] : c.groups) groups.push_back(Tag{code, value, 1});
  std::vector<Tag> out;
  const bool marked = host::io::detail::withSubclassMarkers(c.type, groups, out);
  std::string got;
  for (const Tag& t : out) got += (t.code == 100 ? std::string(t.value) : std::to_string(t.code)) + " ";
  // An empty expected text asks for two things: the function returns false, and it leaves the
  // output list empty.
  EXPECT_EQ(marked, *c.expected != '\0');
  EXPECT_EQ(got, c.expected);
}

// The groups arrive in mixed order and are sorted into sections, keeping their order within each.
// In the first case the colour 62 comes after the points but moves up to the AcDbEntity section.
// In the TEXT case 73 goes behind a second AcDbText marker, although it came before 72. A layer
// record without a handle starts with its markers, and extended data, from 1001 on, stays behind
// all sections. The last two cases are left unmarked.
INSTANTIATE_TEST_SUITE_P(
    Release12, SubclassMarkers,
    testing::Values(
        MarkerCase{"LineWithThicknessAndExtrusion", "LINE",
                   {{5, "1"}, {8, "0"}, {39, "1"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"},
                    {62, "1"}, {210, "0"}, {220, "0"}, {230, "1"}},
                   "5 AcDbEntity 8 62 AcDbLine 39 10 20 11 21 210 220 230 "},
        MarkerCase{"TextVerticalModeInItsSecondSection", "TEXT",
                   {{5, "1"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "A"}, {73, "2"},
                    {72, "1"}, {11, "0"}, {21, "0"}},
                   "5 AcDbEntity 8 AcDbText 10 20 40 1 72 11 21 AcDbText 73 "},
        MarkerCase{"AttributeTagAmongTheTextGroups", "ATTRIB",
                   {{5, "1"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "A"}, {2, "T"},
                    {70, "0"}, {73, "4"}, {50, "0"}, {7, "S"}, {74, "1"}},
                   "5 AcDbEntity 8 AcDbText 10 20 40 1 50 7 AcDbAttribute 2 70 73 74 "},
        MarkerCase{"LayerRecord", "LAYER", {{2, "L"}, {70, "0"}, {62, "1"}, {6, "C"}},
                   "AcDbSymbolTableRecord AcDbLayerTableRecord 2 70 62 6 "},
        MarkerCase{"ExtendedDataStaysLast", "CIRCLE",
                   {{5, "1"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1001, "APP"},
                    {1000, "x"}, {1010, "0"}, {1020, "0"}},
                   "5 AcDbEntity 8 AcDbCircle 10 20 40 1001 1000 1010 1020 "},
        MarkerCase{"ARecordWithAMarkerAlready", "LINE", {{5, "1"}, {100, "AcDbEntity"}, {8, "0"}}, ""},
        MarkerCase{"ATypeWithoutAClass", "POLYLINE", {{5, "1"}, {8, "0"}, {66, "1"}}, ""}));

}  // namespace
