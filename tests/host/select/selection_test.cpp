// Selection sets: acedSSGet with its modes and filters, the set functions, the limit of open
// sets and acedXformSS.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/ed/pick_state.h"
#include "host/ed/selection.h"
#include "host/ed/selection_filter.h"
#include "select_fixture.h"

namespace seltest {
namespace {

// A filter list on the stack: group codes with texts or numbers, linked in order.
class Filter {
 public:
  Filter& text(short code, const char* value) {
    m_texts.emplace_back(value);
    return add(code, 0, static_cast<int>(m_texts.size()) - 1);
  }
  Filter& number(short code, short value) { return add(code, value, -1); }
  const resbuf* chain() {
    for (size_t i = 0; i < m_items.size(); ++i) {
      m_items[i].rbnext = i + 1 < m_items.size() ? &m_items[i + 1] : nullptr;
      if (m_textIndex[i] >= 0) m_items[i].resval.rstring = m_texts[m_textIndex[i]].data();
    }
    return m_items.empty() ? nullptr : m_items.data();
  }

 private:
  Filter& add(short code, short number, int textIndex) {
    resbuf rb{};
    rb.restype = code;
    rb.resval.rint = number;
    m_items.push_back(rb);
    m_textIndex.push_back(textIndex);
    return *this;
  }
  std::vector<resbuf> m_items;
  std::vector<std::string> m_texts;
  std::vector<int> m_textIndex;
};

class Selection : public SelectTest {
 protected:
  void TearDown() override {
    // Every test frees what it made: a set left open would be a leak of the command.
    EXPECT_EQ(host::ed::openSelectionSets(), 0u);
    SelectTest::TearDown();
  }

  // The members of a set, in order; the set is freed.
  std::vector<AcDbObjectId> take(ads_name ss) {
    std::vector<AcDbObjectId> ids;
    Adesk::Int32 n = 0;
    EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name e;
      EXPECT_EQ(acedSSName(ss, i, e), RTNORM);
      ids.push_back(idOf(e));
    }
    EXPECT_EQ(acedSSFree(ss), RTNORM);
    return ids;
  }
  // What a selection finds: the members, or nothing when it answers RTERROR.
  std::vector<AcDbObjectId> select(const char* mode, const resbuf* filter = nullptr,
                                   AcGePoint3d a = {}, AcGePoint3d b = {}) {
    const double p1[3] = {a.x, a.y, a.z}, p2[3] = {b.x, b.y, b.z};
    ads_name ss;
    const int rc = acedSSGet(mode, p1, p2, filter, ss);
    if (rc != RTNORM) {
      EXPECT_EQ(rc, RTERROR) << mode;
      return {};
    }
    return take(ss);
  }
  static void translation(ads_matrix m, double dx, double dy) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
    m[0][3] = dx;
    m[1][3] = dy;
  }
};

TEST(Wildcards, MatchAsThePlatformMatchesNames) {
  const struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"LINE", "line", true},          {"LINE", "LINES", false},
      {"LINE,LWPOLYLINE", "LWPOLYLINE", true}, {"LINE,ARC", "CIRCLE", false},
      {"*LINE", "LWPOLYLINE", true},   {"*LINE", "CIRCLE", false},
      {"*", "", true},                 {"", "", true}, {"", "A", false},
      {"L?NE", "LINE", true},          {"L?NE", "LNE", false},
      {"#*", "1A", true},              {"#*", "A1", false},
      {"@@", "ab", true},              {"@@", "a1", false},
      {".*", "-x", true},              {".*", "ax", false},
      {"[ABC]*", "bed", true},         {"[~ABC]*", "Bed", false}, {"[~ABC]*", "Dab", true},
      {"[A-C]x", "cx", true},          {"[a-c]x", "dx", false},
      {"[ABC", "[abc", true},          // never closed: the bracket stands for itself
      {"~LINE", "CIRCLE", true},       {"~LINE", "line", false},
      {"A`*", "A*", true},             {"A`*", "AB", false},
      {"A`,B", "A,B", true},           {"A`,B", "A", false},
      {"[,;]x", ",x", true},           // a comma inside brackets is one of them
      {"TaLVO_*", "talvo_PouXian", true},
      {"地层?", "地层线", true},       // one double-byte character per position
      {"地层??", "地层线", false},
      {"地*", "地面线", true},         {"*线", "地面线", true}, {"*线", "地面", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(host::ed::matchesWildcards(c.pattern, c.name), c.match)
        << c.pattern << " / " << c.name;
}

