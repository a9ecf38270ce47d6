/*
 * Keeps the texts' properties in parallel arrays that share one index, then turns them into
 * drawing entities in one pass. AddItem grows all arrays together, SetItem fills existing slots,
 * and CreateTexts comes last.
 */
#include "legends/text_list.h"

#include <limits>

#include "host/db/text.h"
#include "toolkit/hoststrings.h"
#include "toolkit/model_space.h"
#include "toolkit/working_database.h"

namespace {
constexpr double kNarrow = 0.7;
constexpr double kItemShift = 0.1;  // every item stands this much up and right of where it is set
constexpr int kByLayer = 256;
}  // namespace

CTextList::CTextList() : m_version("1.0"), m_count(0), m_colour(kByLayer), m_flag(0), m_tag(kNoText) {}

// The count starts at 0 and rises with each AddItem; an n of zero or less leaves the list empty.
CTextList::CTextList(const short& n) : CTextList() {
  for (short i = 0; i < n; ++i) AddItem();
}

CTextList::~CTextList() = default;

void CTextList::SetItem(int index, CString text, const AcGePoint3d& position, double height,
                        double rotation, CString second) {
  if (index < 0 || index >= m_count) return;
  m_texts[index] = text;
  m_positions[index] = AcGePoint3d(position.x + kItemShift, position.y + kItemShift, 0.0);
  m_heights[index] = height;
  m_rotations[index] = rotation;
  m_seconds[index] = second;
}

void CTextList::AddItem() {
  // Stops before the short counter could overflow.
  if (m_count == std::numeric_limits<short>::max()) return;
  m_texts.Add(kNoText);
  m_positions.append(AcGePoint3d::kOrigin);
  m_heights.append(2.0);
  m_rotations.append(0.0);
  m_seconds.Add(kNoText);
  ++m_count;
}

int CTextList::CreateTexts(AcDbDatabase* db) {
  db = orWorkingDatabase(db);
  if (!db) return 0;
  for (int i = 0; i < m_count; ++i) {
    // Slots that were never set still hold the marker and are skipped.
    if (m_texts[i] == kNoText) continue;
    auto* text = new AcDbText(m_positions[i], toHostChars(m_texts[i]), m_style, m_heights[i], 0.0);
    text->setWidthFactor(kNarrow);
    text->setColorIndex(static_cast<Adesk::UInt16>(m_colour), true);
    text->setLayer(db->clayer(), true);
    AcDbObjectId id;
    if (!addToModelSpace(db, text, id)) {
      // The text was not taken over by the drawing, so it is freed here; texts appended earlier
      // stay.
      delete text;
      return 0;
    }
  }
  return 1;
}
