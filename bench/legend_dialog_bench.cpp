// The legend dialog on libraries of 500, 5,000 and 50,000 rock and soil names (with a tenth as
// many symbols of each item code): BM_LegendDialogFill runs the dialog to Cancel (it reads the
// library into its lists and lookup maps), BM_LegendDialogAddAll also adds every name of the
// shown category ("全添>>"), BM_LegendCells runs SCTL on a new drawing with a tenth of the
// names chosen (selected with Shift and added), which draws them as hatch cells. All three
// should grow linearly with the names.
//
//   legend_dialog_bench [benchmark options]      (run from the build folder)
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/mfc/resource_scope.h"
#include "host/rx/rxclass.h"
#include "host/session/session.h"
#include "host/win/profile.h"
#include "host/win/pathmap.h"
#include "legends/legend_dlg.h"
#include "toolkit/db_connections.h"

namespace {
namespace fs = std::filesystem;

const fs::path kBuild = fs::current_path();

// A copy of the sample installation whose library holds n rock names and n / 10 symbols.
fs::path makeInstall(int n) {
  fs::path dir = fs::temp_directory_path() / ("veska_legend_bench_" + std::to_string(n));
  fs::remove_all(dir);
  fs::copy(kBuild / "install", dir, fs::copy_options::recursive);
  sqlite3* db = nullptr;
  sqlite3_open((dir / "Data" / "Library.db").string().c_str(), &db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* rock = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO g_YanXing (GCBZ, XH, YTMC, YTTL, TLBL, YTDH) VALUES (0, ?1, ?2, 'NT', 1.0, ?1)", -1, &rock, nullptr);
  for (int i = 0; i < n; ++i) {
    sqlite3_bind_int(rock, 1, 100 + i);
    std::string name = "\xE7\xA0\x82\xE5\xB2\xA9 " + std::to_string(i);  // 砂岩 i, UTF-8
    sqlite3_bind_text(rock, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(rock);
    sqlite3_reset(rock);
  }
  sqlite3_finalize(rock);
  sqlite3_stmt* sym = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO g_DiZhi (XMDH, XH, DZFHMC, DZTKMC) VALUES (?1, ?2, ?3, 'hp')", -1, &sym, nullptr);
  for (const char* item : {"BLDM", "DZGZ", "ZKLX", "TKFH"})
    for (int i = 0; i < n / 10; ++i) {
      sqlite3_bind_text(sym, 1, item, -1, SQLITE_STATIC);
      sqlite3_bind_int(sym, 2, 100 + i);
      std::string name = std::string(item) + " " + std::to_string(i);
      sqlite3_bind_text(sym, 3, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(sym);
      sqlite3_reset(sym);
    }
  sqlite3_finalize(sym);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  WritePrivateProfileString("ALLTL", "TLLX", "岩土名称,", host::hostPath((dir / "Ini" / "Draw.ini").string()).c_str());
  return dir;
}

// A session on a library of n names, with the module loaded; the installation goes with it.
class BenchSession {
 public:
  explicit BenchSession(int n) : m_dir(makeInstall(n)) {
    host::Session::Options options;
    options.installDir = m_dir;
    m_session = std::make_unique<host::Session>(options);
    m_session->loadModule(kBuild / "bin" / "VESKA.arx");
  }
  ~BenchSession() {
    m_session.reset();
    CloseDbConnections();
    fs::remove_all(m_dir);
  }
  host::Session& operator*() { return *m_session; }
  host::Session* operator->() { return m_session.get(); }
  void dialog(const std::string& action) {
    m_session->input().push({host::ed::InputItem::Kind::kDialog, "2251 " + action});
  }

 private:
  fs::path m_dir;
  std::unique_ptr<host::Session> m_session;
};

void runDialog(benchmark::State& state, bool addAll) {
  const int n = static_cast<int>(state.range(0));
  BenchSession session(n);
  for (auto _ : state) {
    if (addAll) session.dialog("click 2266");
    session.dialog("cancel");
    ModuleResourceScope scope;
    CLegendDlg dlg;
    dlg.DoModal();
    benchmark::DoNotOptimize(dlg.m_nCount);
  }
  state.SetComplexityN(n);
}

// Hatches in model space of the working database: one per rock or soil cell.
int hatchesDrawn() {
  AcDbBlockTableRecord* model = nullptr;
  if (acdbOpenObject(model, acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
    return 0;
  int n = 0;
  for (const AcDbObjectId& id : model->entityIds())
    if (std::string(id.objectClass()->name()) == "AcDbHatch") ++n;
  model->close();
  return n;
}

// SCTL on a new drawing each time: the first tenth of the names chosen with Shift and added.
void BM_LegendCells(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchSession session(n);
  for (auto _ : state) {
    state.PauseTiming();
    host::Document& old = session->currentDocument();
    session->setCurrentDocument(session->newDocument());
    session->closeDocument(old);
    state.ResumeTiming();
    session.dialog("select 2277 0");
    session.dialog("shiftselect 2277 " + std::to_string(n / 10 - 1));
    session.dialog("click 2265");
    session.dialog("set 2263 10");
    session.dialog("ok");
    session->input().push({host::ed::InputItem::Kind::kText, "0,0"});
    session->command("SCTL");
  }
  state.counters["cells"] = static_cast<double>(hatchesDrawn());
  state.SetComplexityN(n);
}

void BM_LegendDialogFill(benchmark::State& state) { runDialog(state, false); }
void BM_LegendDialogAddAll(benchmark::State& state) { runDialog(state, true); }

BENCHMARK(BM_LegendDialogFill)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LegendDialogAddAll)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LegendCells)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