TEST_F(Selection, WholeDrawingWithTypeAndLayerFilters) {
  makeLayer("WALL");
  makeLayer("DOOR", true);  // off: "X" takes it all the same
  makeLayer("地层线");
  const AcDbObjectId line = add<TestLine>({Shape::line(pt(0, 0), pt(10, 0))}, "WALL");
  const AcDbObjectId pline = add<TestPline>({Shape::line(pt(0, 5), pt(10, 5))}, "DOOR");
  const AcDbObjectId circle = add<TestCircle>({Shape::circle(pt(30, 0), 5)}, "WALL");
  const AcDbObjectId text = add<TestText>({Shape::label(pt(0, 20), "AB", 2)}, "地层线");
  const AcDbObjectId other = add<TestShape>({Shape::line(pt(0, 30), pt(1, 30))});
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, other, AcDb::kForWrite), Acad::eOk);
  ent->setColorIndex(1);
  ent->close();

  using Ids = std::vector<AcDbObjectId>;
  EXPECT_EQ(select("X"), (Ids{line, pline, circle, text, other}));
  EXPECT_EQ(select("_X"), (Ids{line, pline, circle, text, other}));
  struct {
    Filter filter;
    Ids expected;
  } cases[] = {
      {Filter().text(RTDXF0, "LINE"), {line}},
      {Filter().text(0, "line,LWPOLYLINE"), {line, pline}},
      {Filter().text(0, "*LINE"), {line, pline}},
      {Filter().text(8, "WALL"), {line, circle}},
      {Filter().text(8, "w*,door"), {line, pline, circle}},
      {Filter().text(8, "地层*"), {text}},
      {Filter().text(0, "CIRCLE").text(8, "WALL"), {circle}},
      {Filter().text(0, "LINE").text(8, "DOOR"), {}},
      {Filter().text(8, "~WALL"), {pline, text, other}},
      {Filter().number(62, 1), {other}},
      {Filter().number(67, 0), {line, pline, circle, text, other}},
  };
  for (auto& c : cases) EXPECT_EQ(select("X", c.filter.chain()), c.expected);

  // Erased entities are gone from every selection.
  ASSERT_EQ(acdbOpenObject(ent, line, AcDb::kForWrite), Acad::eOk);
  ent->erase();
  ent->close();
  EXPECT_EQ(select("X", Filter().text(8, "WALL").chain()), (Ids{circle}));
}

TEST_F(Selection, FiltersThatCannotBeReadAreRefused) {
  add({Shape::line(pt(0, 0), pt(10, 0))});
  ads_name ss;
  EXPECT_EQ(acedSSGet("X", nullptr, nullptr, Filter().text(-4, "<OR").chain(), ss), RTERROR);
  EXPECT_TRUE(saw("filter group -4 is not supported"));
  resbuf noText{};
  noText.restype = 8;
  EXPECT_EQ(acedSSGet("X", nullptr, nullptr, &noText, ss), RTERROR);
  EXPECT_EQ(acedSSGet("Q", nullptr, nullptr, nullptr, ss), RTERROR);
  EXPECT_TRUE(saw("selection mode \"Q\" is not supported"));
  EXPECT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, nullptr), RTERROR);
}

TEST_F(Selection, CrossingAndEnclosingWindows) {
  makeLayer("OFF", true);
  const AcDbObjectId line = add({Shape::line(pt(0, 0), pt(10, 0))});
  const AcDbObjectId circle = add({Shape::circle(pt(30, 0), 5)});
  add({Shape::line(pt(5, -1), pt(5, 1))}, "OFF");  // hidden from windows
  using Ids = std::vector<AcDbObjectId>;
  const struct {
    const char* mode;
    AcGePoint3d a, b;
    Ids expected;
  } cases[] = {
      {"C", pt(4, -1), pt(6, 1), {line}},
      {"C", pt(26, 1), pt(24, -1), {circle}},      // corners in any order
      {"C", pt(29, -1), pt(31, 1), {}},            // inside the circle, touching nothing
      {"_C", pt(5, -1), pt(30, 1), {line, circle}},
      {"C", pt(10.5, -1), pt(24.5, 1), {}},        // between them
      {"W", pt(-1, -1), pt(11, 1), {line}},
      {"W", pt(1, -1), pt(36, 6), {}},             // the line sticks out, the circle too
      {"W", pt(-1, -6), pt(36, 6), {line, circle}},
  };
  for (const auto& c : cases) EXPECT_EQ(select(c.mode, nullptr, c.a, c.b), c.expected) << c.mode;
  ads_name ss;
  EXPECT_EQ(acedSSGet("C", nullptr, nullptr, nullptr, ss), RTERROR);
}

