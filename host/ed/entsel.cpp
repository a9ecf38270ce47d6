#include "host/ed/entsel.h"

#include <string>

#include "host/base/transcript.h"
#include "host/ed/entity_names.h"
#include "host/ed/pick_scene.h"
#include "host/ed/pick_state.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_request.h"

namespace host::ed {
namespace {

int pickFailed() {
  host::transcript().print("\nNothing found.");
  setSelectionErrno(kErrnoPickFailed);
  return RTERROR;
}

int picked(AcDbObjectId id, const double point[3], ads_name entres, ads_point ptres) {
  if (acdbGetAdsName(entres, id) != Acad::eOk) return pickFailed();
  for (int i = 0; i < 3; ++i) ptres[i] = point[i];
  setSelectionErrno(0);
  return RTNORM;
}

}  // namespace
}  // namespace host::ed

int acedEntSel(const char* str, ads_name entres, ads_point ptres) {
  using namespace host::ed;
  InputRequest req(str ? str : "\nSelect object: ", "an entity pick", takeInitGet());
  if (!entres || !ptres) return RTERROR;
  std::string text;
  int rc = RTNORM;
  for (;;) {
    if (!req.next(text, rc)) {
      if (rc != RTNONE) return rc;
      setSelectionErrno(kErrnoNullResponse);
      return RTERROR;
    }
    Adesk::IntPtr oldId = 0;
    double p[3];
    if (parseEntityNameAnswer(text, oldId)) {
      const ads_name name = {oldId, 0};
      AcDbObjectId id;
      if (!resolveEntityName(name, id)) return pickFailed();
      lastPoint(p);
      return picked(id, p, entres, ptres);
    }
    if (parsePointAnswer(text, userInputState().lastPoint, p)) {
      const AcDbObjectId id = entityAtPoint({p[0], p[1], p[2]});
      return id.isNull() ? pickFailed() : picked(id, p, entres, ptres);
    }
    if (req.takeKeyword(text)) return RTKWORD;
    req.refuse("\n*Invalid selection*");
  }
}
