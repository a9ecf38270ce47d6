/*
 * Runs the erase, move, copy, rotate, scale and mirror commands on a selection of entities. A
 * command gathers object ids, asks for its points or values and, except for ERASE, turns the
 * answers into a matrix. transformEach then changes the entities in place, or copyEach makes new
 * ones from them; both go on past an entity that refuses. Commands that alter their sources select
 * through selectObjectsToChange, which drops entities on locked layers. COPY and MIRROR take the
 * whole selection, and MIRROR sets the locked ones apart only when the sources are to go.
 */
#include "host/ed/hostcmd_modify.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/base/transcript.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/entity.h"
#include "host/db/text.h"
#include "host/db/textmetrics.h"
#include "host/ed/drag.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_prompts.h"
#include "host/ed/selection.h"
#include "host/ed/selection_sets.h"
#include "host/ed/sysvars.h"
#include "host/ed/userinput.h"
#include "host/ge/plane.h"

namespace host::ed {
namespace {


void print(const std::string& text) { host::transcript().print(text); }

AcGePoint3d point3d(const ads_point p) { return {p[0], p[1], p[2]}; }

// Applies the matrix to each entity; the count of those that refused it is reported.
void transformEach(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& m) {
  int refused = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    // An entity that cannot be opened is counted and passed over, so one failure does not stop the
    // rest.
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) {
      ++refused;
      continue;
    }
    // The entity is closed whether or not it took the matrix; left open, it would refuse the next
    // command that opens it for write.
    if (ent->transformBy(m) != Acad::eOk) ++refused;
    ent->close();
  }
  if (refused) print("\n" + std::to_string(refused) + " object(s) could not be changed.");
}

// Copies of each entity under the matrix, in the entity's own block; their ids.
std::vector<AcDbObjectId> copyEach(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& m) {
  std::vector<AcDbObjectId> made;
  int refused = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) {
      ++refused;
      continue;
    }
    AcDbEntity* copy = nullptr;
    const Acad::ErrorStatus es = ent->getTransformedCopy(m, copy);
    // The block id is read while the entity is still open, since the pointer must not be used
    // after close.
    const AcDbObjectId block = ent->blockId();
    ent->close();
    if (es != Acad::eOk || !copy) {
      ++refused;
      continue;
    }
    // appendEntity takes over the copy and deletes it on failure, so nothing is left to free here.
    const AcDbObjectId newId = appendEntity(block, copy);
    if (newId.isNull()) {
      ++refused;
      continue;
    }
    // For an entity that is not a block reference this returns at once, so the type needs no test
    // here.
    copyAttributes(id, newId, m);
    // Only copies that reached the drawing are listed, so the result can be shorter than ids and
    // its positions need not match.
    made.push_back(newId);
  }
  if (refused) print("\n" + std::to_string(refused) + " object(s) could not be copied.");
  return made;
}

AcGeMatrix3d translation(const AcGeVector3d& v) {
  AcGeMatrix3d m;
  m.setToTranslation(v);
  return m;
}

// The second point of MOVE and COPY, dragged from the base: RTNORM with it, RTNONE for
// Enter, RTCAN for Esc, RTKWORD with one of the keywords.
int draggedPoint(const std::vector<AcDbObjectId>& ids, const ads_point base, const char* prompt,
                 const char* keywords, ads_point to, std::string& option) {
  ads_name ss;
  // Callers treat this RTERROR like a cancel: getDisplacement gives up and the COPY loop ends.
  if (openSelectionSet(ids, ss) != RTNORM) return RTERROR;
  // The drag call takes no base point, so the base is set as the last point before it.
  setLastPoint(base);
  const int rc = askWithOptions(0, keywords, "\nPoint or option keyword required.", option,
                                [&] { return acedDragGen(ss, prompt, 0, nullptr, to); });
  acedSSFree(ss);
  return rc;
}

}  // namespace

