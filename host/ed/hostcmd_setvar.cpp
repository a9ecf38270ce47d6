#include "host/ed/hostcmd_setvar.h"

#include <cctype>
#include <string>

#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_prompts.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_parse.h"
#include "host/ed/userinput_request.h"
#include "host/base/transcript.h"

namespace host::ed {
namespace {

void print(const std::string& text) { host::transcript().print(text); }

AcDbDatabase* drawing() { return acdbHostApplicationServices()->workingDatabase(); }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A positive scale, asked with the current value as default; false when cancelled.
bool askScale(const std::string& prompt, double current, double& value) {
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  value = current;
  const int rc = acedGetReal(prompt.c_str(), &value);
  if (rc == RTNONE) value = current;
  return rc == RTNORM || rc == RTNONE;
}

void ltscaleCommand() {
  AcDbDatabase* db = drawing();
  double v;
  if (!db || !askScale("\nEnter new linetype scale factor <" + numberText(db->ltscale()) + ">: ",
                       db->ltscale(), v))
    return;
  if (v != db->ltscale()) {
    db->setLtscale(v);
    print("\nRegenerating model.");
  }
}

void celtscaleCommand() {
  AcDbDatabase* db = drawing();
  double v;
  if (db && askScale("\nEnter new value for CELTSCALE <" + numberText(db->celtscale()) + ">: ",
                     db->celtscale(), v))
    db->setCeltscale(v);
}

std::string recordName(AcDbObjectId id) {
  AcDbSymbolTableRecord* rec = nullptr;
  if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return "";
  std::string name = rec->name();
  rec->close();
  return name;
}

// A record of the table by name, or null.
template <class Table>
AcDbObjectId recordNamed(Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode),
                         const std::string& name) {
  Table* table = nullptr;
  AcDbObjectId id;
  if ((drawing()->*get)(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name.c_str(), id);
  table->close();
  return id;
}

// The variables the drawing keeps: the current value as text, and setting one from text
// (false when refused). Null current means it is not one of them.
bool drawingVariable(const std::string& name, std::string* current, const std::string* value) {
  AcDbDatabase* db = drawing();
  if (!db) return false;
  double real = 0;
  if (name == "LTSCALE" || name == "CELTSCALE") {
    const bool lt = name == "LTSCALE";
    if (current) *current = numberText(lt ? db->ltscale() : db->celtscale());
    if (!value) return true;
    if (!parseRealAnswer(*value, real) || real <= 0) return false;
    return (lt ? db->setLtscale(real) : db->setCeltscale(real)) == Acad::eOk;
  }
  if (name == "CLAYER" || name == "CELTYPE") {
    const bool layer = name == "CLAYER";
    if (current) *current = recordName(layer ? db->clayer() : db->celtype());
    if (!value) return true;
    const AcDbObjectId id = layer ? recordNamed(&AcDbDatabase::getLayerTable, *value)
                                  : recordNamed(&AcDbDatabase::getLinetypeTable, *value);
    return !id.isNull() && (layer ? db->setClayer(id) : db->setCeltype(id)) == Acad::eOk;
  }
  if (name == "ORTHOMODE") {
    if (current) *current = db->orthomode() ? "1" : "0";
    if (!value) return true;
    if (*value != "0" && *value != "1") return false;
    db->setOrthomode(*value == "1");
    editor().sysvars.setShort("ORTHOMODE", *value == "1" ? 1 : 0);
    return true;
  }
  return false;
}

void setvarCommand() {
  char typed[kAnswerBufferSize] = "";
  if (acedGetString(0, "\nEnter variable name or [?]: ", typed) != RTNORM || !*typed) return;
  const std::string name = upper(typed[0] == '_' ? typed + 1 : typed);
  std::string current;
  const bool ofDrawing = drawingVariable(name, &current, nullptr);
  resbuf rb{};
  if (!ofDrawing) {
    if (editor().sysvars.get(name.c_str(), &rb) != RTNORM) {
      refuseAnswer("\nUnknown variable name.  Type SETVAR ? for a list of variables.");
      return;
    }
    if (rb.restype == RTSHORT) current = std::to_string(rb.resval.rint);
    else if (rb.restype == RTREAL) current = numberText(rb.resval.rreal);
    else current = rb.resval.rstring ? rb.resval.rstring : "", acutDelString(rb.resval.rstring);
  }
  for (;;) {
    char answer[kAnswerBufferSize] = "";
    const std::string prompt = "\nEnter new value for " + name + " <" + current + ">: ";
    if (acedGetString(1, prompt.c_str(), answer) != RTNORM || !*answer) return;
    const std::string value = answer;
    bool ok = false;
    if (ofDrawing) {
      ok = drawingVariable(name, nullptr, &value);
    } else {
      resbuf v{};
      double real = 0;
      int n = 0;
      v.restype = rb.restype;
      if (rb.restype == RTSHORT && parseIntAnswer(value, n) == IntAnswer::kOk) {
        v.resval.rint = static_cast<short>(n);
        ok = editor().sysvars.set(name.c_str(), &v) == RTNORM;
      } else if (rb.restype == RTREAL && parseRealAnswer(value, real)) {
        v.resval.rreal = real;
        ok = editor().sysvars.set(name.c_str(), &v) == RTNORM;
      } else if (rb.restype == RTSTR) {
        v.resval.rstring = answer;
        ok = editor().sysvars.set(name.c_str(), &v) == RTNORM;
      }
    }
    if (ok) return;
    refuseAnswer("\nInvalid value for " + name + ".");
  }
}

}  // namespace

void registerSetvarCommands() {
  registerHostCommand("LTSCALE", ltscaleCommand);
  registerHostCommand("CELTSCALE", celtscaleCommand);
  registerHostCommand("SETVAR", setvarCommand);
}

}  // namespace host::ed
