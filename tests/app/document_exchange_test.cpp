#include <gtest/gtest.h>

#include "app/document_exchange.h"
#include "host/ed/docman.h"
#include "host/db/database.h"
#include "host/ed/input.h"
#include "support/session_fixture.h"

namespace {

using testsupport::ModuleSession;

struct SplitCase {
  const char* text;
  int result;
  std::vector<std::string> parts;
};

TEST(SplitString, KeepsEmptyPiecesAndTrimsEachPart) {
  const SplitCase cases[] = {
      {"", 0, {}},
      {"   ", 0, {}},
      {"1|a.dwg", 1, {"1", "a.dwg"}},
      {" 2 | C:\\图纸\\a.dwg |b.dwg ", 1, {"2", "C:\\图纸\\a.dwg", "b.dwg"}},
      {"1||x", 1, {"1", "", "x"}},
      {"1|x|", 1, {"1", "x", ""}},
      {"no separator", 1, {"no separator"}},
  };
  for (const SplitCase& c : cases) {
    CStringArray parts;
    parts.Add("left over");
    EXPECT_EQ(splitString(c.text, '|', parts), c.result) << c.text;
    std::vector<std::string> got;
    for (int i = 0; i < parts.GetSize(); ++i) got.push_back(std::string(parts[i]));
    EXPECT_EQ(got, c.parts) << c.text;
  }
}

TEST(CloseDocument, ClosesTheDocumentNamedInAnyCaseAndOnlyThatOne) {
  ModuleSession s;
  AcApDocument& first = s.session().currentDocument();
  first.setFileName("C:\\Work\\One.dwg");
  AcApDocument& second = s.session().newDocument();
  second.setFileName("C:\\Work\\图纸二.dwg");
  s.session().input().pushText("c:\\work\\ONE.DWG");
  ASSERT_TRUE(s.run("closedocument"));
  ASSERT_EQ(acDocManager->documentCount(), 1);
  EXPECT_STREQ(acDocManager->curDocument()->fileName(), "C:\\Work\\图纸二.dwg");
  s.session().input().pushText("C:\\Work\\none.dwg");
  s.run("CLOSEDOCUMENT");
  EXPECT_EQ(acDocManager->documentCount(), 1);
}

// An unnamed drawing has an empty file name: Enter or blanks must not close it.
TEST(CloseDocument, AnEmptyOrBlankNameMatchesNoDocument) {
  ModuleSession s;
  s.session().currentDocument();
  for (const char* answer : {"", "   "}) {
    if (*answer) s.session().input().pushText(answer);
    else s.session().input().pushEnter();
    ASSERT_TRUE(s.run("closedocument"));
    ASSERT_EQ(acDocManager->documentCount(), 1) << "answer \"" << answer << "\"";
  }
  s.session().input().push({host::ed::InputItem::Kind::kDialog, "2250 cancel"});
  EXPECT_TRUE(s.run("TK"));  // the drawing is still there to work on
  EXPECT_NE(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

TEST(OpenSyncDwg, AnEmptyValueOrMissingSectionDoesNothing) {
  ModuleSession s;
  s.run("opensyncdwg");
  testsupport::writeIniValue(s.ini("OpenDoc.ini"), "OPenDoc", nullptr, nullptr);
  s.run("opensyncdwg");
  EXPECT_EQ(acDocManager->documentCount(), 1);
  EXPECT_EQ(s.commandLine().find("Switching"), std::string::npos);
}

TEST(OpenDocumentsInAppContext, RefusesToRunInTheDocumentContext) {
  ModuleSession s;
  s.session().currentDocument().setFileName("D:\\a.dwg");
  char request[] = "1|D:\\b.dwg";
  openDocumentsInAppContext(request);
  EXPECT_NE(s.commandLine().find("\nERROR: in Document context : D:\\a.dwg\n"), std::string::npos);
  EXPECT_EQ(acDocManager->documentCount(), 1);
}

}  // namespace
