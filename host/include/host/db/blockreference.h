#pragma once
// Block references (INSERT): a block's entities drawn where the block transform takes them,
// and the reference's own attributes.
//
// Attributes belong to the reference. As on the platform, the reference must be in a database
// before attributes are appended: appendAttribute makes each one resident in the reference's
// database (open for write, for the caller to close) and refuses with eNotInDatabase while the
// reference is in none.
//
// Drawing files: the reference writes its INSERT groups only; the file writer follows them with
// each attribute of attributeIds() that is not erased (its ATTRIB record, owned by the
// reference) and a SEQEND record, and sets 66 (attributes follow) from the same list, as
// dxfOutFields does. The file reader hands the ATTRIB records it finds after an INSERT with 66
// set to adoptAttribute.
#include <vector>

#include "host/db/entity.h"
#include "host/ge/scale3d.h"

class AcDbAttribute;

// Walks a list of objects (a reference's attributes). entity() gives the object at the position
// without opening it; open it by objectId() to read or change it.
class AcDbObjectIterator {
 public:
  explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids, bool skipErased = true);
  void start(bool atEnd = false);
  bool done() const;
  void step(bool backwards = false, bool skipErased = true);
  Acad::ErrorStatus seek(AcDbObjectId id);
  AcDbObjectId objectId() const;
  AcDbEntity* entity() const;

 private:
  void skip(bool backwards);
  std::vector<AcDbObjectId> m_ids;
  long m_pos = 0;
  bool m_skipErased;
};

class AcDbBlockReference : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockReference);
  AcDbBlockReference();
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
  ~AcDbBlockReference() override;

  AcDbObjectId blockTableRecord() const;
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId block);  // a block table record
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);
  AcGeScale3d scaleFactors() const;
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);  // no factor zero
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);  // not zero
  // translation(position) · plane of the normal · rotation · scaling · translation(−base point
  // of the block): block coordinates to the world.
  AcGeMatrix3d blockTransform() const;

  Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
  Acad::ErrorStatus appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute);
  // A new iterator over the attributes; the caller deletes it.
  AcDbObjectIterator* attributeIterator() const;

  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices,
                                     const AcGeVector3d& offset) override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const override;
  // Position, plane, rotation and scale follow the transform, the attributes with them; a
  // transform that would shear the block is refused with eNotApplicable.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  // Copies of the block's entities (attribute definitions included), each transformed by the
  // block transform; the reference's attributes are not part of it.
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
  void list() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Host side: the attributes in order (erased ones included), and taking one over while a
  // file is read.
  const std::vector<AcDbObjectId>& attributeIds() const { return m_attributes; }
  void adoptAttribute(AcDbObjectId id) { m_attributes.push_back(id); }
  bool hasLiveAttributes() const;

 private:
  AcDbObjectId m_block;
  AcGePoint3d m_position;
  double m_rotation = 0.0;
  AcGeScale3d m_scale;
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
  std::vector<AcDbObjectId> m_attributes;
};
