/*
 * Shared helpers for the command files: questions with keywords, object selection, adding entities
 * to a block and number text. askWithOptions is the core of the point and number questions: it
 * repeats a question until the answer is a value, a known keyword or an end code such as Enter or
 * Esc. Refused text is printed and recorded with the editor's input. The selection helpers return
 * plain id lists, so callers do not handle the selection set, and appendEntity takes ownership of
 * what it is given.
 */
#include "host/ed/hostcmd_prompts.h"

#include <cstdio>

#include "host/base/transcript.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/ed/editor.h"
#include "host/ed/entsel_names.h"
#include "host/ed/selection.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_parse.h"
#include "host/ed/userinput_request.h"

namespace host::ed {
namespace {

void print(const char* text) { host::transcript().print(text); }

// Prints the refusal of a typed answer and keeps it as the input's, as every other refused
// answer is (a script that meets one ends with an error).
void refuse(const char* typed, const char* message) {
  print(message);
  std::string why = message;
  while (!why.empty() && why.front() == '\n') why.erase(0, 1);
  // Leading newlines belong to the screen only: abc refused with the point message is recorded as
  // "abc": Invalid point.
  editor().input.recordRefusal("\"" + std::string(typed) + "\": " + why);
}

// The keyword that typed text selects: the list's own, or "_" and a keyword.
const std::string* selectOption(const KeywordList& list, const std::string& typed) {
  if (const std::string* k = list.match(typed)) return k;
  // The underscore form is tried second, so _Copy selects Copy; a lone underscore is not shortened
  // to an empty keyword.
  if (typed.size() > 1 && typed[0] == '_') return list.match(typed.substr(1));
  return nullptr;
}

}  // namespace

// ask must make a single input call, since the bits set by acedInitGet reach only the next one.
// option is written only when the result is RTKWORD.
int askWithOptions(int bits, const char* keywords, const char* refusal, std::string& option,
                   const std::function<int()>& ask) {
  const KeywordList list(keywords);
  for (;;) {
    // RSG_OTHER lets any typed text come back as RTKWORD, so the text is fetched and matched below
    // instead of being taken as a keyword.
    acedInitGet(bits | RSG_OTHER, keywords);
    const int rc = ask();
    if (rc != RTKWORD) return rc;
    char typed[kAnswerBufferSize] = "";
    acedGetInput(typed);
    if (const std::string* k = selectOption(list, typed)) {
      option = *k;
      return RTKWORD;
    }
    refuse(typed, refusal);
  }
}

int getPointOrOption(const ads_point base, const char* prompt, const char* keywords,
                     ads_point point, std::string& option) {
  // The refusal mentions keywords only when there are some to choose from.
  const bool none = KeywordList(keywords).empty();
  return askWithOptions(0, keywords, none ? "\nInvalid point." : "\nPoint or option keyword required.",
                        option, [&] { return acedGetPoint(base, prompt, point); });
}

int getOption(const char* prompt, const char* keywords, std::string& option) {
  const KeywordList list(keywords);
  for (;;) {
    acedInitGet(RSG_OTHER, keywords);
    char typed[kAnswerBufferSize] = "";
    // Enter comes back as RTNONE with option untouched, so a caller puts its default there
    // beforehand, as MIRROR does with No.
    const int rc = acedGetKword(prompt, typed);
    if (rc != RTNORM && rc != RTKWORD) return rc;
    if (const std::string* k = selectOption(list, typed)) {
      option = *k;
      // A chosen keyword is reported as RTNORM here, while askWithOptions reports it as RTKWORD.
      return RTNORM;
    }
    refuse(typed, "\nInvalid option keyword.");
  }
}

int getRealOrOption(const char* prompt, const char* keywords, double& value, std::string& option) {
  const bool none = KeywordList(keywords).empty();
  return askWithOptions(0, keywords,
                        none ? "\nRequires numeric value." : "\nRequires numeric value or option keyword.",
                        option, [&] { return acedGetReal(prompt, &value); });
}

void refuseAnswer(const std::string& message) {
  host::transcript().print(message);
  // A command run by another one (acedCommand) answers to its caller, which handles what it
  // refuses, as an unknown command in a call does not fail the script either.
  if (editor().running.size() > 1) return;
  std::string why = message;
  while (!why.empty() && why.front() == '\n') why.erase(0, 1);
  editor().input.recordRefusal(why);
}

// False covers both Esc and an empty selection; a caller that must tell them apart passes
// cancelled.
bool selectObjects(std::vector<AcDbObjectId>& ids, bool* cancelled) {
  ids.clear();
  if (cancelled) *cancelled = false;
  ads_name ss;
  const int rc = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
  if (rc == RTCAN && cancelled) *cancelled = true;
  if (rc != RTNORM) return false;
  Adesk::Int32 n = 0;
  acedSSLength(ss, &n);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name en;
    AcDbObjectId id;
    // Entries whose name gives no object id are left out, so the list can be shorter than the set.
    if (acedSSName(ss, i, en) == RTNORM && acdbGetObjectId(id, en) == Acad::eOk) ids.push_back(id);
  }
  acedSSFree(ss);
  return !ids.empty();
}

