#include "console/script.h"

#include <cctype>
#include <sstream>

#include "host/win/codepage.h"

namespace console {
namespace {

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// "@word rest": false when the directive is unknown.
bool directive(const std::string& line, int number, Script& script, ScriptError& error) {
  std::string body = trim(line.substr(1));
  size_t blank = body.find(' ');
  std::string verb = body.substr(0, blank);
  std::string rest = blank == std::string::npos ? std::string() : trim(body.substr(blank + 1));
  using Kind = host::ed::InputItem::Kind;
  auto add = [&](Kind kind, std::string text) {
    host::ed::InputItem item;
    item.kind = kind;
    item.text = host::utf8ToGbk(text);
    item.line = number;
    item.single = true;
    script.items.push_back(item);
  };
  if (verb == "esc" || verb == "cancel") {
    add(Kind::kEscape, {});
  } else if (verb == "enter") {
    add(Kind::kEnter, {});
  } else if (verb == "drag") {
    if (rest.empty()) {
      error = {number, "@drag needs a point, as in @drag 10,20"};
      return false;
    }
    add(Kind::kDragSample, rest);
  } else if (verb == "dialog") {
    if (rest.empty()) {
      error = {number, "@dialog needs a dialog id and an action"};
      return false;
    }
    add(Kind::kDialog, rest);
  } else if (verb == "grip") {
    // The grip nearest a point, and where it goes (given here or by the next answer).
    const size_t gap = rest.find(' ');
    const std::string at = rest.substr(0, gap);
    const std::string to = gap == std::string::npos ? std::string() : trim(rest.substr(gap + 1));
    if (at.empty() || to.find(' ') != std::string::npos) {
      error = {number, "@grip needs a point and may have a second, as in @grip 10,20 30,20"};
      return false;
    }
    add(Kind::kGrip, at);
    if (!to.empty()) add(Kind::kText, to);
  } else if (verb == "text") {
    add(Kind::kText, rest);  // a whole answer with blanks, taken as it stands
  } else if (verb == "window") {
    WindowDirective w;
    std::string title = rest;
    if (title.size() >= 7 && title.compare(title.size() - 7, 7, " iconic") == 0) {
      w.iconic = true;
      title = trim(title.substr(0, title.size() - 7));
    }
    if (title.size() >= 2 && title.front() == '"' && title.back() == '"')
      title = title.substr(1, title.size() - 2);
    if (title.empty()) {
      error = {number, "@window needs a title"};
      return false;
    }
    w.title = host::utf8ToGbk(title);
    script.windows.push_back(w);
  } else {
    error = {number, "unknown directive @" + verb};
    return false;
  }
  return true;
}

}  // namespace

bool parseScript(const std::string& utf8, Script& script, ScriptError& error) {
  std::istringstream in(utf8);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (!line.empty() && line[0] == ';') continue;
    // A directive is "@" and a word; "@10,0", "@10<45" and a lone "@" are relative points.
    if (line.size() > 1 && line[0] == '@' && std::isalpha(static_cast<unsigned char>(line[1]))) {
      if (!directive(line, number, script, error)) return false;
      continue;
    }
    host::ed::InputItem item;
    item.kind = host::ed::InputItem::Kind::kText;
    item.text = host::utf8ToGbk(line);
    item.line = number;
    if (item.text.empty()) item.kind = host::ed::InputItem::Kind::kEnter;
    script.items.push_back(item);
  }
  return true;
}

const char* scriptHelp() {
  return R"(Script lines (UTF-8):
  A line holds answers separated by blanks, as the platform's scripts do: at the command
  prompt a word runs the command of that name, inside a command each word answers one
  question. A blank at the end of a line, or an empty line, is Enter.
    TK               run the command TK
    100,50           a point (x,y or x,y,z); also picks the entity under it
    12.5             a number; words answer keyword and text questions
  Lines starting with ';' are comments. Directives, each on its own line:
    @10,0  @10<45    relative points, typed as on the command line (a lone @: the last point)
    @esc             Esc: cancels the question being asked
    @enter           Enter
    @text WORDS      one answer with blanks in it, taken as it stands
    @drag X,Y        a cursor position while a drag runs (its last event follows)
    @grip X,Y [X2,Y2]
                     at the command prompt: the grip nearest X,Y (of the entities shown,
                     within the pick box) is made hot and stretched to X2,Y2, or to the
                     point that the next answer gives (@drag lines before it are drawn)
    @dialog ID ACTION [ARGS]
                     an action for the dialog with resource id ID, taken when it runs:
                       set CTRL TEXT      type TEXT into an edit or combo box
                       click CTRL         click a button, check box or radio
                       check CTRL 0|1     set a check box
                       radio CTRL         choose a radio button
                       select CTRL ENTRY  select a list or combo entry (index or text)
                       shiftselect CTRL I / deselect CTRL I / dblclick CTRL [I]
                       char CTRL CODE     a typed character
                       ok, cancel         the OK and Cancel buttons
                       dump               print what the dialog shows
                     CTRL is a control's id, or its caption as shown ("确定" for "确定[&O]");
                     a caption that several controls share is refused with their ids.
                     "@dialog ID dump" lists every control of the dialog: id, kind,
                     caption or text, state. A dialog that finds no action left is
                     cancelled. What OK accepts is written back as the module does it,
                     into the installation's ini files (Draw.ini).
    @window "TITLE" [iconic]
                     puts a top-level window of another program on the desktop
)";
}

}  // namespace console
