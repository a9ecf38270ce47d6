// The document commands as a script runs them: several drawings, each saved to its own file,
// and the question about unsaved changes when one is closed.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/ed/docman.h"
#include "host/ed/editor.h"
#include "host/win/pathmap.h"
#include "hostcmds_fixture.h"

namespace hostcmdtest {
namespace {

class FileCommands : public HostCommandTest {
 protected:
  std::string path(const char* name) { return (support.path() / name).string(); }
  // Entities of model space of a drawing file, read back.
  size_t entitiesIn(const char* name) {
    AcDbDatabase side(false, true);
    EXPECT_EQ(side.readDwgFile(host::hostPath(path(name)).c_str()), Acad::eOk) << name;
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, side.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return 0;
    size_t n = 0;
    for (const AcDbObjectId& id : model->entityIds())
      if (!id.isErased()) ++n;
    model->close();
    return n;
  }
  int documents() { return acDocManager->documentCount(); }
  // Model space entities of an open document's drawing.
  static size_t entitiesOf(const AcApDocument& doc) {
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, doc.database()->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return 0;
    size_t n = 0;
    for (const AcDbObjectId& id : model->entityIds())
      if (!id.isErased()) ++n;
    model->close();
    return n;
  }
  // The open documents of the file.
  std::vector<AcApDocument*> documentsOf(const char* name) {
    std::vector<AcApDocument*> out;
    for (const auto& doc : session->documents())
      if (std::filesystem::path(host::nativePath(doc->fileName())).filename() == name)
        out.push_back(doc.get());
    return out;
  }
  void setSdi(short value) { session->editor().sysvars.setShort("SDI", value); }
  // Every document but the one the test began with goes, unasked.
  void closeTheOthers() {
    while (session->documents().size() > 1) session->closeDocument(*session->documents().back());
    session->setCurrentDocument(*session->documents().front());
  }
};

TEST_F(FileCommands, TwoDrawingsSavedToTwoFiles) {
  script({"LINE", "0,0", "10,0", "", "SAVEAS", "", path("one.dwg"), "NEW", "", "CIRCLE", "5,5",
          "3", "LINE", "0,0", "1,1", "", "SAVEAS", "DXF", "", path("two")});
  EXPECT_EQ(documents(), 2);
  EXPECT_EQ(entitiesIn("one.dwg"), 1u);
  EXPECT_EQ(entitiesIn("two.dxf"), 2u);
  EXPECT_STREQ(acDocManager->curDocument()->docTitle(), "two.dxf");
  // QSAVE writes under the document's name; SAVEAS over another file (no open drawing's)
  // asks first.
  std::filesystem::copy_file(path("one.dwg"), path("three.dwg"));
  script({"CIRCLE", "0,0", "1", "QSAVE", "SAVEAS", "2004", path("three.dwg"), "N"});
  EXPECT_EQ(entitiesIn("two.dxf"), 3u);
  EXPECT_EQ(entitiesIn("three.dwg"), 1u);
  EXPECT_TRUE(saw("\nA drawing with this name already exists."));
  // A drawing that is open already is made current, not opened a second time.
  script({"OPEN", path("one.dwg")});
  EXPECT_EQ(documents(), 2);
  EXPECT_STREQ(acDocManager->curDocument()->docTitle(), "one.dwg");
  EXPECT_TRUE(saw("\n" + path("one.dwg") + " is already open; it is the current drawing now."));
}

// However a drawing is opened (OPEN, the application context's open, the synchronous open) a
// file that is open already is not read into a second document, where each copy's save would
// overwrite the other's changes: its document becomes current, changes kept. Only the
// single-document open of the current drawing's own file reads it again, after the question.
TEST_F(FileCommands, AFileOpenAlreadyIsNeverOpenedInASecondDocument) {
  enum class Way { kOpenCommand, kAppContext, kSyncOpen };
  const struct {
    Way way;
    short sdi;
    bool fromItsOwnDocument;  // else from another drawing
    size_t entities;           // in the file's document afterwards: 2 with the unsaved circle
  } cases[] = {
      {Way::kOpenCommand, 0, false, 2}, {Way::kOpenCommand, 1, false, 2},
      {Way::kOpenCommand, 0, true, 2},  {Way::kOpenCommand, 1, true, 1},
      {Way::kAppContext, 0, false, 2},  {Way::kAppContext, 1, false, 2},
      {Way::kAppContext, 0, true, 2},   {Way::kSyncOpen, 1, false, 2},
      {Way::kSyncOpen, 1, true, 1},
  };
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << row++);
    closeTheOthers();
    std::filesystem::remove(path("x.dwg"));
    // x.dwg open with a change not saved; another drawing current unless the row says not.
    script({"NEW", "", "LINE", "0,0", "10,0", "", "SAVEAS", "", path("x.dwg"), "CIRCLE", "5,5", "2"});
    AcApDocument* const own = acDocManager->curDocument();
    if (!c.fromItsOwnDocument) script({"NEW", ""});
    const int before = documents();
    setSdi(c.sdi);
    session->transcript().clear();
    // Another spelling of the same file: files are compared as files.
    const std::string spelled = host::hostPath((support.path() / "." / "x.dwg").string());
    const bool readAgain = c.entities == 1;
    if (readAgain && c.way != Way::kOpenCommand) session->input().pushText("N");  // "Save changes?"
    Acad::ErrorStatus es = Acad::eOk;
    switch (c.way) {
      case Way::kOpenCommand:
        script(readAgain ? std::vector<std::string>{"OPEN", spelled, "N"}
                         : std::vector<std::string>{"OPEN", spelled});
        break;
      case Way::kAppContext: {
        struct Request {
          std::string path;
          Acad::ErrorStatus es;
        } request{spelled, Acad::eNotImplementedYet};
        acDocManager->executeInApplicationContext(
            [](void* r) {
              auto* req = static_cast<Request*>(r);
              req->es = acDocManager->appContextOpenDocument(req->path.c_str());
            },
            &request);
        es = request.es;
        break;
      }
      case Way::kSyncOpen: es = acedSyncFileOpen(spelled.c_str()); break;
    }
    setSdi(0);
    EXPECT_EQ(es, Acad::eOk);
    EXPECT_EQ(documentsOf("x.dwg").size(), 1u) << transcript();
    if (documentsOf("x.dwg").size() != 1) continue;
    EXPECT_EQ(acDocManager->curDocument(), documentsOf("x.dwg")[0]);
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(entitiesOf(*acDocManager->curDocument()), c.entities);
    EXPECT_EQ(acDocManager->curDocument(), own);
    EXPECT_EQ(saw(path("x.dwg") + " is already open; it is the current drawing now."), !readAgain)
        << transcript();
    EXPECT_EQ(saw("Save changes to x.dwg?"), readAgain) << transcript();
  }
  EXPECT_EQ(session->input().firstRefusal(), nullptr);
}

