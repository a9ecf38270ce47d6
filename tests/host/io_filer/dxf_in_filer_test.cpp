#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/io/dxf_in_filer.h"

using host::dxf::TagReader;
using host::io::DxfInFiler;

namespace {

// One item read back, its value as text, so a table can say what each group becomes.
std::string show(const resbuf& rb) {
  const ads_u_val& v = rb.resval;
  switch (resbufKind(rb.restype)) {
    case ResbufKind::Real: return "real " + std::to_string(v.rreal);
    case ResbufKind::Point:
      return "point " + std::to_string(v.rpoint[0]) + " " + std::to_string(v.rpoint[1]) + " " +
             std::to_string(v.rpoint[2]);
    case ResbufKind::Short: return "short " + std::to_string(v.rint);
    case ResbufKind::Long: return "long " + std::to_string(v.rlong);
    case ResbufKind::Int64: return "int64 " + std::to_string(v.mnInt64);
    case ResbufKind::String: return std::string("string ") + (v.rstring ? v.rstring : "(null)");
    case ResbufKind::Name: {
      AcDbObjectId id;
      id.setFromOldId(v.rlname[0]);
      return "id " + id.handle().str();
    }
    case ResbufKind::Binary: {
      std::string out = "binary";
      for (short i = 0; i < v.rbinary.clen; ++i)
        out += " " + std::to_string(static_cast<unsigned char>(v.rbinary.buf[i]));
      return out;
    }
    case ResbufKind::Handle:
    case ResbufKind::None: break;
  }
  return "none";
}

void release(resbuf& rb) {
  switch (resbufKind(rb.restype)) {
    case ResbufKind::String: std::free(rb.resval.rstring); break;
    case ResbufKind::Binary: std::free(rb.resval.rbinary.buf); break;
    default: break;
  }
  rb.restype = RTNONE;
}

struct Items {
  std::vector<std::string> shown;
  Acad::ErrorStatus status = Acad::eOk;
  std::string error;
};

Items readAll(const std::string& text, AcDbDatabase* db) {
  TagReader reader(text);
  DxfInFiler filer(reader, db);
  Items out;
  resbuf rb{};
  while (!filer.atEndOfObject() && filer.readItem(&rb) == Acad::eOk) {
    out.shown.push_back(std::to_string(rb.restype) + ": " + show(rb));
    release(rb);
  }
  out.status = filer.filerStatus();
  out.error = filer.errorMessage();
  return out;
}

}  // namespace

struct ItemCase {
  const char* name;
  std::string text;
  std::vector<std::string> expected;
};

class InFilerItems : public testing::TestWithParam<ItemCase> {
 protected:
  AcDbDatabase db{false, true};
};

