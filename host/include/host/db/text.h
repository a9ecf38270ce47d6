#pragma once
// Single-line texts (TEXT). Points are in the world; the text lies in the plane of its normal,
// turned by its rotation from that plane's x axis.
//
// Justification follows the platform: a left base-line text starts at its position; any other
// justification is anchored at the alignment point (aligned and fit texts run from the position
// to the alignment point), and the position is derived from it by adjustAlignment(). The
// setters do not move the position themselves; the text is always drawn from its anchor.
// A text's height 0 takes its style's text size (2.5 when the style has none).
#include <string>

#include "host/db/entity.h"
#include "host/db/resbuf.h"

namespace AcDb {
enum TextHorzMode {
  kTextLeft = 0,
  kTextCenter = 1,
  kTextRight = 2,
  kTextAlign = 3,
  kTextMid = 4,
  kTextFit = 5
};
enum TextVertMode {
  kTextBase = 0,
  kTextBottom = 1,
  kTextVertMid = 2,
  kTextVCenter = 2,
  kTextTop = 3
};
}  // namespace AcDb

class AcGiTextStyle;
namespace host::db {
struct TextFrame;
}

class AcDbText : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbText);
  // The text style is the working database's current one (or that of the database the text
  // is appended to, when it has none there).
  AcDbText();
  AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style = AcDbObjectId::kNull,
           double height = 0.0, double rotation = 0.0);
  ~AcDbText() override;

  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  AcGePoint3d alignmentPoint() const;
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& alignment);
  // Left base-line justification, where the alignment point plays no part.
  bool isDefaultAlignment() const;
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);  // not zero
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  double oblique() const;
  Acad::ErrorStatus setOblique(double angle);  // within ±85 degrees
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);
  double height() const;
  Acad::ErrorStatus setHeight(double height);  // >= 0
  double widthFactor() const;
  Acad::ErrorStatus setWidthFactor(double factor);  // > 0
  bool isMirroredInX() const;
  Acad::ErrorStatus mirrorInX(bool mirror);
  bool isMirroredInY() const;
  Acad::ErrorStatus mirrorInY(bool mirror);
  AcDb::TextHorzMode horizontalMode() const;
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
  AcDb::TextVertMode verticalMode() const;
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
  // A copy the caller frees with acutDelString; textStringConst gives the text's own.
  char* textString() const;
  const char* textStringConst() const;
  Acad::ErrorStatus setTextString(const char* text);  // GB text, not null
  AcDbObjectId textStyle() const;
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  // Recomputes the position (and, for aligned and fit texts, the rotation and the height or
  // width factor) from the anchor. A left base-line text does not change.
  Acad::ErrorStatus adjustAlignment(const AcDbDatabase* db = nullptr);

  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices,
                                     const AcGeVector3d& offset) override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const override;
  // Moves both points and the plane; the rotation, height and width factor follow the
  // transformed axes of the text; a transform that mirrors makes the text read backward.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus setOwnerId(AcDbObjectId owner) override;
  void list() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Host side: how a string is laid out with this text's properties and style.
  host::db::TextFrame frameFor(const std::string& text) const;
  // The height drawn: the text's own, else its style's text size, else 2.5.
  double effectiveHeight() const;

 protected:
  // Draws a string with the text's properties (an attribute definition draws its tag).
  Adesk::Boolean drawString(AcGiWorldDraw* mode, const std::string& text) const;
  // The entity's groups and the first AcDbText part of the file, shared with attributes;
  // reading stops at the first group that is not the text's.
  Acad::ErrorStatus dxfOutTextFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInTextFields(AcDbDxfFiler* filer);
  // One group of the text part; false when it is not one.
  bool readTextGroup(const resbuf& rb);
  // After a text part was read: points from the plane's coordinates into the world.
  void finishTextIn();
  void listText() const;
  // The text data of another text (everything but the entity's properties).
  void copyTextData(const AcDbText& other);

 private:
  AcGiTextStyle drawStyle() const;

  AcGePoint3d m_position;
  AcGePoint3d m_alignment;
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
  double m_thickness = 0.0;
  double m_oblique = 0.0;
  double m_rotation = 0.0;
  double m_height = 0.0;
  double m_widthFactor = 1.0;
  Adesk::Int16 m_generation = 0;  // 2 backward, 4 upside down
  AcDb::TextHorzMode m_horizontal = AcDb::kTextLeft;
  AcDb::TextVertMode m_vertical = AcDb::kTextBase;
  std::string m_text;
  AcDbObjectId m_style;
};