// Enter and the Displacement keyword at the first prompt both lead to the typed displacement.
// offset and base are meaningful only when the result is not kCancelled.
Displacement getDisplacement(const std::vector<AcDbObjectId>& ids, AcGeVector3d& offset,
                             ads_point base) {
  ads_point at;
  std::string option;
  int rc = getPointOrOption(nullptr, "\nSpecify base point or [Displacement] <Displacement>: ",
                            "Displacement", at, option);
  // The list holds a single keyword, so RTKWORD alone tells which one was chosen.
  if (rc == RTNONE || rc == RTKWORD) {
    ads_point d = {0, 0, 0};
    rc = acedGetPoint(nullptr, "\nSpecify displacement <0,0,0>: ", d);
    if (rc == RTNONE) d[0] = d[1] = d[2] = 0.0;
    else if (rc != RTNORM) return Displacement::kCancelled;
    offset.set(d[0], d[1], d[2]);
    base[0] = base[1] = base[2] = 0.0;
    return Displacement::kTyped;
  }
  if (rc != RTNORM) return Displacement::kCancelled;
  for (int i = 0; i < 3; ++i) base[i] = at[i];
  ads_point to;
  rc = draggedPoint(ids, at, "\nSpecify second point or <use first point as displacement>: ", "",
                    to, option);
  // Enter reads the base point itself as the vector: base 3,4,0 gives the offset 3,4,0. With a
  // second point 10,4,0 the offset is the difference, 7,0,0.
  if (rc == RTNONE) offset.set(at[0], at[1], at[2]);
  else if (rc == RTNORM) offset = point3d(to) - point3d(at);
  else return Displacement::kCancelled;
  return Displacement::kPoints;
}

namespace {

void eraseCommand() {
  std::vector<AcDbObjectId> ids;
  if (!selectObjectsToChange(ids)) return;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    // Entities on locked layers are already out of the list; any other that cannot be opened is
    // passed over without a message.
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) continue;
    ent->erase();
    ent->close();
  }
}

void moveCommand() {
  std::vector<AcDbObjectId> ids;
  if (!selectObjectsToChange(ids)) return;
  AcGeVector3d offset;
  // MOVE needs base only to satisfy getDisplacement; the offset alone makes its matrix.
  ads_point base;
  if (getDisplacement(ids, offset, base) == Displacement::kCancelled) return;
  transformEach(ids, translation(offset));
}

void copyCommand() {
  std::vector<AcDbObjectId> ids;
  // The sources are only read, so entities on locked layers may be copied and the plain selection
  // is enough.
  if (!selectObjects(ids)) return;
  AcGeVector3d offset;
  ads_point base;
  const Displacement how = getDisplacement(ids, offset, base);
  if (how == Displacement::kCancelled) return;
  // One inner list for each placement, the first included, so that Undo takes back a whole
  // placement at a time.
  std::vector<std::vector<AcDbObjectId>> copies{copyEach(ids, translation(offset))};
  // A typed displacement makes one placement and ends; there is no picked base point to drag
  // further copies from.
  if (how == Displacement::kTyped) return;
  std::string option;
  // More copies from the same base point, until Enter.
  for (;;) {
    ads_point to;
    const int rc = draggedPoint(ids, base, "\nSpecify second point or [Exit/Undo] <Exit>: ",
                                "Exit Undo", to, option);
    if (rc == RTNORM) {
      // Each placement is measured from the same base and made from the sources, so offsets do not
      // add up: from base 0,0 the points 5,0 and 8,0 give copies shifted by 5 and by 8, not 13.
      copies.push_back(copyEach(ids, translation(point3d(to) - point3d(base))));
    } else if (rc == RTKWORD && option == "Undo") {
      // Once every placement is undone, a further Undo just asks again.
      if (copies.empty()) continue;
      for (const AcDbObjectId& id : copies.back()) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) continue;
        ent->erase();
        ent->close();
      }
      copies.pop_back();
    } else {
      // Exit, Enter, Esc and an error all end here, and the copies made so far stay.
      return;
    }
  }
}

// The base point of ROTATE and SCALE.
bool basePoint(ads_point base) {
  return acedGetPoint(nullptr, "\nSpecify base point: ", base) == RTNORM;
}

// Moves or copies by the matrix, as the user chose with Copy.
void apply(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& m, bool copy) {
  if (copy) copyEach(ids, m);
  else transformEach(ids, m);
}

