// The SVG view of model space: what is shown, in which colours.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "host/db/symboltables.h"
#include "host/io/drawing_view.h"
#include "test_entities.h"

namespace {

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ModelSpaceView, ShowsVisibleEntitiesInTheirResolvedColours) {
  auto db = dxftest::makeSampleDrawing();
  const std::string svg = host::io::modelSpaceSvg(db.get());
  // Model space has lines on 地层 (one red by its own colour), on a layer that is off and on
  // one that is frozen; the block's entities are not model space's.
  EXPECT_EQ(count(svg, "<polyline"), 1u) << svg;
  EXPECT_EQ(count(svg, "stroke=\"#ff0000\""), 1u);
  EXPECT_EQ(svg.find("6,-7"), std::string::npos) << "a line of a layer that is off";

  // BYLAYER takes the layer's colour: 地层 is green.
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* line = new DxfTestLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  model->appendAcDbEntity(line);
  line->setLayer("地层");
  line->close();
  auto* hidden = new DxfTestLine(AcGePoint3d(0, 0, 0), AcGePoint3d(8, 9, 0));
  model->appendAcDbEntity(hidden);
  hidden->setVisibility(AcDb::kInvisible);
  hidden->close();
  model->close();
  const std::string again = host::io::modelSpaceSvg(db.get());
  EXPECT_EQ(count(again, "<polyline"), 2u);
  EXPECT_EQ(count(again, "stroke=\"#00ff00\""), 1u) << again;
}

TEST(ModelSpaceView, ADrawingWithoutModelSpaceGivesAnEmptyView) {
  AcDbDatabase empty(false, true);
  const std::string svg = host::io::modelSpaceSvg(&empty);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_EQ(svg.find("<polyline"), std::string::npos);
}

}  // namespace
