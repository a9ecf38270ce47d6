#pragma once
// Jigs: a command's own entity follows the cursor while the user gives a point, distance,
// angle or text. drag() prints the prompt and runs the loop: it calls sampler(), which asks
// for the value with one of the acquire functions; each acquire call takes the next item of
// the input queue.
//   - A drag sample (a cursor position) is a frame: acquire answers kNormal; when the
//     sampler answers kNormal too, drag() calls update() and draws entity() into the drag
//     recorder (drag.h). kNoChange (or any other answer) skips both.
//   - The final event ends the drag. A point (or typed value): acquire answers kNormal; when
//     the sampler answers kNormal, drag() calls update() once more and returns kNormal
//     (kOther when update() answers false); kNoChange means the entity already shows the
//     value, and drag() returns kNormal without an update. Enter: kNull under
//     kNullResponseAccepted, else it is ignored and the next item taken. Esc: kCancel,
//     whatever the sampler answers. A keyword of setKeywordList: kKW1 for the first, and so
//     on. Other text: kOther under kAcceptOtherInputString (acedGetInput returns it), else
//     refused and asked again. drag() returns the sampler's answer for these.
// On events that give no value (Enter, Esc, keywords) acquirePoint reports the cursor: the
// latest sample of this drag, or the last point before it.
// Points are taken in the world system. Without kAccept3dCoordinates they lie at z 0 (at the
// base point's z under kUseBasePointElevation). Under kGovernedByOrthoMode, with a base point
// and the drawing's ORTHOMODE on, points are pulled onto the base point's horizontal or
// vertical, whichever is nearer (the final pick too).
#include <string>

#include "host/ge/point3d.h"
#include "host/objectid.h"
#include "host/rx/rxobject.h"

class AcDbEntity;

class AcEdJig : public AcRxObject {
 public:
  enum UserInputControls {
    kGovernedByOrthoMode = 0x000001,
    kNullResponseAccepted = 0x000002,
    kDontEchoCancelForCtrlC = 0x000004,
    kDontUpdateLastPoint = 0x000008,
    kNoDwgLimitsChecking = 0x000010,
    kNoZeroResponseAccepted = 0x000020,
    kNoNegativeResponseAccepted = 0x000040,
    kAccept3dCoordinates = 0x000080,
    kAcceptMouseUpAsPoint = 0x000100,
    kAnyBlankTerminatesInput = 0x000200,
    kInitialBlankTerminatesInput = 0x000400,
    kAcceptOtherInputString = 0x000800,
    kGovernedByUCSDetect = 0x001000,
    kNoZDirectionOrtho = 0x002000,
    kImpliedFaceForUCSChange = 0x004000,
    kUseBasePointElevation = 0x008000,
    kDisableDirectDistanceInput = 0x010000,
  };
  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,
    kCancel = -4,
    kOther = -3,
    kNull = -1,
    kNormal = 0,
    kKW1 = 1, kKW2, kKW3, kKW4, kKW5, kKW6, kKW7, kKW8, kKW9,
  };
  enum CursorType {
    kNoSpecialCursor = -1,
    kCrosshair = 0,
    kRectCursor,
    kRubberBand,
    kNotRotated,
    kTargetBox,
    kRotatedCrosshair,
    kCrosshairNoRotate,
    kInvisible,
    kEntitySelect,
    kParallelogram,
    kEntitySelectNoPersp,
    kPkfirstOrGrips,
    kCrosshairDashed,
  };

  AcEdJig();
  ~AcEdJig() override;

  DragStatus drag();
  virtual DragStatus sampler();
  virtual Adesk::Boolean update();
  // Appends entity() to the current space of the working drawing and closes it; the new id,
  // or a null id (and a transcript note) when there is no entity or it cannot be appended.
  AcDbObjectId append();

  // The prompt, formatted like printf.
  const char* dispPrompt() const { return m_prompt.c_str(); }
  void setDispPrompt(const char* prompt, ...);
  // Keywords separated by blanks, as acedInitGet takes them.
  const char* keywordList() const { return m_keywordText.c_str(); }
  void setKeywordList(const char* keywords);
  CursorType specialCursorType() const { return m_cursorType; }
  void setSpecialCursorType(CursorType type) { m_cursorType = type; }
  UserInputControls userInputControls() const { return m_controls; }
  void setUserInputControls(UserInputControls controls) { m_controls = controls; }

  // Distances and angles from the base point (the last point without one) to the cursor,
  // or typed: a distance as a number, an angle in degrees (returned in radians, 0 to 2 pi).
  // kNoZeroResponseAccepted and kNoNegativeResponseAccepted refuse typed values.
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePt);
  DragStatus acquireDist(double& dist);
  DragStatus acquireDist(double& dist, const AcGePoint3d& basePt);
  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePt);
  // A typed word into str (133 bytes, as acedGetString); cursor moves answer kNoChange.
  DragStatus acquireString(char* str);

  virtual AcDbEntity* entity() const;

 private:
  struct Event;
  Event nextEvent();
  DragStatus finish(DragStatus status);
  // A keyword of the list or, under kAcceptOtherInputString, any text: true with its status.
  bool keywordOrOther(const std::string& text, DragStatus& status);
  void refuse(const char* message);
  DragStatus acquireMeasure(double& value, const AcGePoint3d* basePt, bool angle);
  DragStatus acquirePointFrom(AcGePoint3d& point, const AcGePoint3d* basePt);
  AcGePoint3d constrained(AcGePoint3d p, const AcGePoint3d* basePt) const;
  bool has(UserInputControls bit) const { return (m_controls & bit) != 0; }
  void drawFrame();

  std::string m_prompt;
  std::string m_keywordText;
  UserInputControls m_controls = static_cast<UserInputControls>(0);
  CursorType m_cursorType = kNoSpecialCursor;
  // The running drag: the cursor, the items the sampler took, and whether the last one
  // ended the drag with which status.
  AcGePoint3d m_cursor;
  int m_taken = 0;
  bool m_final = false;
  DragStatus m_finalStatus = kNormal;
};