void rotateCommand() {
  print("\nCurrent positive angle in UCS:  ANGDIR=counterclockwise  ANGBASE=0");
  std::vector<AcDbObjectId> ids;
  if (!selectObjectsToChange(ids)) return;
  ads_point base;
  if (!basePoint(base)) return;
  // Once set, Copy holds for the rest of the command; it may be chosen before Reference, and the
  // loop then asks for the angle again.
  bool copy = false;
  double angle = 0.0;
  for (;;) {
    std::string option;
    const int rc = askWithOptions(0, "Copy Reference", "\nRequires valid numeric angle or second point.",
                                  option, [&] {
                                    return acedGetAngle(base, "\nSpecify rotation angle or [Copy/Reference] <0>: ",
                                                        &angle);
                                  });
    // Enter still goes on to apply, so with Copy chosen it leaves a copy exactly over the source.
    if (rc == RTNONE) angle = 0.0;
    else if (rc == RTKWORD && option == "Copy") {
      copy = true;
      print("\nRotating a copy of the selected objects.");
      continue;
    } else if (rc == RTKWORD) {
      // The only other keyword is Reference. Angles are in radians: from pi/6 to pi/2 turns the
      // objects by pi/3.
      double from = 0.0, to = 0.0;
      int r = acedGetAngle(nullptr, "\nSpecify the reference angle <0>: ", &from);
      if (r == RTCAN) return;
      if (r == RTNONE) from = 0.0;
      r = acedGetAngle(base, "\nSpecify the new angle or [Points] <0>: ", &to);
      if (r == RTCAN) return;
      if (r == RTNONE) to = 0.0;
      angle = to - from;
    } else if (rc != RTNORM) {
      return;
    }
    break;
  }
  AcGeMatrix3d m;
  // The axis is parallel to Z and passes through the base point, so the base stays in place.
  m.setToRotation(angle, AcGeVector3d::kZAxis, point3d(base));
  apply(ids, m, copy);
}

void scaleCommand() {
  std::vector<AcDbObjectId> ids;
  if (!selectObjectsToChange(ids)) return;
  ads_point base;
  if (!basePoint(base)) return;
  bool copy = false;
  double factor = 1.0;
  for (;;) {
    std::string option;
    // Enter, zero and negative values are refused by these bits, so unlike ROTATE there is no
    // default, and a factor typed here is positive.
    const int rc = askWithOptions(
        RSG_NONULL | RSG_NOZERO | RSG_NONEG, "Copy Reference",
        "\nRequires numeric distance, second point, or option keyword.", option,
        [&] { return acedGetDist(base, "\nSpecify scale factor or [Copy/Reference]: ", &factor); });
    if (rc == RTKWORD && option == "Copy") {
      copy = true;
      print("\nScaling a copy of the selected objects.");
      continue;
    } else if (rc == RTKWORD) {
      double from = 1.0, to = 1.0;
      // The bits of acedInitGet hold for the next input call only, so they are set again before
      // each question. Here Enter is allowed and stands for 1.
      acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
      int r = acedGetDist(nullptr, "\nSpecify reference length <1>: ", &from);
      if (r == RTCAN) return;
      if (r == RTNONE) from = 1.0;
      acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
      r = acedGetDist(base, "\nSpecify new length or [Points] <1>: ", &to);
      if (r == RTCAN) return;
      if (r == RTNONE) to = 1.0;
      // RSG_NOZERO on the reference length keeps this division from meeting zero. A reference of 4
      // and a new length of 10 give 2.5.
      factor = to / from;
    } else if (rc != RTNORM) {
      return;
    }
    break;
  }
  AcGeMatrix3d m;
  m.setToScaling(factor, point3d(base));
  apply(ids, m, copy);
}

// A text that a mirror (about the plane of this normal) left reading backward is put back to
// read forward: its points stay mirrored and its justification is kept. The mirror reversed
// either its reading (the normal runs more along the text) or its height (more across it):
// the first keeps the mirrored direction, the second turns the text over to stand upright.
void keepReadable(AcDbText* text, const AcGeVector3d& normal) {
  // The rotation is measured in the text's own plane, so its direction is carried to world
  // coordinates before it is compared with the mirror normal.
  const AcGeVector3d along =
      host::db::ocsToWorld(text->normal()) *
      AcGeVector3d(std::cos(text->rotation()), std::sin(text->rotation()), 0.0);
  // The up direction of the text: with the normal along Z and the text along X this is Y.
  const AcGeVector3d across = text->normal().crossProduct(along);
  // The flag is flipped, not cleared, so the result depends on the state the transform left it in.
  text->mirrorInX(!text->isMirroredInX());
  const AcDb::TextHorzMode h = text->horizontalMode();
  const bool twoPoints = h == AcDb::kTextAlign || h == AcDb::kTextFit;
  // Absolute values are used because the normal may point to either side of the line. For level
  // text, a vertical mirror line gives 1 against 0 and takes the first branch; a level line gives
  // 0 against 1 and turns the text by half a circle. A tie takes the first branch.
  if (std::abs(normal.dotProduct(along)) >= std::abs(normal.dotProduct(across))) {
    if (twoPoints) {  // the text runs from its first point to its second: they trade places
      const AcGePoint3d first = text->position();
      text->setPosition(text->alignmentPoint());
      text->setAlignmentPoint(first);
    }
  } else {
    text->setRotation(text->rotation() + std::numbers::pi);
  }
  // This works out the placement again from the justification, so it has to follow the changes to
  // flag, points and rotation.
  text->adjustAlignment(text->database());
}