// In single-document mode the drawing replaced may be saved onto the very file being opened:
// the document then holds what the file holds now, not what was read before the question
// (a later save would put the old drawing back over the one just saved).
TEST_F(FileCommands, TheSingleDocumentOpenReadsWhatTheQuestionSavedOntoTheFile) {
  script({"NEW", "", "LINE", "0,0", "10,0", "", "SAVEAS", "", path("x.dwg"), "CLOSE"});
  script({"NEW", "", "CIRCLE", "5,5", "2", "CIRCLE", "5,5", "3"});
  setSdi(1);
  script({"OPEN", path("x.dwg"), "Y", "", path("x.dwg"), "Y"});
  setSdi(0);
  EXPECT_TRUE(saw("\nA drawing with this name already exists.")) << transcript();
  EXPECT_EQ(entitiesIn("x.dwg"), 2u);
  EXPECT_STREQ(acDocManager->curDocument()->docTitle(), "x.dwg");
  EXPECT_EQ(entitiesOf(*acDocManager->curDocument()), 2u);
}

// SAVEAS onto the file of another open document would leave two documents of one file: it is
// refused, whichever spelling names it and whether SAVEAS, QSAVE or CLOSE asks for the name.
TEST_F(FileCommands, SavingOntoTheFileOfAnotherOpenDocumentIsRefused) {
  const std::string spelled = host::hostPath((support.path() / "." / "one.dwg").string());
  const std::vector<std::vector<std::string>> cases = {
      {"SAVEAS", "", path("one.dwg"), "Y"},
      {"SAVEAS", "", spelled, "Y"},
      {"QSAVE", "", path("one"), "Y"},
      {"CLOSE", "Y", "", path("one.dwg"), "Y"},
  };
  for (const auto& answers : cases) {
    SCOPED_TRACE(answers[0] + " " + answers[answers.size() - 2]);
    closeTheOthers();
    std::filesystem::remove(path("one.dwg"));
    script({"NEW", "", "LINE", "0,0", "10,0", "", "SAVEAS", "", path("one.dwg"), "NEW", "", "CIRCLE",
            "5,5", "2"});
    AcApDocument* const unnamed = acDocManager->curDocument();
    session->transcript().clear();
    script(answers);
    EXPECT_TRUE(saw("\nUnable to save the drawing as " + path("one.dwg") +
                    ": the file is open in another document."))
        << transcript();
    EXPECT_EQ(documentsOf("one.dwg").size(), 1u);
    EXPECT_EQ(entitiesIn("one.dwg"), 1u);  // the line, not the circle
    EXPECT_EQ(documents(), 3);  // CLOSE kept the drawing it could not save
    if (documents() == 3) {
      EXPECT_STREQ(unnamed->fileName(), "");
    }
    EXPECT_FALSE(saw("A drawing with this name already exists."));
  }
  // A script that could not save fails.
  ASSERT_NE(session->input().firstRefusal(), nullptr);
  EXPECT_NE(session->input().firstRefusal()->message.find("open in another document"), std::string::npos);
  // Its own file it saves again.
  script({"SAVEAS", "", path("two.dwg"), "SAVEAS", "", path("two.dwg")});
  EXPECT_EQ(entitiesIn("two.dwg"), 1u);
}

