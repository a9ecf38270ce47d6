// The actions of the dialog driver: what a user's typing, clicks and keys do to the controls,
// and the notifications the dialog hears of them.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/base/transcript.h"
#include "host/ed/editor.h"
#include "host/mfc/controls.h"
#include "host/mfc/dialog_driver.h"
#include "host/mfc/dialog_keyboard.h"
#include "host/mfc/dialog_windows.h"
#include "host/mfc/mbcs.h"

namespace host::mfc {
namespace {

struct Action {
  Window& dialog;
  std::string text;  // "VERB ARGS"
  std::string verb;
  std::vector<std::string> words;  // after the verb
  std::string rest;                // after the verb and the control

  void note(const std::string& what) const {
    host::transcript().note("[dialog " + std::to_string(dialog.id) + "] " + what);
  }
  void refuse(const std::string& why) const {
    note(why + ": '" + text + "' refused");
    host::ed::editor().input.recordRefusal("[dialog " + std::to_string(dialog.id) + "] " + why +
                                           ": '" + text + "' refused");
  }
};

Action parse(Window& dialog, const std::string& text) {
  Action a{dialog, text, {}, {}, {}};
  std::size_t i = 0;
  auto word = [&](std::size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
    const std::size_t start = at;
    while (at < text.size() && text[at] != ' ') ++at;
    return text.substr(start, at - start);
  };
  a.verb = word(i);
  std::size_t afterControl = i;
  for (std::string w = word(i); !w.empty(); w = word(i)) {
    if (a.words.empty()) afterControl = i;
    a.words.push_back(w);
  }
  if (afterControl < text.size() && text[afterControl] == ' ') ++afterControl;
  a.rest = afterControl < text.size() ? text.substr(afterControl) : std::string();
  return a;
}

bool number(const std::string& s, long& value) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtol(s.c_str(), &end, 0);
  return errno == 0 && end && *end == '\0';
}

// A caption as the user reads it: without the '&' of its access key and the blanks around
// it, and also without a trailing access-key mark such as "[&O]" or "(&O)".
bool captionReads(const CString& caption, const std::string& word) {
  std::string shown(caption.GetString(), static_cast<std::size_t>(caption.GetLength()));
  const std::size_t amp = shown.rfind('&');
  std::string plain;
  for (char ch : shown)
    if (ch != '&') plain += ch;
  // Blanks around a caption are not seen (and a script word holds none).
  const std::size_t first = plain.find_first_not_of(' '), last = plain.find_last_not_of(' ');
  if (first != std::string::npos && plain.substr(first, last - first + 1) == word) return true;
  // "确定[&O]": the mark is the access key's letter in brackets at the end.
  if (amp != std::string::npos && amp >= 1 && amp + 3 == shown.size() &&
      (shown[amp - 1] == '[' || shown[amp - 1] == '(') &&
      (shown.back() == ']' || shown.back() == ')'))
    return shown.substr(0, amp - 1) == word;
  return false;
}

// The control whose caption the word is; a caption that several controls share is refused,
// naming their ids.
Window* byCaption(const Action& a, const std::string& word) {
  std::vector<Window*> found;
  if (Window* d = findWindow(a.dialog.handle))
    for (HWND h : d->children) {
      Window* w = findWindow(h);
      // Edits and combo boxes show what was typed, lists their entries: no caption.
      if (w && !w->hasEditText() && !w->isList() && !w->isCombo() && captionReads(w->text, word))
        found.push_back(w);
    }
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    a.refuse("no control " + word);
    return nullptr;
  }
  std::string ids;
  for (const Window* w : found) ids += (ids.empty() ? "" : ", ") + std::to_string(w->id);
  a.refuse("the caption " + word + " is shared by controls " + ids + ": name one by its id");
  return nullptr;
}

// The control the action names (by id, or else by caption), when the user can reach it.
Window* target(const Action& a) {
  long id = 0;
  if (a.words.empty()) {
    a.refuse("no control named");
    return nullptr;
  }
  Window* c = number(a.words[0], id) ? findChild(a.dialog.handle, static_cast<UINT>(id))
                                     : byCaption(a, a.words[0]);
  if (!c && number(a.words[0], id)) a.refuse("no control " + a.words[0]);
  if (!c) return nullptr;
  if (!c->visible) a.refuse("control " + a.words[0] + " is hidden");
  else if (!c->enabled) a.refuse("control " + a.words[0] + " is disabled");
  else return c;
  return nullptr;
}

