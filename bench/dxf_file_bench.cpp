// Writing and reading a drawing of 100,000 lightweight polylines of ten vertices each, in
// bytes of DXF text per second.
//
// The drawing is made as LWPOLYLINE records kept raw (the host's polyline class need not be
// there); it is read once, and the benchmarks write what was read (polylines through their
// class where the host has it, else the raw records) and read the text again, so both run
// the whole file reader and writer.
//
//   dxf_file_bench [benchmark options]
//   dxf_file_bench --write-file FILE [POLYLINES]   (the drawing, for bench/ezdxf_compare.py
//                                                   and bench/whole_program.sh)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "host/db/database.h"
#include "host/db/rawobject.h"
#include "host/db/symboltables.h"
#include "host/files/number_text.h"
#include "host/io/dxf_file_reader.h"
#include "host/io/dxf_file_writer.h"

namespace {

int polylines = 100000;  // --write-file may ask for another count
constexpr int kVertices = 10;

std::string real(double v) {
  char buf[host::io::kDoubleTextSize];
  return std::string(buf, host::io::formatDouble(v, -1, buf));
}

std::string drawingText() {
  AcDbDatabase db(true, true);
  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < polylines; ++i) {
    host::db::RawTagList tags = {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbPolyline"},
                                 {90, std::to_string(kVertices)}, {70, "0"}, {43, "0.0"}};
    for (int k = 0; k < kVertices; ++k) {
      tags.emplace_back(10, real(i * 0.125 + k * 10.0 / 3.0));
      tags.emplace_back(20, real((i % 997) * 1.5 - k * 0.7));
    }
    auto* pline = new host::db::RawObject(host::db::RawObject::Kind::kEntity, "LWPOLYLINE", tags);
    model->appendAcDbEntity(pline);
    pline->close();
  }
  model->close();
  std::string text;
  host::io::DxfWriteReport report;
  host::io::writeDxfText(&db, text, report);
  return text;
}

struct Drawing {
  std::string text = drawingText();
  std::unique_ptr<AcDbDatabase> db = read(text);

  static std::unique_ptr<AcDbDatabase> read(const std::string& text) {
    auto db = std::make_unique<AcDbDatabase>(false, true);
    host::io::DxfReadReport report;
    if (host::io::readDxfText(text, db.get(), report) != Acad::eOk)
      std::fprintf(stderr, "not read: %s\n", report.error.c_str());
    return db;
  }
};

Drawing& drawing() {
  static Drawing d;
  return d;
}

void BM_WriteDrawing(benchmark::State& state) {
  Drawing& d = drawing();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text;
    host::io::DxfWriteReport report;
    host::io::writeDxfText(d.db.get(), text, report);
    bytes += text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteDrawing)->Unit(benchmark::kMillisecond);

void BM_ReadDrawing(benchmark::State& state) {
  Drawing& d = drawing();
  for (auto _ : state) {
    auto db = Drawing::read(d.text);
    benchmark::DoNotOptimize(db.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.text.size()));
}
BENCHMARK(BM_ReadDrawing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--write-file") == 0) {
    if (argc == 4) polylines = std::atoi(argv[3]);
    std::ofstream(argv[2], std::ios::binary) << drawing().text;
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
