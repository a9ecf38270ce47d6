#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/xrecord.h"
#include "host/io/dxf_objects.h"
#include "host/rx/rxclass.h"

using host::dxf::TagReader;
using host::dxf::TagWriter;
using host::io::DxfOutFiler;
using host::io::RawRecord;
using host::io::readObjectRecord;
using host::io::writeObjectRecord;
using host::io::writeRawRecord;

namespace {

// A chain as text, ids shown by the handles they name, so chains of two databases compare.
std::vector<std::string> describe(const resbuf* rb) {
  std::vector<std::string> out;
  for (; rb; rb = rb->rbnext) {
    const ads_u_val& v = rb->resval;
    std::string s = std::to_string(rb->restype) + " ";
    switch (resbufKind(rb->restype)) {
      case ResbufKind::Real: s += std::to_string(v.rreal); break;
      case ResbufKind::Point:
        for (double d : v.rpoint) s += std::to_string(d) + ",";
        break;
      case ResbufKind::Short: s += std::to_string(v.rint); break;
      case ResbufKind::Long: s += std::to_string(v.rlong); break;
      case ResbufKind::Int64: s += std::to_string(v.mnInt64); break;
      case ResbufKind::String: s += v.rstring ? v.rstring : "(null)"; break;
      case ResbufKind::Name: {
        AcDbObjectId id;
        id.setFromOldId(v.rlname[0]);
        s += "#" + id.handle().str();
        break;
      }
      case ResbufKind::Binary: s += std::string(v.rbinary.buf, v.rbinary.clen); break;
      case ResbufKind::Handle:
      case ResbufKind::None: break;
    }
    out.push_back(s);
  }
  return out;
}

std::vector<std::string> chainOf(const AcDbObject* obj) {
  const AcDbXrecord* x = AcDbXrecord::cast(obj);
  if (!x) return {"not an xrecord"};
  AcDbObject::HostAccess access(x);
  resbuf* rb = nullptr;
  x->rbChain(&rb);
  std::vector<std::string> out = describe(rb);
  acutRelRb(rb);
  return out;
}

struct ReadBack {
  std::vector<AcDbObject*> made;
  std::vector<RawRecord> raw;  // records of unknown types
  Acad::ErrorStatus status = Acad::eOk;
  std::string error;
};

ReadBack readRecords(const std::string& text, AcDbDatabase* db) {
  ReadBack out;
  TagReader reader(text);
  for (int guard = 0; guard < 100; ++guard) {
    AcDbObject* made = nullptr;
    RawRecord raw;
    std::string error;
    const Acad::ErrorStatus es = readObjectRecord(reader, db, made, raw, error);
    if (es == Acad::eEndOfFile) break;
    if (es != Acad::eOk) {
      out.status = es;
      out.error = error;
      break;
    }
    if (made) out.made.push_back(made);
    else out.raw.push_back(raw);
  }
  return out;
}

// The records of the given objects, in that order.
std::string writeRecords(const std::vector<const AcDbObject*>& objects) {
  TagWriter writer;
  DxfOutFiler filer(writer);
  for (const AcDbObject* obj : objects) {
    EXPECT_EQ(writeObjectRecord(obj, nullptr, filer), Acad::eOk);
  }
  EXPECT_FALSE(writer.failed()) << writer.error();
  return writer.text();
}

// A dictionary with two xrecords that name each other.
class Records : public testing::Test {
 protected:
  void SetUp() override {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(src.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    dict = new AcDbDictionary;
    AcDbObjectId dictId;
    ASSERT_EQ(nod->setAt("VESKA_地质", dict, dictId), Acad::eOk);
    nod->close();
    a = new AcDbXrecord;
    b = new AcDbXrecord;
    ASSERT_EQ(dict->setAt("钻孔A", a, idA), Acad::eOk);
    ASSERT_EQ(dict->setAt("B", b, idB), Acad::eOk);
    const ads_point p = {1.5, -2.25, 1e10};
    const Adesk::IntPtr toB[2] = {idB.asOldId(), 0};
    const Adesk::IntPtr toA[2] = {idA.asOldId(), 0};
    resbuf* chainA = acutBuildList(1, "地质剖面说明", 70, 7, 71, -2, 40, 0.1, 41, -2.5e17, 10, p,
                                   90, 123456, 300, "岩\\层", 340, toB, 160,
                                   Adesk::Int64(-9000000000), 0);
    resbuf* chainB = acutBuildList(1, "第二条", 360, toA, 42, 1.0 / 3.0, 0);
    a->setFromRbChain(chainA);
    b->setFromRbChain(chainB);
    acutRelRb(chainA);
    acutRelRb(chainB);
    a->addPersistentReactor(dict->objectId());
    dict->close();  // before a, whose close tells the dictionary
    a->close();
    b->close();
  }

  AcDbDatabase src{true, true};
  AcDbDictionary* dict = nullptr;
  AcDbXrecord* a = nullptr;
  AcDbXrecord* b = nullptr;
  AcDbObjectId idA, idB;
};

}  // namespace

TEST_F(Records, WriteReadAndWriteAgainGiveTheSameObjectsAndText) {
  const int violationsBefore = host::db::accessViolations();
  const std::string text = writeRecords({dict, a, b});
  EXPECT_NE(text.find("地质剖面说明"), std::string::npos);  // GBK bytes as they are
  EXPECT_NE(text.find("  0\nXRECORD\n  5\n" + idA.handle().str() + "\n"), std::string::npos);

  AcDbDatabase dst(false, true);
  const ReadBack back = readRecords(text, &dst);
  ASSERT_EQ(back.status, Acad::eOk) << back.error;
  ASSERT_EQ(back.made.size(), 3u);
  EXPECT_TRUE(back.raw.empty());

  // Each object is resident under the handle it was written with.
  const AcDbObject* sources[] = {dict, a, b};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.made[i]->isA(), sources[i]->isA());
    EXPECT_EQ(back.made[i]->database(), &dst);
    EXPECT_EQ(back.made[i]->handle(), sources[i]->handle());
    EXPECT_EQ(dst.stubForHandle(sources[i]->handle(), false)->object, back.made[i]);
    EXPECT_EQ(back.made[i]->ownerId().handle(), sources[i]->ownerId().handle());
  }
  const AcDbObject* readA = back.made[1];
  const AcDbObject* readB = back.made[2];
  EXPECT_EQ(chainOf(readA), chainOf(a));
  EXPECT_EQ(chainOf(readB), chainOf(b));

  // The references now lead to the objects read, not to the source database.
  AcDbObject::HostAccess access(readA);
  resbuf* rb = nullptr;
  AcDbXrecord::cast(readA)->rbChain(&rb);
  const resbuf* ref = rb;
  while (ref && ref->restype != 340) ref = ref->rbnext;
  ASSERT_NE(ref, nullptr);
  AcDbObjectId toB;
  toB.setFromOldId(ref->resval.rlname[0]);
  EXPECT_EQ(toB.database(), &dst);
  EXPECT_TRUE(toB.isValid());
  EXPECT_EQ(toB.stub()->object, readB);
  acutRelRb(rb);
  ASSERT_EQ(readA->persistentReactors().size(), 1u);
  EXPECT_EQ(readA->persistentReactors()[0].stub()->object, back.made[0]);

  const auto* readDict = AcDbDictionary::cast(back.made[0]);
  ASSERT_NE(readDict, nullptr);
  AcDbObject::HostAccess dictAccess(readDict);
  AcDbObjectId entry;
  EXPECT_EQ(readDict->getAt("钻孔a", entry), Acad::eOk);  // GBK name, case folded
  EXPECT_EQ(entry.stub()->object, readA);

  EXPECT_EQ(writeRecords({back.made[0], readA, readB}), text);
  EXPECT_TRUE(dst.openObjects().empty());
  EXPECT_EQ(host::db::accessViolations(), violationsBefore);
}