// An entry of a list or combo box by index, or else by text.
int entryOf(const Action& a, const Window& c) {
  long index = 0;
  if (a.words.size() >= 2 && number(a.words[1], index) && a.words.size() == 2) {
    if (validIndex(c, static_cast<int>(index))) return static_cast<int>(index);
    a.refuse("control " + a.words[0] + " has no entry " + a.words[1]);
    return -1;
  }
  const int found = a.rest.empty() ? LB_ERR : findItem(c, -1, CString(a.rest), true);
  if (found == LB_ERR) a.refuse("control " + a.words[0] + " has no entry \"" + a.rest + "\"");
  return found;
}

// Bytes of text that fit the limit without cutting a character in two.
CString withinLimit(const CString& text, int limit) {
  if (limit <= 0 || text.GetLength() <= limit) return text;
  std::string_view s(text.GetString(), static_cast<std::size_t>(text.GetLength()));
  std::size_t n = 0;
  while (n < s.size() && n + mbcs::charLength(s, n) <= static_cast<std::size_t>(limit)) n += mbcs::charLength(s, n);
  return text.Left(static_cast<int>(n));
}

void listClick(Window& list, int index, bool shift, bool ctrl) {
  if (!list.multipleSelection()) {
    list.curSel = index;
  } else if (list.extendedSelection()) {
    if (shift && list.anchor >= 0) {
      const int low = std::min(list.anchor, index);
      const int high = std::max(list.anchor, index);
      for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        ListItem& item = list.items[static_cast<std::size_t>(i)];
        item.selected = (i >= low && i <= high) || (ctrl && item.selected);
      }
    } else {
      ListItem& item = list.items[static_cast<std::size_t>(index)];
      const bool was = item.selected;
      if (!ctrl)
        for (ListItem& i : list.items) i.selected = false;
      item.selected = ctrl ? !was : true;
      list.anchor = index;
    }
  } else {
    ListItem& item = list.items[static_cast<std::size_t>(index)];
    item.selected = !item.selected;
  }
  list.caret = index;
  if (list.style & LBS_NOTIFY) notifyDialog(list, LBN_SELCHANGE);
}

bool selected(const Window& list, int index) {
  return list.multipleSelection() ? list.items[static_cast<std::size_t>(index)].selected : list.curSel == index;
}

void setText(const Action& a, Window& c) {
  if (c.isEdit()) {
    if (c.style & ES_READONLY) return a.refuse("control " + a.words[0] + " is read-only");
    setFocusWindow(c.handle);
    c.text = withinLimit(CString(a.rest), c.limit);
    c.selStart = c.selEnd = c.text.GetLength();
    notifyDialog(c, EN_CHANGE);
  } else if (c.kind == ControlKind::kComboDropDown) {
    setFocusWindow(c.handle);
    c.text = withinLimit(CString(a.rest), c.limit);
    c.selStart = c.selEnd = c.text.GetLength();
    c.curSel = findItem(c, -1, c.text, true);
    notifyDialog(c, CBN_EDITCHANGE);
  } else if (c.kind == ControlKind::kComboDropList) {
    const int index = findItem(c, -1, CString(a.rest), true);
    if (index == LB_ERR) return a.refuse("control " + a.words[0] + " has no entry \"" + a.rest + "\"");
    setFocusWindow(c.handle);
    c.curSel = index;
    notifyDialog(c, CBN_SELCHANGE);
  } else {
    a.refuse("control " + a.words[0] + " takes no text");
  }
}

