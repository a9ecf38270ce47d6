#include "host/ed/userinput_request.h"

#include <cstring>

#include "host/base/transcript.h"
#include "host/db/resbuf.h"
#include "host/ed/editor.h"
#include "host/ed/userinput.h"
#include "host/win/gbkchars.h"

namespace host::ed {
namespace {
std::string trimmedLine(const char* message) {
  std::string s = message ? message : "";
  while (!s.empty() && s.front() == '\n') s.erase(0, 1);
  return s;
}
}  // namespace

InputRequest::InputRequest(const char* prompt, const char* what, InitGet init)
    : m_prompt(prompt ? prompt : ""), m_what(what), m_init(std::move(init)) {}

bool InputRequest::next(std::string& text, int& result, bool wholeLine) {
  for (;;) {
    host::transcript().print(m_prompt);
    InputItem item = nextInput(m_what, wholeLine);
    switch (item.kind) {
      case InputItem::Kind::kText:
        host::transcript().print(item.text);
        host::transcript().answerEnded();
        m_answer = item.text;
        text = std::move(item.text);
        return true;
      case InputItem::Kind::kEnter:
        host::transcript().answerEnded();
        if (!has(RSG_NONULL)) {
          result = RTNONE;
          return false;
        }
        if (has(RSG_OTHER)) {
          takeKeyword(std::string());
          result = RTKWORD;
          return false;
        }
        host::transcript().print(m_nullMessage);
        editor().input.recordRefusal(std::string("Enter where ") + m_what + " is required");
        continue;
      case InputItem::Kind::kEscape:
        host::transcript().print("*Cancel*");
        host::transcript().answerEnded();
        result = RTCAN;
        return false;
      case InputItem::Kind::kDragSample:
      case InputItem::Kind::kDialog:
      case InputItem::Kind::kGrip:
        break;
    }
    // A cursor sample or a dialog action where the command asks for a value: the script and
    // the command disagree, so the command is cancelled rather than fed the wrong thing.
    const std::string why = "\"" + item.text + "\" does not answer a request for " + m_what;
    host::transcript().note(why + ": answered Esc");
    editor().input.recordRefusal(why);
    result = RTCAN;
    return false;
  }
}

const std::string* InputRequest::matchKeyword(const std::string& text) const {
  return m_init.keywords.match(text);
}

bool InputRequest::takeKeyword(const std::string& text) {
  const std::string* keyword = matchKeyword(text);
  if (!keyword && !has(RSG_OTHER)) return false;
  UserInputState& state = userInputState();
  state.input = keyword ? *keyword : text;
  state.inputValid = true;
  return true;
}

void InputRequest::refuse(const char* message) {
  host::transcript().print(message);
  editor().input.recordRefusal("\"" + m_answer + "\": " + trimmedLine(message));
}

bool InputRequest::acceptValue(double v, bool signCheck) {
  bool zero = has(RSG_NOZERO) && v == 0.0;
  bool negative = signCheck && has(RSG_NONEG) && v < 0.0;
  if (!zero && !negative) return true;
  if (has(RSG_NOZERO) && signCheck && has(RSG_NONEG)) refuse("\nValue must be positive and nonzero.");
  else if (zero) refuse("\nValue must be nonzero.");
  else refuse("\nValue must be positive.");
  return false;
}

void copyAnswer(const std::string& text, char* out) {
  std::size_t n = 0;
  while (n < text.size()) {
    std::size_t len = gbkCharLength(text, n);
    if (n + len > kAnswerBufferSize - 1) break;
    n += len;
  }
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

}  // namespace host::ed
