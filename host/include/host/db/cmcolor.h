#pragma once
// A colour by index: 0 BYBLOCK, 1-255 the index colours, 256 BYLAYER.
#include "host/adesk.h"

class AcCmColor {
 public:
  AcCmColor() = default;
  Adesk::UInt16 colorIndex() const { return m_index; }
  void setColorIndex(Adesk::UInt16 index) { m_index = index; }
  bool isByLayer() const { return m_index == 256; }
  bool isByBlock() const { return m_index == 0; }
  bool isByColor() const { return m_index >= 1 && m_index <= 255; }
  void setByLayer() { m_index = 256; }
  void setByBlock() { m_index = 0; }
  bool operator==(const AcCmColor& o) const { return m_index == o.m_index; }

 private:
  Adesk::UInt16 m_index = 256;
};
