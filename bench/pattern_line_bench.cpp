// Drawing a bar or dot pattern line against drawing the plain polyline of the same vertices,
// at 1,000, 10,000 and 100,000 vertices: segments of one length (10) and one width (1), so that
// the bars and dots grow with the vertices. And one drag frame of a 1,000-vertex bar line:
// vertex 0 written again with the side marker, the rubber-band vertex moved, the line drawn;
// and the same measured through PXBZH itself in a session (the jig's sampler, entity and the
// host's drawing of each sample): the command run with and without 200 extra cursor samples
// at its last vertex, the difference per sample.
//
//   pattern_line_bench [benchmark options]
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "host/db/polyline.h"
#include "host/gi/recorder.h"
#include "symbols/dot_polyline.h"
#include "symbols/line_polyline.h"
#include "symbols/pattern_record.h"
#include "support/session_fixture.h"

namespace {

// A zigzag of n vertices: each segment 10 long, turning by ±30 degrees.
template <class Line>
std::unique_ptr<Line> zigzag(int n) {
  auto line = std::make_unique<Line>();
  double x = 0.0, y = 0.0;
  const double step = 10.0, a = 30.0 * 3.14159265358979 / 180.0;
  for (int i = 0; i < n; ++i) {
    line->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(x, y), 0.0, 1.0, 1.0);
    const double turn = (i % 2 == 0) ? a : -a;
    x += step * std::cos(turn);
    y += step * std::sin(turn);
  }
  line->setBulgeAt(0, kLeftSideBulge);
  return line;
}

template <class Line>
void drawLine(benchmark::State& state) {
  auto line = zigzag<Line>(static_cast<int>(state.range(0)));
  host::gi::Recorder rec;
  size_t primitives = 0;
  for (auto _ : state) {
    rec.clear();
    line->worldDraw(&rec);
    primitives = rec.primitives().size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  state.SetComplexityN(state.range(0));
}

void BM_PlainPolyline(benchmark::State& state) { drawLine<AcDbPolyline>(state); }
void BM_BarLine(benchmark::State& state) { drawLine<CLinePolyline>(state); }
void BM_DotLine(benchmark::State& state) { drawLine<CDotPolyline>(state); }

void BM_BarLineDragFrame(benchmark::State& state) {
  auto line = zigzag<CLinePolyline>(1000);
  host::gi::Recorder rec;
  rec.setDragging(true);
  const unsigned last = line->numVerts() - 1;
  AcGePoint2d start, end;
  line->getPointAt(0, start);
  line->getPointAt(last, end);
  double wiggle = 0.0;
  for (auto _ : state) {
    wiggle = wiggle > 5.0 ? 0.0 : wiggle + 0.25;
    line->setPointAt(last, AcGePoint2d(end.x + wiggle, end.y));  // the sampler
    line->removeVertexAt(0);                                      // the jig's entity()
    line->addVertexAt(0, start, kLeftSideBulge, 1.0, 1.0);
    rec.clear();
    line->worldDraw(&rec);
    benchmark::DoNotOptimize(rec.primitives().size());
  }
}

// PXBZH with a 1,000-vertex zigzag; samples cursor positions before the final Enter.
double timePxbzh(testsupport::ModuleSession& s, int samples) {
  auto& in = s.session().input();
  for (const char* a : {"0,0", "1", "L"}) in.pushText(a);
  double x = 0.0, y = 0.0;
  for (int i = 1; i < 1000; ++i) {
    const double turn = (i % 2 == 1) ? 0.5235987755982988 : -0.5235987755982988;
    x += 10.0 * std::cos(turn);
    y += 10.0 * std::sin(turn);
    in.pushText(std::to_string(x) + "," + std::to_string(y));
  }
  for (int k = 0; k < samples; ++k)
    in.push({host::ed::InputItem::Kind::kDragSample,
             std::to_string(x + 1.0 + 0.01 * k) + "," + std::to_string(y + 2.0)});
  in.pushEnter();
  // CPU time of the process (the machine may be busy); <chrono> does not build with the GB
  // execution character set.
  timespec t0{}, t1{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t0);
  s.run("PXBZH");
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t1);
  return static_cast<double>(t1.tv_sec - t0.tv_sec) + 1e-9 * static_cast<double>(t1.tv_nsec - t0.tv_nsec);
}

void BM_BarLineJigDragSample(benchmark::State& state) {
  testsupport::ModuleSession s;
  constexpr int kSamples = 200;
  for (auto _ : state) {
    const double with = timePxbzh(s, kSamples);
    const double without = timePxbzh(s, 0);
    state.SetIterationTime(std::max(0.0, (with - without) / kSamples));
  }
}

}  // namespace

BENCHMARK(BM_BarLineJigDragSample)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPolyline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_BarLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_DotLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_BarLineDragFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