// When the entity or its layer cannot be opened the answer is false, so such an entity stays in
// the list and the later step deals with it.
bool onLockedLayer(AcDbObjectId id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return false;
  const AcDbObjectId layerId = ent->layerId();
  ent->close();
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
  const bool isLocked = layer->isLocked();
  layer->close();
  return isLocked;
}

bool selectObjectsToChange(std::vector<AcDbObjectId>& ids, bool* cancelled) {
  if (!selectObjects(ids, cancelled)) return false;
  const size_t before = ids.size();
  // The order of the remaining ids is kept. With 5 selected and 2 locked, 3 stay and the message
  // counts 2; with all locked the message appears and the result is false.
  std::erase_if(ids, onLockedLayer);
  const size_t taken = before - ids.size();
  if (taken == 1) print("\n1 was on a locked layer.");
  else if (taken > 1)
    host::transcript().print("\n" + std::to_string(taken) + " were on a locked layer.");
  return !ids.empty();
}

// The caller gives up the entity in every case: it is closed once the block has taken it, and
// deleted otherwise.
AcDbObjectId appendEntity(AcDbObjectId blockId, AcDbEntity* entity) {
  AcDbBlockTableRecord* block = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  if (block->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
  else delete entity;
  block->close();
  return id;
}

void copyAttributes(AcDbObjectId from, AcDbObjectId to, const AcGeMatrix3d& m) {
  AcDbBlockReference* source = nullptr;
  // Opening as a block reference fails for other kinds of entity, which lets copyEach call this
  // for any of them.
  if (acdbOpenObject(source, from, AcDb::kForRead) != Acad::eOk) return;
  std::vector<AcDbAttribute*> copies;
  for (const AcDbObjectId& id : source->attributeIds()) {
    AcDbAttribute* attr = nullptr;
    if (acdbOpenObject(attr, id, AcDb::kForRead) != Acad::eOk) continue;
    auto* copy = AcDbAttribute::cast(attr->clone());
    attr->close();
    // A copy that refuses the matrix is dropped, and the other attributes go on.
    if (copy && copy->transformBy(m) == Acad::eOk) copies.push_back(copy);
    else delete copy;
  }
  // The source is closed before the target is opened, so the two references are not held open
  // together.
  source->close();
  if (copies.empty()) return;
  AcDbBlockReference* target = nullptr;
  if (acdbOpenObject(target, to, AcDb::kForWrite) != Acad::eOk) {
    // These copies belong to no database yet, so they have to be freed here.
    for (AcDbAttribute* copy : copies) delete copy;
    return;
  }
  for (AcDbAttribute* copy : copies) {
    if (target->appendAttribute(copy) == Acad::eOk) copy->close();
    else delete copy;
  }
  target->close();
}

AcDbObjectId currentSpaceId() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Without a working database the id is null.
  return db ? db->currentSpaceId() : AcDbObjectId();
}

std::string numberText(double v) {
  char buf[64];
  // Ten significant digits without trailing zeros: 2.5 stays 2.5 and a third becomes 0.3333333333.
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

std::string pointText(const double p[3]) {
  std::string s = numberText(p[0]) + "," + numberText(p[1]);
  // The height is written only when it is not zero: 1,2,0 gives 1,2 and 1,2,3 stays whole.
  if (p[2] != 0.0) s += "," + numberText(p[2]);
  return s;
}

}  // namespace host::ed