TEST_F(Selection, SetFunctions) {
  const AcDbObjectId a = add({Shape::line(pt(0, 0), pt(10, 0))});
  const AcDbObjectId b = add({Shape::line(pt(0, 5), pt(10, 5))});
  ads_name ea, eb;
  acdbGetAdsName(ea, a);
  acdbGetAdsName(eb, b);

  ads_name ss;
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);  // a new empty set
  Adesk::Int32 n = -1;
  ASSERT_EQ(acedSSLength(ss, &n), RTNORM);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ads_ssadd(ea, ss, ss), RTNORM);  // the result may be the set itself
  EXPECT_EQ(acedSSAdd(eb, ss, ss), RTNORM);
  EXPECT_EQ(acedSSAdd(ea, ss, ss), RTNORM);  // already in: not twice
  long len = 0;
  ASSERT_EQ(acedSSLength(ss, &len), RTNORM);
  EXPECT_EQ(len, 2);
  EXPECT_EQ(acedSSMemb(eb, ss), RTNORM);

  ads_name got;
  ASSERT_EQ(acedSSName(ss, 1L, got), RTNORM);
  EXPECT_TRUE(ads_name_equal(got, eb));
  EXPECT_EQ(acedSSName(ss, 2, got), RTERROR);
  EXPECT_EQ(acedSSName(ss, -1, got), RTERROR);

  EXPECT_EQ(acedSSDel(ea, ss), RTNORM);
  EXPECT_EQ(acedSSDel(ea, ss), RTERROR);  // no longer a member
  EXPECT_EQ(acedSSMemb(ea, ss), RTERROR);
  ASSERT_EQ(acedSSName(ss, 0, got), RTNORM);
  EXPECT_TRUE(ads_name_equal(got, eb));

  // Names that are no entity are refused and change nothing.
  const ads_name bogus = {42, 0};
  EXPECT_EQ(acedSSAdd(bogus, ss, ss), RTERROR);
  EXPECT_EQ(host::ed::selectionErrno(), host::ed::kErrnoBadName);
  EXPECT_EQ(acedSSAdd(ss, ss, ss), RTERROR);  // a set is not an entity

  // A new set of one entity.
  ads_name single;
  ASSERT_EQ(acedSSAdd(ea, nullptr, single), RTNORM);
  EXPECT_FALSE(ads_name_equal(single, ss));
  EXPECT_EQ(take(single), (std::vector<AcDbObjectId>{a}));

  ASSERT_EQ(acedSSFree(ss), RTNORM);
  // A freed set's name is dead for good.
  EXPECT_EQ(acedSSFree(ss), RTERROR);
  EXPECT_EQ(acedSSLength(ss, &n), RTERROR);
  EXPECT_EQ(acedSSName(ss, 0, got), RTERROR);
  EXPECT_EQ(acedSSAdd(ea, ss, got), RTERROR);
  EXPECT_EQ(host::ed::selectionErrno(), host::ed::kErrnoBadSet);
  EXPECT_EQ(acedSSLength(nullptr, &n), RTERROR);
  EXPECT_EQ(acedSSFree(ea), RTERROR);  // an entity is not a set
}

TEST_F(Selection, AtMost128SetsAreOpen) {
  add({Shape::line(pt(0, 0), pt(10, 0))});
  std::vector<std::array<Adesk::IntPtr, 2>> names(host::ed::kMaxSelectionSets);
  for (auto& name : names) ASSERT_EQ(acedSSAdd(nullptr, nullptr, name.data()), RTNORM);
  EXPECT_EQ(host::ed::openSelectionSets(), 128u);
  ads_name more;
  EXPECT_EQ(acedSSAdd(nullptr, nullptr, more), RTERROR);
  EXPECT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, more), RTERROR);
  EXPECT_EQ(host::ed::selectionErrno(), host::ed::kErrnoTooManySets);
  EXPECT_TRUE(saw("128 sets are open already"));
  // Freeing one makes room for one.
  ASSERT_EQ(acedSSFree(names[7].data()), RTNORM);
  ASSERT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, names[7].data()), RTNORM);
  EXPECT_EQ(acedSSAdd(nullptr, nullptr, more), RTERROR);
  for (auto& name : names) EXPECT_EQ(acedSSFree(name.data()), RTNORM);
}

TEST_F(Selection, SetsEndWithTheirSession) {
  ads_name outer;
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, outer), RTNORM);
  {
    host::Session inner{host::Session::Options{}};
    EXPECT_EQ(host::ed::openSelectionSets(), 0u);  // a session of its own
    ads_name ss;
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
    EXPECT_EQ(host::ed::openSelectionSets(), 2u);
    EXPECT_EQ(acedSSFree(outer), RTERROR);  // not this session's
  }
  EXPECT_EQ(host::ed::openSelectionSets(), 1u);
  {
    host::Session next{host::Session::Options{}};
    EXPECT_EQ(host::ed::openSelectionSets(), 0u);  // the ended session left nothing
  }
  EXPECT_EQ(acedSSFree(outer), RTNORM);
}