// keepReadable for the texts and attribute definitions among the entities and the attributes
// of the block references.
void keepTextsReadable(const std::vector<AcDbObjectId>& ids, const AcGeVector3d& normal) {
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) continue;
    // Attribute definitions derive from AcDbText, so this cast takes them too.
    if (AcDbText* text = AcDbText::cast(ent)) {
      keepReadable(text, normal);
    } else if (AcDbBlockReference* ref = AcDbBlockReference::cast(ent)) {
      // Attributes are objects of their own and are not among the ids, so they are reached through
      // their reference.
      for (const AcDbObjectId& a : ref->attributeIds()) {
        AcDbAttribute* attr = nullptr;
        if (acdbOpenObject(attr, a, AcDb::kForWrite) != Acad::eOk) continue;
        keepReadable(attr, normal);
        attr->close();
      }
    }
    ent->close();
  }
}

void mirrorCommand() {
  std::vector<AcDbObjectId> ids;
  if (!selectObjects(ids)) return;
  ads_point a, b;
  if (acedGetPoint(nullptr, "\nSpecify first point of mirror line: ", a) != RTNORM) return;
  for (;;) {
    if (acedGetPoint(a, "\nSpecify second point of mirror line: ", b) != RTNORM) return;
    // Only x and y count, because the mirror plane stands upright: 1,2,0 and 1,2,5 give no line
    // and the second point is asked again.
    if (b[0] != a[0] || b[1] != a[1]) break;
    print("\nThe two points must differ.");
  }
  std::string answer = "No";
  const int rc = getOption("\nErase source objects? [Yes/No] <No>: ", "Yes No", answer);
  // Only Esc stops the command; Enter leaves the answer at No.
  if (rc == RTCAN) return;
  // The plane through the line, upright to the drawing.
  const AcGeVector3d along = point3d(b) - point3d(a);
  // The cross product drops any height difference between the points, and its length cannot be
  // zero because x or y differ. A line along X gives the normal 0,-1,0.
  const AcGeVector3d normal = along.crossProduct(AcGeVector3d::kZAxis).normal();
  AcGeMatrix3d m;
  m.setToMirroring(AcGePlane(point3d(a), normal));
  const bool readable = editor().sysvars.getShort("MIRRTEXT") == 0;
  if (rc != RTNORM || answer != "Yes") {
    // The sources stay, so those on locked layers are mirrored like the others.
    const std::vector<AcDbObjectId> made = copyEach(ids, m);
    if (readable) keepTextsReadable(made, normal);
    return;
  }
  // A source on a locked layer cannot be erased: it gets its mirrored copy and stays, which
  // the user is told as ERASE tells it.
  std::vector<AcDbObjectId> locked;
  std::erase_if(ids, [&](const AcDbObjectId& id) {
    if (!onLockedLayer(id)) return false;
    locked.push_back(id);
    return true;
  });
  // Instead of copying and erasing, the sources themselves are mirrored, so they keep their ids.
  transformEach(ids, m);
  if (readable) keepTextsReadable(ids, normal);
  if (locked.empty()) return;
  const std::vector<AcDbObjectId> made = copyEach(locked, m);
  if (readable) keepTextsReadable(made, normal);
  if (locked.size() == 1) print("\n1 was on a locked layer and was not erased.");
  else print("\n" + std::to_string(locked.size()) + " were on a locked layer and were not erased.");
}

}  // namespace

void registerModifyCommands() {
  registerHostCommand("ERASE", eraseCommand);
  registerHostCommand("MOVE", moveCommand);
  registerHostCommand("COPY", copyCommand);
  registerHostCommand("ROTATE", rotateCommand);
  registerHostCommand("SCALE", scaleCommand);
  registerHostCommand("MIRROR", mirrorCommand);
}

}  // namespace host::ed