// A program closing a drawing through the document manager asks about the changes not saved,
// as CLOSE does: Cancel keeps the drawing open, No drops the changes, Yes saves them.
TEST_F(FileCommands, TheDocumentManagersCloseAsksAboutUnsavedChanges) {
  const struct {
    const char* answer;  // nullptr: the drawing has no changes, nothing is asked
    Acad::ErrorStatus es;
    bool closed;
    size_t saved;  // entities in the file afterwards
  } cases[] = {
      {"N", Acad::eOk, true, 1},
      {"Y", Acad::eOk, true, 2},
      {"", Acad::eOk, true, 2},
      {"C", Acad::eInvalidInput, false, 1},
      {"@esc", Acad::eInvalidInput, false, 1},
      {nullptr, Acad::eOk, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "unchanged");
    closeTheOthers();
    std::filesystem::remove(path("c.dwg"));
    script({"NEW", "", "LINE", "0,0", "10,0", "", "SAVEAS", "", path("c.dwg")});
    if (c.answer) script({"CIRCLE", "5,5", "2"});
    AcApDocument* const doc = acDocManager->curDocument();
    session->transcript().clear();
    if (c.answer && std::string(c.answer) == "@esc") session->input().pushEscape();
    else if (c.answer && !*c.answer) session->input().pushEnter();
    else if (c.answer) session->input().pushText(c.answer);
    EXPECT_EQ(acDocManager->closeDocument(doc), c.es);
    EXPECT_EQ(documents(), c.closed ? 1 : 2);
    EXPECT_EQ(saw("\nSave changes to c.dwg? [Yes/No/Cancel] <Yes>: "), c.answer != nullptr);
    EXPECT_EQ(entitiesIn("c.dwg"), c.saved);
    EXPECT_TRUE(session->input().empty());
  }
}

