#pragma once
// Entity classes of a pretend application, registered by the tests: a line that draws
// itself, a label with a text style (group 7 of AcDbText), a reference to a block (group 2 of
// AcDbBlockReference) that carries tags as its followers. They file like the platform's
// entities, so the file reader and writer see custom classes with names of records; their DWG
// filing keeps the same members for the host's own drawing file.
#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/ge/point3d.h"

class DxfTestLine : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(DxfTestLine);
  DxfTestLine() = default;
  DxfTestLine(const AcGePoint3d& a, const AcGePoint3d& b) : start(a), end(b) {}
  AcGePoint3d start, end;
  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};

class DxfTestLabel : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(DxfTestLabel);
  AcGePoint3d position;
  std::string text;
  AcDbObjectId style;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};

class DxfTestTag : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(DxfTestTag);
  std::string value;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};

class DxfTestRef : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(DxfTestRef);
  AcDbObjectId block;
  AcGePoint3d position;
  std::vector<AcDbObjectId> tags;  // its followers
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};

// Registers the classes once (and the reference's followers rule).
void registerTestEntities();