TEST_F(Records, ReferenceToAnObjectLaterInTheFileIsResolvedWhenItIsRead) {
  const std::string text = writeRecords({b, a});  // b names a before a is read
  AcDbDatabase dst(false, true);
  const ReadBack back = readRecords(text, &dst);
  ASSERT_EQ(back.status, Acad::eOk) << back.error;
  ASSERT_EQ(back.made.size(), 2u);
  EXPECT_EQ(chainOf(back.made[0]), chainOf(b));
  const host::db::ObjectStub* slot = dst.stubForHandle(idA.handle(), false);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->object, back.made[1]);
}

TEST(RawRecords, UnknownTypeComesBackRawAndWritesBackUnchanged) {
  const std::string unknown =
      "  0\nVESKA_UNKNOWN\n  5\n2F\n330\n1\n100\nAcDbSomething\n 10\n1.50\n 20\n-0\n"
      "999\nkept as written\n  1\n  岩层 \n";
  const std::string text = unknown + "  0\nEOF\n";
  AcDbDatabase db(false, true);
  TagReader reader(text);
  AcDbObject* made = reinterpret_cast<AcDbObject*>(&db);  // must be cleared
  RawRecord raw;
  std::string error;
  ASSERT_EQ(readObjectRecord(reader, &db, made, raw, error), Acad::eOk) << error;
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(raw.type, "VESKA_UNKNOWN");
  EXPECT_EQ(raw.line, 1);
  ASSERT_EQ(raw.tags.size(), 7u);
  EXPECT_EQ(raw.tags[3], (std::pair<int, std::string>{10, "1.50"}));
  EXPECT_EQ(db.stubForHandle(AcDbHandle(0x2F), false), nullptr);  // nothing made resident

  TagWriter writer;
  DxfOutFiler filer(writer);
  EXPECT_EQ(writeRawRecord(raw, filer), Acad::eOk);
  EXPECT_EQ(writer.text(), unknown);

  // The next record is left for the next read.
  ASSERT_EQ(readObjectRecord(reader, &db, made, raw, error), Acad::eOk);
  EXPECT_EQ(raw.type, "EOF");
  EXPECT_TRUE(raw.tags.empty());
  EXPECT_EQ(readObjectRecord(reader, &db, made, raw, error), Acad::eEndOfFile);
}