// What was erased is not saved, and the records that listed it do not name it in the file:
// the drawing opens again, whether it was erased before the first save or after reopening.
TEST_F(FileCommands, ADrawingWithErasedEntitiesAndLayersOpensAgain) {
  // A drawing of its own, which CLOSE may take away (the fixture's stays open).
  script({"NEW", "", "-LAYER", "M", "Gone", "S", "0", "", "LINE", "0,0", "10,0", "", "LINE", "0,5",
          "10,5", "", "ERASE", "5,0", "", "SAVEAS", "", path("erased.dwg")});
  EXPECT_EQ(entitiesIn("erased.dwg"), 1u);
  AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
  ASSERT_NE(drawing, db);
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(drawing->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbObjectId gone;
  ASSERT_EQ(layers->getAt("Gone", gone), Acad::eOk);
  layers->close();
  AcDbObject* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, gone, AcDb::kForWrite), Acad::eOk);
  rec->erase();
  rec->close();
  script({"QSAVE", "CLOSE", "OPEN", path("erased.dwg"), "ERASE", "5,5", "", "QSAVE"});
  EXPECT_EQ(entitiesIn("erased.dwg"), 0u);
}

// SAVEAS offers the format the drawing has now and its file name as this machine writes it;
// Enter to both saves it again as it is.
TEST_F(FileCommands, SaveAsOffersTheDrawingsOwnFormatAndName) {
  const struct {
    std::vector<std::string> first;  // the save before: format and name
    const char* format;
    const char* keyword;
    const char* file;
  } cases[] = {
      {{"DXF", "", "a"}, "AutoCAD 2004 DXF", "DXF", "a.dxf"},
      {{"2004", "b"}, "AutoCAD 2004 Drawing", "2004", "b.dwg"},
      {{"Template", "c"}, "AutoCAD 2004 Drawing Template", "Template", "c.dwt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> lines{"NEW", "", "LINE", "0,0", "1,1", "", "SAVEAS"};
    for (const std::string& a : c.first) lines.push_back(a.size() == 1 ? path(a.c_str()) : a);
    script(lines);
    ASSERT_TRUE(std::filesystem::exists(path(c.file)));
    std::filesystem::remove(path(c.file));
    session->transcript().clear();
    script({"SAVEAS", "", "", ""});  // the DXF asks its precision too: the last Enter
    EXPECT_TRUE(saw(std::string("\nCurrent file format: ") + c.format + "\n")) << transcript();
    EXPECT_TRUE(saw(std::string("/Template] <") + c.keyword + ">: ")) << transcript();
    EXPECT_TRUE(saw("\nSave drawing as <" + path(c.file) + ">: ")) << transcript();
    EXPECT_EQ(entitiesIn(c.file), 1u);
    EXPECT_EQ(saw("\nEnter decimal places of accuracy"), c.keyword == std::string("DXF"));
  }
}

TEST_F(FileCommands, CloseAsksAboutUnsavedChanges) {
  const struct {
    std::vector<std::string> answers;
    int documentsAfter;
    size_t savedEntities;  // in the file, 0 when it was not written
  } cases[] = {
      {{"N"}, 1, 0},
      {{"_yes", "", "drawing"}, 1, 1},
      {{"C"}, 2, 0},
      {{"@esc"}, 2, 0},
      {{""}, 1, 1},  // Enter: Yes
  };
  for (const auto& c : cases) {
    std::filesystem::remove(support.path() / "drawing.dwg");
    std::vector<std::string> lines{"NEW", "", "LINE", "0,0", "1,1", "", "CLOSE"};
    for (const std::string& a : c.answers) lines.push_back(a == "drawing" ? path("drawing") : a);
    if (c.answers == std::vector<std::string>{""}) lines.insert(lines.end(), {"", path("drawing")});
    script(lines);
    EXPECT_EQ(documents(), c.documentsAfter) << c.answers[0];
    if (c.savedEntities) EXPECT_EQ(entitiesIn("drawing.dwg"), c.savedEntities) << c.answers[0];
    else EXPECT_FALSE(std::filesystem::exists(support.path() / "drawing.dwg")) << c.answers[0];
    while (documents() > 1) script({"CLOSE", "N"});
  }
  EXPECT_TRUE(saw("\nSave changes to Drawing1.dwg? [Yes/No/Cancel] <Yes>: "));
  // Unchanged, or changed and saved: no question.
  script({"NEW", "", "CLOSE", "NEW", "", "LINE", "0,0", "1,1", "", "SAVEAS", "", path("x"), "CLOSE"});
  EXPECT_EQ(documents(), 1);
  EXPECT_EQ(count("Save changes to"), 7u);  // five cases and two closed after them
}

}  // namespace
}  // namespace hostcmdtest
