#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/xrecord.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/scale3d.h"
#include "host/ge/vector2d.h"
#include "host/ge/vector3d.h"
#include "host/io/dxf_out_filer.h"

using host::dxf::CollectedTag;
using host::dxf::TagCollector;
using host::dxf::TagWriter;
using host::io::DxfOutFiler;

namespace {
AcDb::DxfCode dxf(int code) { return static_cast<AcDb::DxfCode>(code); }
}  // namespace

struct OutCase {
  const char* name;
  std::function<void(DxfOutFiler&)> write;
  std::vector<CollectedTag> expected;
};

class OutFilerGroups : public testing::TestWithParam<OutCase> {};

TEST_P(OutFilerGroups, WritesTheGroupsOfEachValue) {
  TagCollector sink;
  DxfOutFiler filer(sink);
  GetParam().write(filer);
  EXPECT_EQ(sink.tags(), GetParam().expected);
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
  EXPECT_FALSE(sink.failed()) << sink.error();
}

INSTANTIATE_TEST_SUITE_P(
    Values, OutFilerGroups,
    testing::Values(
        OutCase{"ShortestRealByDefault", [](DxfOutFiler& f) { f.writeDouble(dxf(40), 0.1); },
                {{40, "0.1"}}},
        OutCase{"WholeRealKeepsItsPoint", [](DxfOutFiler& f) { f.writeDouble(dxf(40), 3.0); },
                {{40, "3.0"}}},
        OutCase{"PrecisionOfTheCall",
                [](DxfOutFiler& f) { f.writeDouble(dxf(40), 1.0 / 3.0, 4); }, {{40, "0.3333"}}},
        OutCase{"PrecisionOfTheFiler",
                [](DxfOutFiler& f) {
                  f.setPrecision(6);
                  f.writeDouble(dxf(40), 2.0 / 3.0);
                  f.writeDouble(dxf(41), 2.0 / 3.0, 3);  // the call's own wins
                },
                {{40, "0.666667"}, {41, "0.667"}}},
        OutCase{"PrecisionAboveTheMaximumIsCapped",
                [](DxfOutFiler& f) { f.writeDouble(dxf(40), 0.1, 40); },
                {{40, "0.1"}}},
        OutCase{"Point3dAsThreeGroups",
                [](DxfOutFiler& f) { f.writePoint3d(dxf(10), AcGePoint3d(1.5, -2.0, 1e20)); },
                {{10, "1.5"}, {20, "-2.0"}, {30, "1.0e+20"}}},
        OutCase{"Point2dAsTwoGroups",
                [](DxfOutFiler& f) { f.writePoint2d(dxf(10), AcGePoint2d(4.0, 5.25)); },
                {{10, "4.0"}, {20, "5.25"}}},
        OutCase{"PointWithPrecision",
                [](DxfOutFiler& f) {
                  f.writePoint3d(dxf(11), AcGePoint3d(1.0 / 3.0, 0.5, 2.0 / 3.0), 2);
                },
                {{11, "0.33"}, {21, "0.5"}, {31, "0.67"}}},
        OutCase{"VectorsAndScales",
                [](DxfOutFiler& f) {
                  f.writeVector3d(dxf(210), AcGeVector3d(0.0, 0.0, 1.0));
                  f.writeVector2d(dxf(12), AcGeVector2d(-1.0, 0.0));
                  f.writeScale3d(dxf(13), AcGeScale3d(2.0, 3.0, 4.0));
                },
                {{210, "0.0"}, {220, "0.0"}, {230, "1.0"}, {12, "-1.0"}, {22, "0.0"},
                 {13, "2.0"}, {23, "3.0"}, {33, "4.0"}}},
        OutCase{"Integers",
                [](DxfOutFiler& f) {
                  f.writeInt16(dxf(70), -32768);
                  f.writeInt32(dxf(90), 2147483647);
                  f.writeInt64(dxf(160), std::numeric_limits<Adesk::Int64>::min());
                  f.writeUInt32(dxf(91), 4294967295U);
                  f.writeInt8(dxf(280), -1);
                },
                {{70, "-32768"}, {90, "2147483647"}, {160, "-9223372036854775808"},
                 {91, "4294967295"}, {280, "-1"}}},
        OutCase{"Booleans",
                [](DxfOutFiler& f) {
                  f.writeBoolean(dxf(290), true);
                  f.writeBool(dxf(291), false);
                },
                {{290, "1"}, {291, "0"}}},
        OutCase{"GbkStringsAsTheyAre",
                [](DxfOutFiler& f) {
                  f.writeString(dxf(1), "岩层\\P说明");
                  f.writeString(dxf(3), "  blanks kept ");
                  f.writeString(dxf(300), nullptr);
                },
                {{1, "岩层\\P说明"}, {3, "  blanks kept "}, {300, ""}}},
        OutCase{"HandlesInUpperCaseHex",
                [](DxfOutFiler& f) {
                  f.writeAcDbHandle(dxf(5), AcDbHandle(0x2af));
                  f.writeAcDbHandle(dxf(105), AcDbHandle());
                },
                {{5, "2AF"}, {105, "0"}}},
        OutCase{"NullIdAsZero",
                [](DxfOutFiler& f) {
                  f.writeObjectId(dxf(330), AcDbObjectId());
                  f.writeHardPointerId(dxf(340), AcDbObjectId());
                  f.writeSoftOwnershipId(dxf(350), AcDbObjectId());
                },
                {{330, "0"}, {340, "0"}, {350, "0"}}},
        OutCase{"BinaryChunkAsHex",
                [](DxfOutFiler& f) {
                  char bytes[] = {'\x00', '\x1f', '\xab', '\xff'};
                  f.writeBChunk(dxf(310), ads_binary{4, bytes});
                  f.writeBChunk(dxf(311), ads_binary{0, nullptr});
                },
                {{310, "001FABFF"}, {311, ""}}}),
    [](const testing::TestParamInfo<OutCase>& info) { return std::string(info.param.name); });