TEST_P(InFilerItems, ReadsEachGroupByItsValueType) {
  const Items items = readAll(GetParam().text, &db);
  EXPECT_EQ(items.status, Acad::eOk) << items.error;
  EXPECT_EQ(items.shown, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, InFilerItems,
    testing::Values(
        ItemCase{"Strings", "1\n岩层 \n3\n\n100\nAcDbXrecord\n",
                 {"1: string 岩层 ", "3: string ", "100: string AcDbXrecord"}},
        ItemCase{"Reals", "40\n 0.5 \n50\n-1e3\n1040\n+2.25\n",
                 {"40: real 0.500000", "50: real -1000.000000", "1040: real 2.250000"}},
        ItemCase{"PointWithZ", "10\n1\n20\n2\n30\n3\n",
                 {"10: point 1.000000 2.000000 3.000000"}},
        ItemCase{"TwoDimensionalPointHasNoZ", "10\n1\n20\n2\n10\n4\n20\n5\n",
                 {"10: point 1.000000 2.000000 0.000000", "10: point 4.000000 5.000000 0.000000"}},
        ItemCase{"OtherPointCodes",
                 "11\n1\n21\n2\n31\n3\n210\n0\n220\n0\n230\n1\n1010\n7\n1020\n8\n",
                 {"11: point 1.000000 2.000000 3.000000", "210: point 0.000000 0.000000 1.000000",
                  "1010: point 7.000000 8.000000 0.000000"}},
        ItemCase{"Integers",
                 "70\n-32768\n90\n2147483647\n160\n-9000000000\n280\n1\n1071\n-5\n",
                 {"70: short -32768", "90: long 2147483647", "160: int64 -9000000000",
                  "280: short 1", "1071: long -5"}},
        ItemCase{"Booleans", "290\n1\n291\n0\n", {"290: short 1", "291: short 0"}},
        ItemCase{"ObjectReferences", "330\n1F\n340\n0\n360\nabc\n",
                 {"330: id 1F", "340: id 0", "360: id ABC"}},
        ItemCase{"HandleTextsStayStrings", "5\n2A\n105\n3B\n320\n4C\n1005\n5D\n",
                 {"5: string 2A", "105: string 3B", "320: string 4C", "1005: string 5D"}},
        ItemCase{"BinaryChunk", "310\n00FFab10\n311\n\n",
                 {"310: binary 0 255 171 16", "311: binary"}},
        ItemCase{"CommentsArePassedOver", "999\nnote\n1\nA\n999\nanother\n",
                 {"1: string A"}},
        ItemCase{"StopsAtTheNextObject", "1\nA\n0\nXRECORD\n1\nB\n", {"1: string A"}},
        ItemCase{"StopsAtExtendedData", "1\nA\n1001\nVESKA\n1000\nB\n", {"1: string A"}}),
    [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

TEST(InFiler, ReferencesBecomeIdsOfTheDatabaseSlotForTheHandle) {
  AcDbDatabase db(false, true);
  const std::string text = "340\n2B\n330\n2B\n";
  TagReader reader(text);
  DxfInFiler filer(reader, &db);
  EXPECT_EQ(filer.database(), &db);
  resbuf a{}, b{};
  ASSERT_EQ(filer.readItem(&a), Acad::eOk);
  ASSERT_EQ(filer.readItem(&b), Acad::eOk);
  host::db::ObjectStub* stub = db.stubForHandle(AcDbHandle(0x2B), false);
  ASSERT_NE(stub, nullptr);  // made by the read, for an object that comes later in the file
  EXPECT_EQ(a.resval.rlname[0], AcDbObjectId(stub).asOldId());
  EXPECT_EQ(b.resval.rlname[0], a.resval.rlname[0]);
  EXPECT_EQ(a.resval.rlname[1], 0);
}

TEST(InFiler, PushBackGivesBackEveryGroupOfTheItem) {
  const std::string text = "10\n1\n20\n2\n30\n3\n70\n5\n11\n4\n21\n5\n1\nend\n";
  TagReader reader(text);
  DxfInFiler filer(reader, nullptr);
  resbuf rb{};
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  EXPECT_EQ(show(rb), "point 1.000000 2.000000 3.000000");
  ASSERT_EQ(filer.pushBackItem(), Acad::eOk);
  EXPECT_EQ(filer.pushBackItem(), Acad::eNotApplicable);  // once per item
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  EXPECT_EQ(show(rb), "point 1.000000 2.000000 3.000000");
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  EXPECT_EQ(show(rb), "short 5");
  // A 2-D point looked one group ahead for its z: that group comes after the point again.
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  EXPECT_EQ(show(rb), "point 4.000000 5.000000 0.000000");
  ASSERT_EQ(filer.pushBackItem(), Acad::eOk);
  EXPECT_TRUE(filer.atSubclassData("nothing") == false);  // a peek keeps the order
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  EXPECT_EQ(rb.restype, 11);
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  EXPECT_EQ(show(rb), "string end");
  release(rb);
  EXPECT_TRUE(filer.atEndOfObject());
  EXPECT_TRUE(filer.atEOF());
  EXPECT_EQ(filer.readItem(&rb), Acad::eEndOfFile);
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
}

TEST(InFiler, SubclassMarkerIsTakenOnlyWhenItIsTheOneAskedFor) {
  const std::string text = "100\nAcDbEntity\n100\nCTukuang\n40\n1.5\n";
  TagReader reader(text);
  DxfInFiler filer(reader, nullptr);
  EXPECT_FALSE(filer.atSubclassData("CTukuang"));   // another marker comes first
  EXPECT_FALSE(filer.atSubclassData("acdbentity"));  // names are exact
  EXPECT_FALSE(filer.atSubclassData(nullptr));
  EXPECT_TRUE(filer.atSubclassData("AcDbEntity"));
  EXPECT_EQ(filer.pushBackItem(), Acad::eNotApplicable);  // a marker is not an item
  EXPECT_FALSE(filer.atSubclassData("AcDbEntity"));
  EXPECT_TRUE(filer.atSubclassData("CTukuang"));
  EXPECT_FALSE(filer.atSubclassData("CTukuang"));
  resbuf rb{};
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  EXPECT_EQ(show(rb), "real 1.500000");
}

TEST(InFiler, EndOfObjectIsNotCrossed) {
  const std::string text = "1\nA\n0\nEOF\n";
  TagReader reader(text);
  DxfInFiler filer(reader, nullptr);
  EXPECT_FALSE(filer.atEndOfObject());
  EXPECT_FALSE(filer.atEOF());
  EXPECT_FALSE(filer.atExtendedData());
  resbuf rb{};
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  release(rb);
  EXPECT_TRUE(filer.atEndOfObject());
  EXPECT_TRUE(filer.atEOF());  // "0 EOF" ends the file
  rb.restype = 1;
  EXPECT_EQ(filer.readItem(&rb), Acad::eEndOfObject);
  EXPECT_EQ(rb.restype, RTNONE);
  EXPECT_EQ(filer.readItem(&rb), Acad::eEndOfObject);  // the 0 group is still there
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
  host::dxf::Tag tag;
  ASSERT_TRUE(reader.next(tag));
  EXPECT_EQ(tag.code, 0);
  EXPECT_EQ(tag.value, "EOF");
}

TEST(InFiler, ExtendedDataIsSeenButNotEntered) {
  const std::string text = "1001\nVESKA\n1000\nx\n";
  TagReader reader(text);
  DxfInFiler filer(reader, nullptr);
  EXPECT_TRUE(filer.atExtendedData());
  EXPECT_TRUE(filer.atEndOfObject());
  resbuf rb{};
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);  // a reader of extended data goes on
  EXPECT_EQ(show(rb), "string VESKA");
  release(rb);
}

TEST(InFiler, WritingIsRefused) {
  const std::string text;
  TagReader reader(text);
  DxfInFiler filer(reader, nullptr);
  EXPECT_EQ(filer.writeString(AcDb::kDxfText, "x"), Acad::eNotApplicable);
  EXPECT_EQ(filer.writeInt16(AcDb::kDxfInt16, 1), Acad::eNotApplicable);
  EXPECT_TRUE(filer.atEOF());
  EXPECT_TRUE(filer.atEndOfObject());
  resbuf rb{};
  EXPECT_EQ(filer.readItem(&rb), Acad::eEndOfFile);
  EXPECT_EQ(filer.readItem(nullptr), Acad::eInvalidInput);
}

struct BadCase {
  const char* name;
  std::string text;
  Acad::ErrorStatus status;
  std::string message;  // a part of the error message, which starts with the line
};

class InFilerBadInput : public testing::TestWithParam<BadCase> {
 protected:
  AcDbDatabase db{false, true};
};

TEST_P(InFilerBadInput, StopsWithAnErrorNamingTheLine) {
  const BadCase& c = GetParam();
  TagReader reader(c.text);
  DxfInFiler filer(reader, &db);
  resbuf rb{};
  int items = 0;
  while (!filer.atEndOfObject()) {
    if (filer.readItem(&rb) != Acad::eOk) break;
    release(rb);
    ASSERT_LT(++items, 100);
  }
  EXPECT_EQ(rb.restype, RTNONE);  // nothing half-made is left for the caller to free
  EXPECT_EQ(filer.filerStatus(), c.status);
  EXPECT_EQ(filer.errorMessage().rfind("line ", 0), 0u) << filer.errorMessage();
  EXPECT_NE(filer.errorMessage().find(c.message), std::string::npos) << filer.errorMessage();
  // Once aborted, the filer reads nothing more.
  EXPECT_EQ(filer.readItem(&rb), c.status);
  EXPECT_TRUE(filer.atEndOfObject());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InFilerBadInput,
    testing::Values(
        BadCase{"WordForAReal", "1\nA\n40\nwide\n", Acad::eDxfReadAborted, "line 3: real number"},
        BadCase{"RealWithTrailingText", "40\n1.5mm\n", Acad::eDxfReadAborted, "line 1:"},
        BadCase{"WordForAPointZ", "10\n1\n20\n2\n30\nz\n", Acad::eDxfReadAborted, "line 5:"},
        BadCase{"FileEndsInsideAPoint", "1\nA\n10\n1.0\n", Acad::eDxfReadAborted,
                "line 3: file ends inside the point"},
        BadCase{"ValueLineMissingInsideAPoint", "10\n1.0\n20\n", Acad::eDxfReadAborted,
                "line 3: file ends after group code 20"},
        BadCase{"PointWithoutY", "10\n1.0\n30\n2.0\n", Acad::eInvalidDxfCode,
                "line 3: group code 20 expected"},
        BadCase{"MissingValueLine", "1\nA\n70\n", Acad::eDxfReadAborted,
                "line 3: file ends after group code 70"},
        BadCase{"NotAGroupCode", "1\nA\nB\nC\n", Acad::eDxfReadAborted,
                "line 3: group code expected"},
        BadCase{"ShortOutOfRange", "70\n40000\n", Acad::eDxfReadAborted,
                "line 1: integer out of range"},
        BadCase{"LongOutOfRange", "1\nA\n90\n3000000000\n", Acad::eDxfReadAborted, "line 3:"},
        BadCase{"RealForAnInteger", "70\n1.5\n", Acad::eDxfReadAborted, "line 1: integer"},
        BadCase{"BooleanOtherThanZeroOrOne", "290\n2\n", Acad::eDxfReadAborted, "line 1: 0 or 1"},
        BadCase{"BadHandle", "330\nXYZ\n", Acad::eDxfReadAborted, "line 1: hexadecimal handle"},
        BadCase{"OddBinaryChunk", "310\nABC\n", Acad::eDxfReadAborted, "line 1: hexadecimal bytes"},
        BadCase{"CodeWithoutAType", "1\nA\n85\n1\n", Acad::eInvalidDxfCode,
                "line 3: group code 85 is not a DXF group code"},
        BadCase{"NegativeCode", "-1\n1\n", Acad::eInvalidDxfCode, "line 1: group code -1"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(InFiler, ReferenceWithoutADatabaseIsAnError) {
  const std::string text = "340\n1A\n";
  TagReader reader(text);
  DxfInFiler filer(reader, nullptr);
  resbuf rb{};
  EXPECT_EQ(filer.readItem(&rb), Acad::eNoDatabase);
  EXPECT_EQ(filer.errorMessage().rfind("line 1:", 0), 0u) << filer.errorMessage();
}