TEST(RawRecords, GroupsAKnownObjectLeavesAreReturned) {
  const std::string text =
      "  0\nXRECORD\n  5\nA1\n330\n0\n100\nAcDbXrecord\n280\n1\n  1\nx\n"
      "1001\nVESKA\n1000\nextended\n  0\nEOF\n";
  AcDbDatabase db(false, true);
  TagReader reader(text);
  AcDbObject* made = nullptr;
  RawRecord raw;
  std::string error;
  ASSERT_EQ(readObjectRecord(reader, &db, made, raw, error), Acad::eOk) << error;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->handle(), AcDbHandle(0xA1));
  EXPECT_EQ(chainOf(made), (std::vector<std::string>{"1 x"}));
  EXPECT_EQ(raw.tags, (host::io::RawTags{{1001, "VESKA"}, {1000, "extended"}}));
  ASSERT_EQ(readObjectRecord(reader, &db, made, raw, error), Acad::eOk);
  EXPECT_EQ(raw.type, "EOF");
}

// Groups of its own data the class cannot read (a damaged subclass marker, no markers at all)
// would be lost: the record stays raw, whole, and writes back as it was read.
TEST(RawRecords, AKnownRecordItsClassCannotReadWholeStaysRaw) {
  const std::string cases[] = {
      "  0\nXRECORD\n  5\nA1\n330\n0\n100\nAcDbXrecorX\n280\n1\n  1\nx\n",
      "  0\nXRECORD\n  5\nA1\n280\n1\n  1\nx\n"};
  for (const std::string& record : cases) {
    const std::string text = record + "  0\nEOF\n";
    for (const bool keepRaw : {true, false}) {
      AcDbDatabase db(false, true);
      TagReader reader(text);
      AcDbObject* made = nullptr;
      RawRecord raw;
      std::string error;
      ASSERT_EQ(readObjectRecord(reader, &db, made, raw, error, nullptr, keepRaw), Acad::eOk)
          << error;
      if (!keepRaw) {  // table records: made, the unread groups passed over
        EXPECT_NE(made, nullptr) << record;
        EXPECT_EQ(raw.unreadLine, 0);
        continue;
      }
      EXPECT_EQ(made, nullptr) << record;
      EXPECT_EQ(db.stubForHandle(AcDbHandle(0xA1), false)->object, nullptr);
      EXPECT_GT(raw.unreadLine, 1);
      TagWriter writer;
      DxfOutFiler filer(writer);
      ASSERT_EQ(writeRawRecord(raw, filer), Acad::eOk);
      EXPECT_EQ(writer.text(), record);
      ASSERT_EQ(readObjectRecord(reader, &db, made, raw, error), Acad::eOk);
      EXPECT_EQ(raw.type, "EOF");
    }
  }
}

