// Reading one drawing from the host's own drawing file and from DXF: 20,000 lightweight
// polylines of ten vertices, a few layers and a block with references. The native file must
// read at least as fast as the DXF text of the same drawing (compare BM_ReadNative with
// BM_ReadDxf; both count the bytes of their file).
//
//   native_file_bench [benchmark options]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/symboltables.h"
#include "host/io/dxf_file_reader.h"
#include "host/io/dxf_file_writer.h"
#include "host/io/native_drawing.h"

namespace {

constexpr int kPolylines = 20000;
constexpr int kVertices = 10;

void append(AcDbBlockTableRecord* block, AcDbEntity* ent) {
  block->appendAcDbEntity(ent);
  ent->close();
}

std::unique_ptr<AcDbDatabase> makeDrawing() {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbBlockTable* blocks = nullptr;
  acdbOpenObject(blocks, db->blockTableId(), AcDb::kForWrite);
  auto* mark = new AcDbBlockTableRecord;
  mark->setName("MARK");
  AcDbObjectId markId;
  blocks->add(markId, mark);
  append(mark, new AcDbLine(AcGePoint3d(-1, 0, 0), AcGePoint3d(1, 0, 0)));
  append(mark, new AcDbLine(AcGePoint3d(0, -1, 0), AcGePoint3d(0, 1, 0)));
  mark->close();
  blocks->close();
  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < kPolylines; ++i) {
    auto* pline = new AcDbPolyline;
    for (int k = 0; k < kVertices; ++k)
      pline->addVertexAt(static_cast<unsigned>(k),
                         AcGePoint2d(i * 0.125 + k * 10.0 / 3.0, (i % 997) * 1.5 - k * 0.7),
                         k % 3 == 0 ? 0.25 : 0.0);
    append(model, pline);
    if (i % 20 == 0) append(model, new AcDbBlockReference(AcGePoint3d(i * 0.5, 0, 0), markId));
  }
  model->close();
  return db;
}

struct Files {
  std::string dxf, native;
  Files() {
    auto db = makeDrawing();
    host::io::NativeReport nr;
    if (host::io::writeNativeDrawing(db.get(), native, nr) != Acad::eOk)
      std::fprintf(stderr, "native not written: %s\n", nr.error.c_str());
    host::io::DxfWriteReport dr;
    if (host::io::writeDxfText(db.get(), dxf, dr) != Acad::eOk)
      std::fprintf(stderr, "DXF not written: %s\n", dr.error.c_str());
  }
};

Files& files() {
  static Files f;
  return f;
}

void BM_ReadDxf(benchmark::State& state) {
  const Files& f = files();
  for (auto _ : state) {
    AcDbDatabase db(false, true);
    host::io::DxfReadReport report;
    if (host::io::readDxfText(f.dxf, &db, report) != Acad::eOk) state.SkipWithError(report.error.c_str());
    benchmark::DoNotOptimize(&db);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.dxf.size()));
}
BENCHMARK(BM_ReadDxf)->Unit(benchmark::kMillisecond);

void BM_ReadNative(benchmark::State& state) {
  const Files& f = files();
  for (auto _ : state) {
    AcDbDatabase db(false, true);
    host::io::NativeReport report;
    if (host::io::readNativeDrawing(f.native, &db, report) != Acad::eOk)
      state.SkipWithError(report.error.c_str());
    benchmark::DoNotOptimize(&db);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.native.size()));
}
BENCHMARK(BM_ReadNative)->Unit(benchmark::kMillisecond);

void BM_WriteNative(benchmark::State& state) {
  auto db = makeDrawing();
  for (auto _ : state) {
    std::string bytes;
    host::io::NativeReport report;
    host::io::writeNativeDrawing(db.get(), bytes, report);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_WriteNative)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