TEST(OutFiler, IdsGoOutAsTheHandlesOfTheirObjects) {
  AcDbDatabase db(false, true);
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, x), Acad::eOk);
  x->close();
  TagCollector sink;
  DxfOutFiler filer(sink, &db);
  EXPECT_EQ(filer.database(), &db);
  EXPECT_EQ(filer.filerType(), AcDb::kFileFiler);
  filer.writeHardOwnershipId(dxf(360), id);
  filer.writeObjectId(dxf(320), id);
  const std::string hex = id.handle().str();
  EXPECT_EQ(sink.tags(), (std::vector<CollectedTag>{{360, hex}, {320, hex}}));
}

TEST(OutFiler, ResultBuffersGoOutByTheirCodes) {
  AcDbDatabase db(false, true);
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, x), Acad::eOk);
  x->close();
  const ads_point p = {1.0, 2.0, 3.0};
  const Adesk::IntPtr name[2] = {id.asOldId(), 0};
  resbuf* chain = acutBuildList(1, "地层", 10, p, 40, 0.25, 70, 3, 90, 70000, 340, name, 0);
  TagCollector sink;
  DxfOutFiler filer(sink, &db);
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) EXPECT_EQ(filer.writeItem(*rb), Acad::eOk);
  acutRelRb(chain);
  EXPECT_EQ(sink.tags(), (std::vector<CollectedTag>{{1, "地层"},
                                                    {10, "1.0"},
                                                    {20, "2.0"},
                                                    {30, "3.0"},
                                                    {40, "0.25"},
                                                    {70, "3"},
                                                    {90, "70000"},
                                                    {340, id.handle().str()}}));
}

TEST(OutFiler, LineBreakInAStringNeverBreaksTheFile) {
  TagWriter sink;
  DxfOutFiler filer(sink);
  filer.writeString(dxf(1), "first\nsecond\r\nthird");
  filer.writeString(dxf(2), "next");
  EXPECT_EQ(sink.text(), "  1\nfirst second  third\n  2\nnext\n");
  EXPECT_TRUE(sink.failed());  // the sink notes what it had to change
  EXPECT_NE(sink.error().find("line break"), std::string::npos);
}

TEST(OutFiler, RealThatIsNotFiniteSetsTheStatus) {
  TagCollector sink;
  DxfOutFiler filer(sink);
  EXPECT_EQ(filer.writePoint3d(dxf(10), AcGePoint3d(0.0, std::nan(""), 0.0)),
            Acad::eInvalidInput);
  EXPECT_EQ(filer.filerStatus(), Acad::eInvalidInput);
  EXPECT_EQ(sink.tags().size(), 3u);  // still three groups, so what follows stays in step
}

TEST(OutFiler, BadBinaryChunkIsRefused) {
  TagCollector sink;
  DxfOutFiler filer(sink);
  EXPECT_EQ(filer.writeBChunk(dxf(310), ads_binary{-1, nullptr}), Acad::eInvalidInput);
  EXPECT_EQ(filer.writeBChunk(dxf(310), ads_binary{3, nullptr}), Acad::eInvalidInput);
  EXPECT_TRUE(sink.tags().empty());
}

TEST(OutFiler, HasNothingToRead) {
  TagCollector sink;
  DxfOutFiler filer(sink);
  resbuf rb{};
  rb.restype = 1;
  EXPECT_EQ(filer.readItem(&rb), Acad::eNotApplicable);
  EXPECT_EQ(rb.restype, RTNONE);
  EXPECT_TRUE(filer.atEOF());
  EXPECT_TRUE(filer.atEndOfObject());
  EXPECT_FALSE(filer.atSubclassData("AcDbXrecord"));
  EXPECT_EQ(filer.pushBackItem(), Acad::eNotApplicable);
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
}