TEST(ClassLookUp, FindsDatabaseClassesByTheirDxfNames) {
  EXPECT_EQ(host::io::classForDxfName("XRECORD"), AcDbXrecord::desc());
  EXPECT_EQ(host::io::classForDxfName("DICTIONARY"), AcDbDictionary::desc());
  EXPECT_EQ(host::io::classForDxfName("xrecord"), nullptr);
  EXPECT_EQ(host::io::classForDxfName(""), nullptr);
  EXPECT_EQ(host::io::classForDxfName(nullptr), nullptr);
}

struct BadRecord {
  const char* name;
  std::string text;
  Acad::ErrorStatus status;
  std::string message;
};

class BadRecords : public testing::TestWithParam<BadRecord> {};

TEST_P(BadRecords, GiveAnErrorNamingTheLineAndLeaveNothingResident) {
  const BadRecord& c = GetParam();
  AcDbDatabase db(false, true);
  TagReader reader(c.text);
  AcDbObject* made = nullptr;
  RawRecord raw;
  std::string error;
  EXPECT_EQ(readObjectRecord(reader, &db, made, raw, error), c.status);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
  for (const auto& stub : db.stubs()) EXPECT_EQ(stub.object, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadRecords,
    testing::Values(
        BadRecord{"NotAtARecord", "  5\n1\n", Acad::eBadDxfSequence, "line 1: record"},
        BadRecord{"NoHandle", "  0\nXRECORD\n330\n0\n", Acad::eMissingDxfField,
                  "line 3: handle (group code 5)"},
        BadRecord{"BadHandle", "  0\nXRECORD\n  5\nG7\n", Acad::eDxfReadAborted,
                  "line 3: hexadecimal handle"},
        BadRecord{"NullHandle", "  0\nXRECORD\n  5\n0\n", Acad::eNullHandle, "line 3: null handle"},
        BadRecord{"FileEndsAfterTheType", "  0\nXRECORD\n", Acad::eDxfReadAborted,
                  "line 1: file ends inside the XRECORD record"},
        BadRecord{"MalformedReal", "  0\nXRECORD\n  5\n1A\n100\nAcDbXrecord\n 40\nabc\n",
                  Acad::eDxfReadAborted, "line 7: real number"},
        BadRecord{"TruncatedPoint",
                  "  0\nXRECORD\n  5\n1A\n100\nAcDbXrecord\n 10\n1.0\n",
                  Acad::eDxfReadAborted, "line 7: file ends inside the point"},
        BadRecord{"MissingValueLine", "  0\nXRECORD\n  5\n1A\n100\nAcDbXrecord\n 70\n",
                  Acad::eDxfReadAborted, "line 7: file ends after group code 70"},
        BadRecord{"DamagedUnknownRecord", "  0\nODD\n  1\nA\nxx\n", Acad::eDxfReadAborted,
                  "line 5: group code expected"}),
    [](const testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.name); });

TEST(BadRecords, HandleUsedTwiceIsRefusedAndTheFirstObjectStays) {
  const std::string text = "  0\nXRECORD\n  5\n1A\n  0\nDICTIONARY\n  5\n1a\n";
  AcDbDatabase db(false, true);
  TagReader reader(text);
  AcDbObject* first = nullptr;
  AcDbObject* second = nullptr;
  std::string error;
  ASSERT_EQ(readObjectRecord(reader, &db, first, error), Acad::eOk) << error;
  EXPECT_EQ(readObjectRecord(reader, &db, second, error), Acad::eHandleExists);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(error.rfind("line 7: handle 1A", 0), 0u) << error;
  EXPECT_EQ(db.stubForHandle(AcDbHandle(0x1A), false)->object, first);
}

TEST(BadRecords, NoDatabaseToReadInto) {
  const std::string text = "  0\nXRECORD\n  5\n1A\n";
  TagReader reader(text);
  AcDbObject* made = nullptr;
  std::string error;
  EXPECT_EQ(readObjectRecord(reader, nullptr, made, error), Acad::eNoDatabase);
  EXPECT_EQ(made, nullptr);
}

TEST(WriteRecord, NeedsAnObjectAndAName) {
  TagWriter writer;
  DxfOutFiler filer(writer);
  EXPECT_EQ(writeObjectRecord(nullptr, "XRECORD", filer), Acad::eNullObjectPointer);
  AcDbXrecord loose;  // in no database: written with the null handle
  EXPECT_EQ(writeObjectRecord(&loose, "VESKA_NOTE", filer), Acad::eOk);
  EXPECT_EQ(writer.text().rfind("  0\nVESKA_NOTE\n  5\n0\n", 0), 0u) << writer.text();
}
