#include "host/ed/jig.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/ed/drag.h"
#include "host/ed/drag_frames.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_state.h"

AcEdJig::AcEdJig() = default;
AcEdJig::~AcEdJig() = default;

AcEdJig::DragStatus AcEdJig::sampler() { return kCancel; }
Adesk::Boolean AcEdJig::update() { return true; }
AcDbEntity* AcEdJig::entity() const { return nullptr; }

void AcEdJig::setDispPrompt(const char* prompt, ...) {
  if (!prompt) {
    m_prompt.clear();
    return;
  }
  va_list ap;
  va_start(ap, prompt);
  va_list again;
  va_copy(again, ap);
  const int n = std::vsnprintf(nullptr, 0, prompt, ap);
  va_end(ap);
  std::vector<char> buf(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
  if (n > 0) std::vsnprintf(buf.data(), buf.size(), prompt, again);
  va_end(again);
  m_prompt = buf.data();
}

void AcEdJig::setKeywordList(const char* keywords) {
  m_keywordText = keywords ? keywords : "";
}

AcEdJig::DragStatus AcEdJig::drag() {
  host::ed::takeInitGet();
  host::ed::beginDrag();
  double last[3];
  host::ed::lastPoint(last);
  m_cursor.set(last[0], last[1], last[2]);
  host::transcript().print(m_prompt);
  for (;;) {
    m_taken = 0;
    m_final = false;
    const DragStatus status = sampler();
    if (m_taken == 0) {
      // Without an acquire call the loop would never see the user again.
      host::transcript().note("the jig's sampler asked for no input: drag cancelled");
      return kCancel;
    }
    if (!m_final) {
      if (status == kNormal) {
        update();
        drawFrame();
      }
      continue;
    }
    if (m_finalStatus == kCancel) return kCancel;
    if (status == kNoChange) return m_finalStatus;
    if (status == kNormal) return update() ? kNormal : kOther;
    return status;
  }
}

void AcEdJig::drawFrame() {
  if (const AcDbEntity* ent = entity()) host::ed::drawDragFrame({ent}, nullptr);
}

AcDbObjectId AcEdJig::append() {
  AcDbEntity* ent = entity();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!ent || !db) {
    host::transcript().note("jig append: no entity or no drawing to append to");
    return AcDbObjectId();
  }
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  if (es == Acad::eOk) {
    es = space->appendAcDbEntity(id, ent);
    space->close();
  }
  if (es != Acad::eOk) {
    host::transcript().note(std::string("jig append failed: ") + acadErrorStatusText(es));
    return AcDbObjectId();
  }
  ent->close();
  return id;
}