void select(const Action& a, Window& c, bool shift, bool deselect) {
  if (!c.isList() && !(c.isCombo() && !shift && !deselect))
    return a.refuse("control " + a.words[0] + " has no entries to select");
  const int index = entryOf(a, c);
  if (index < 0) return;
  if (c.isCombo()) {
    setFocusWindow(c.handle);
    static_cast<CComboBox*>(objectOf(c))->SetCurSel(index);
    return notifyDialog(c, CBN_SELCHANGE);
  }
  if (deselect && !c.multipleSelection())
    return a.refuse("control " + a.words[0] + " keeps one selection");
  // A click toggles an entry of a list of more selections (with Ctrl, one of extended
  // selection): select and deselect click only where that gives what they ask for.
  const bool isSelected = selected(c, index);
  if (!shift && c.multipleSelection() &&
      ((deselect && !isSelected) || (!deselect && isSelected && !c.extendedSelection()))) {
    a.note("entry " + std::to_string(index) + " of control " + a.words[0] + " is " +
           (deselect ? "not selected" : "selected already") + ": nothing to do");
    return;
  }
  setFocusWindow(c.handle);
  KeyHeld shiftKey(shift ? VK_SHIFT : -1);
  listClick(c, index, shift, deselect && c.extendedSelection());
}

void doubleClick(const Action& a, Window& c) {
  if (c.isButton()) {
    setFocusWindow(c.handle);
    clickButton(c);
    return notifyDialog(c, BN_DOUBLECLICKED);
  }
  if (!c.isList()) return a.refuse("control " + a.words[0] + " takes no double-click");
  const int index = entryOf(a, c);
  if (index < 0) return;
  setFocusWindow(c.handle);
  listClick(c, index, false, false);
  if (c.style & LBS_NOTIFY) notifyDialog(c, LBN_DBLCLK);
}

void click(const Action& a, Window& c) {
  if (!c.isButton()) return a.refuse("control " + a.words[0] + " is no button");
  setFocusWindow(c.handle);
  clickButton(c);
}

void check(const Action& a, Window& c) {
  long state = 0;
  if (!c.isCheckBox()) return a.refuse("control " + a.words[0] + " is no check box");
  if (a.words.size() != 2 || !number(a.words[1], state) || (state != 0 && state != 1))
    return a.refuse("a check needs 0 or 1");
  if (c.check == state) return;
  setFocusWindow(c.handle);
  clickButton(c);
}

void typeCharacter(const Action& a, Window& c) {
  long code = 0;
  if (a.words.size() != 2 || !number(a.words[1], code) || code <= 0 || code > 0xFFFF)
    return a.refuse("a character needs its code");
  setFocusWindow(c.handle);
  sendMessage(a.dialog.handle, WM_CHAR, static_cast<WPARAM>(code), MAKELPARAM(1, 0));
}

// OK and Cancel: their buttons when the dialog has them, else Enter and Esc.
void command(const Action& a, int id) {
  Window* button = findChild(a.dialog.handle, static_cast<UINT>(id));
  if (button && button->isButton() && button->visible && button->enabled) {
    setFocusWindow(button->handle);
    return clickButton(*button);
  }
  if (button && id == IDOK) return a.refuse(std::string("the OK button is ") + (button->visible ? "disabled" : "hidden"));
  sendMessage(a.dialog.handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CN_COMMAND), 0);
}

}  // namespace

void performDialogAction(Window& dialog, const std::string& text) {
  const Action a = parse(dialog, text);
  if (a.verb == "ok" || a.verb == "cancel") return command(a, a.verb == "ok" ? IDOK : IDCANCEL);
  if (a.verb == "dump") {
    for (const std::string& line : describeDialog(snapshot(dialog, true))) host::transcript().note(line);
    return;
  }
  using Verb = void (*)(const Action&, Window&);
  static const std::pair<const char*, Verb> verbs[] = {
      {"set", setText},
      {"click", click},
      {"radio", [](const Action& x, Window& c) {
         if (!c.isRadio()) return x.refuse("control " + x.words[0] + " is no radio button");
         click(x, c);
       }},
      {"check", check},
      {"select", [](const Action& x, Window& c) { select(x, c, false, false); }},
      {"shiftselect", [](const Action& x, Window& c) { select(x, c, true, false); }},
      {"deselect", [](const Action& x, Window& c) { select(x, c, false, true); }},
      {"dblclick", doubleClick},
      {"char", typeCharacter},
  };
  for (const auto& [name, fn] : verbs) {
    if (a.verb != name) continue;
    if (Window* c = target(a)) fn(a, *c);
    return;
  }
  a.note("unknown action '" + text + "'");
  host::ed::editor().input.recordRefusal("[dialog " + std::to_string(dialog.id) +
                                         "] unknown action '" + text + "'");
}

}  // namespace host::mfc
