// The entries of list boxes and combo boxes: insertion (sorted when the style says), removal,
// search, and the selection, caret and anchor that follow the entries they name.
#include "host/mfc/controls.h"
#include "host/mfc/dialog_windows.h"

namespace host::mfc {
namespace {

// The index stays on the entry it named when one is inserted before it.
void shiftForInsert(int& index, int at) {
  if (index >= at) ++index;
}

void shiftForDelete(int& index, int at, bool clearWhenGone) {
  if (index == at && clearWhenGone) index = -1;
  else if (index > at) --index;
}

bool startsWithNoCase(const CString& text, const CString& prefix) {
  return text.GetLength() >= prefix.GetLength() &&
         text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

}  // namespace

bool validIndex(const Window& w, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < w.items.size();
}

int insertItem(Window& w, int index, const CString& text) {
  const int count = static_cast<int>(w.items.size());
  if (index == -1) index = count;
  if (index < 0 || index > count) return LB_ERR;
  const bool wasEmpty = w.items.empty();
  w.items.insert(w.items.begin() + index, ListItem{text});
  shiftForInsert(w.curSel, index);
  if (!wasEmpty) shiftForInsert(w.caret, index);
  shiftForInsert(w.anchor, index);
  return index;
}

int addItem(Window& w, const CString& text) {
  int index = static_cast<int>(w.items.size());
  if (w.sorted()) {
    // After the entries that do not sort after it, so that equal entries keep their order.
    index = 0;
    while (validIndex(w, index) && w.items[static_cast<std::size_t>(index)].text.CompareNoCase(text) <= 0)
      ++index;
  }
  return insertItem(w, index, text);
}

int deleteItem(Window& w, int index) {
  if (!validIndex(w, index)) return LB_ERR;
  w.items.erase(w.items.begin() + index);
  shiftForDelete(w.curSel, index, true);
  shiftForDelete(w.caret, index, false);
  shiftForDelete(w.anchor, index, true);
  const int count = static_cast<int>(w.items.size());
  if (w.caret >= count) w.caret = count > 0 ? count - 1 : 0;
  return count;
}

void resetItems(Window& w) {
  w.items.clear();
  w.curSel = -1;
  w.caret = 0;
  w.anchor = -1;
}

int findItem(const Window& w, int start, const CString& text, bool exact) {
  const int count = static_cast<int>(w.items.size());
  if (count == 0 || (!exact && text.IsEmpty())) return LB_ERR;
  if (start < -1 || start >= count) start = -1;
  for (int step = 1; step <= count; ++step) {
    const int i = (start + step) % count;
    const CString& entry = w.items[static_cast<std::size_t>(i)].text;
    if (exact ? entry.CompareNoCase(text) == 0 : startsWithNoCase(entry, text)) return i;
  }
  return LB_ERR;
}

}  // namespace host::mfc