TEST_F(Selection, TransformMovesEveryMember) {
  const AcDbObjectId a = add({Shape::line(pt(0, 0), pt(10, 0))});
  const AcDbObjectId b = add({Shape::circle(pt(30, 0), 5)});
  ads_name ss;
  ASSERT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, ss), RTNORM);
  ads_matrix m;
  translation(m, 5, -2);
  ASSERT_EQ(acedXformSS(ss, m), RTNORM);
  EXPECT_EQ(shapesOf(a)[0].points[1], pt(15, -2));
  EXPECT_EQ(shapesOf(b)[0].center, pt(35, -2));

  // A matrix that would distort shapes moves nothing.
  ads_matrix stretch;
  translation(stretch, 0, 0);
  stretch[0][0] = 2.0;
  EXPECT_EQ(acedXformSS(ss, stretch), RTERROR);
  EXPECT_EQ(shapesOf(a)[0].points[1], pt(15, -2));
  EXPECT_EQ(acedXformSS(ss, nullptr), RTERROR);
  EXPECT_EQ(acedSSFree(ss), RTNORM);
}

TEST_F(Selection, TransformGoesOnPastMembersThatRefuse) {
  const AcDbObjectId fixed = add<TestFixed>({Shape::line(pt(0, 0), pt(1, 0))});
  const AcDbObjectId busy = add({Shape::line(pt(0, 5), pt(1, 5))});
  const AcDbObjectId free = add({Shape::line(pt(0, 9), pt(1, 9))});
  ads_name ss;
  ASSERT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, ss), RTNORM);
  AcDbEntity* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, busy, AcDb::kForWrite), Acad::eOk);
  ads_matrix m;
  translation(m, 1, 0);
  EXPECT_EQ(acedXformSS(ss, m), RTERROR);
  open->close();
  EXPECT_TRUE(saw("2 of 3 entities could not be transformed"));
  EXPECT_EQ(shapesOf(fixed)[0].points[0], pt(0, 0));
  EXPECT_EQ(shapesOf(busy)[0].points[0], pt(0, 5));
  EXPECT_EQ(shapesOf(free)[0].points[0], pt(1, 9));
  EXPECT_EQ(acedSSFree(ss), RTNORM);
}

TEST_F(Selection, TheUserPicksUntilEnter) {
  const AcDbObjectId line = add({Shape::line(pt(0, 0), pt(10, 0))});
  const AcDbObjectId circle = add({Shape::circle(pt(30, 0), 5)});
  const AcDbObjectId far = add({Shape::line(pt(100, 0), pt(110, 0))});
  answers({"5,0", "50,50", "C", "24,-1", "26,1", "5,1", "nonsense",
           "#ename:" + std::to_string(far.asOldId()), "<Enter>"});
  ads_name ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(take(ss), (std::vector<AcDbObjectId>{line, circle, far}));
  EXPECT_TRUE(saw("\nSelect objects: 5,0\n1 found"));
  EXPECT_TRUE(saw("\nSelect objects: 50,50\n0 found, 1 total"));
  EXPECT_TRUE(
      saw("\nSpecify first corner: 24,-1\nSpecify opposite corner: 26,1\n1 found, 2 total"));
  EXPECT_TRUE(saw("\n1 found (1 duplicate), 2 total"));
  EXPECT_TRUE(saw("nonsense\n*Invalid selection*"));
}

TEST_F(Selection, InteractiveEndsWithoutASetOnEscOrNothing) {
  add<TestLine>({Shape::line(pt(0, 0), pt(10, 0))});
  const AcDbObjectId circle = add<TestCircle>({Shape::circle(pt(30, 0), 5)});
  ads_name ss;
  answers({"5,0", "<Esc>"});
  EXPECT_EQ(acedSSGet("", nullptr, nullptr, nullptr, ss), RTCAN);
  answers({"<Enter>"});
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTERROR);
  // The filter keeps circles only: the line pick finds nothing.
  answers({"5,0", "25,0", "<Enter>"});
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, Filter().text(0, "CIRCLE").chain(), ss), RTNORM);
  EXPECT_EQ(take(ss), (std::vector<AcDbObjectId>{circle}));
  EXPECT_TRUE(saw("5,0\n0 found"));
  // Esc inside a window ends the whole selection.
  answers({"C", "0,0", "<Esc>"});
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTCAN);
}

}  // namespace
}  // namespace seltest
