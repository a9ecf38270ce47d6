#pragma once
// The four symbol tables the drawings use and their records.
#include <string>
#include <vector>

#include "host/db/cmcolor.h"
#include "host/db/entity.h"
#include "host/db/symboltable.h"
#include "host/ge/point3d.h"

VESKA_SYMBOL_TABLE(AcDbBlockTable, AcDbBlockTableRecord)
VESKA_SYMBOL_TABLE(AcDbLayerTable, AcDbLayerTableRecord)
VESKA_SYMBOL_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord)
VESKA_SYMBOL_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord)

#define ACDB_MODEL_SPACE "*Model_Space"
#define ACDB_PAPER_SPACE "*Paper_Space"

class AcDbBlockTableRecordIterator;

// A block: its entities in drawing order, its base point (origin) and name.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
  AcDbBlockTableRecord();

  // The entity becomes resident in this block's database, owned by the block, and stays open
  // for write for the caller to close.
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& it, bool atBeginning = true,
                                bool skipDeleted = true) const;
  AcGePoint3d origin() const;
  Acad::ErrorStatus setOrigin(const AcGePoint3d& pt);
  bool hasAttributeDefinitions() const;
  bool isLayout() const;
  bool isAnonymous() const;
  const char* comments() const { return m_comments.c_str(); }
  Acad::ErrorStatus setComments(const char* text);

  // Host side: entity ids in drawing order (erased ones included).
  const std::vector<AcDbObjectId>& entityIds() const { return m_entities; }
  void adoptEntity(AcDbObjectId id) { m_entities.push_back(id); }
  void removeEntity(AcDbObjectId id);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  const char* recordSubclass() const override { return "AcDbBlockTableRecord"; }

 private:
  std::vector<AcDbObjectId> m_entities;
  AcGePoint3d m_origin;
  std::string m_comments;
};

class AcDbBlockTableRecordIterator {
 public:
  AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* block, bool atBeginning, bool skipDeleted);
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErased = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);
  Acad::ErrorStatus seek(const AcDbEntity* entity);

 private:
  void skip(bool forward, bool skipDeleted);
  std::vector<AcDbObjectId> m_ids;
  long m_pos = 0;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
  AcDbLayerTableRecord();
  bool isOff() const;
  void setIsOff(bool off);
  bool isFrozen() const;
  Acad::ErrorStatus setIsFrozen(bool frozen);
  bool isLocked() const;
  void setIsLocked(bool locked);
  bool isPlottable() const;
  Acad::ErrorStatus setIsPlottable(bool plot);
  AcCmColor color() const;
  void setColor(const AcCmColor& color);
  AcDbObjectId linetypeObjectId() const;
  void setLinetypeObjectId(AcDbObjectId id);
  AcDb::LineWeight lineWeight() const;
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  const char* recordSubclass() const override { return "AcDbLayerTableRecord"; }

 private:
  bool m_off = false, m_locked = false, m_plottable = true;
  AcCmColor m_color;
  AcDbObjectId m_linetype;
  AcDb::LineWeight m_lineWeight = -3;  // default weight
};

// One element of a complex linetype: a text or a shape drawn at a dash.
struct LinetypeElement {
  int dashIndex = 0;
  bool isText = true;
  std::string text;       // the text, or the shape's name
  AcDbObjectId style;     // text style of a text, or of the shape file
  double scale = 1.0, rotation = 0.0, offsetX = 0.0, offsetY = 0.0;
  bool absoluteRotation = false;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
  AcDbLinetypeTableRecord();
  const char* comments() const { return m_comments.c_str(); }
  Acad::ErrorStatus setComments(const char* text);
  double patternLength() const;
  void setPatternLength(double length);
  int numDashes() const;
  void setNumDashes(int count);
  double dashLengthAt(int index) const;
  void setDashLengthAt(int index, double value);
  bool isScaledToFit() const { return false; }
  const std::vector<LinetypeElement>& elements() const { return m_elements; }
  void setElements(std::vector<LinetypeElement> elements);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  const char* recordSubclass() const override { return "AcDbLinetypeTableRecord"; }

 private:
  std::string m_comments;
  double m_patternLength = 0.0;
  std::vector<double> m_dashes;
  std::vector<LinetypeElement> m_elements;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);
  AcDbTextStyleTableRecord();
  Acad::ErrorStatus fileName(char*& name) const;        // a copy, freed with acutDelString
  Acad::ErrorStatus fileName(const char*& name) const;
  Acad::ErrorStatus setFileName(const char* name);
  Acad::ErrorStatus bigFontFileName(char*& name) const;
  Acad::ErrorStatus bigFontFileName(const char*& name) const;
  Acad::ErrorStatus setBigFontFileName(const char* name);
  double textSize() const { return m_textSize; }
  Acad::ErrorStatus setTextSize(double size);
  double xScale() const { return m_xScale; }
  Acad::ErrorStatus setXScale(double scale);
  double obliquingAngle() const { return m_oblique; }
  Acad::ErrorStatus setObliquingAngle(double angle);
  double priorSize() const { return m_priorSize; }
  Acad::ErrorStatus setPriorSize(double size);
  bool isShapeFile() const;
  bool isVertical() const { return false; }
  // The TrueType typeface of a style that names a face instead of (or beside) a font file,
  // with its bold and italic flags, character set and pitch and family. A face without a
  // font file is measured and drawn with the font file that fontFileOfTypeface names.
  Acad::ErrorStatus setFont(const char* typeface, Adesk::Boolean bold, Adesk::Boolean italic,
                            int charset, int pitchAndFamily);
  // typeface: a copy, freed with acutDelString (empty when the style has none).
  Acad::ErrorStatus getFont(char*& typeface, Adesk::Boolean& bold, Adesk::Boolean& italic,
                            int& charset, int& pitchAndFamily) const;
  const char* typefaceConst() const { return m_typeface.c_str(); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  const char* recordSubclass() const override { return "AcDbTextStyleTableRecord"; }

 private:
  std::string m_file, m_bigFont;
  double m_textSize = 0.0, m_xScale = 1.0, m_oblique = 0.0, m_priorSize = 2.5;
  std::string m_typeface;
  bool m_bold = false, m_italic = false;
  int m_charset = 0, m_pitchAndFamily = 0;
};

// The font file that draws a typeface: the file the platform's own fonts folder holds for the
// faces the module names ("仿宋GB_2312" simfang.ttf, "宋体" simsun.ttc, ...), else the face's
// name with ".ttf".
std::string fontFileOfTypeface(const char* typeface);
