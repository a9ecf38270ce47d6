#pragma once
// One question of an input function, as the command line asks it: the prompt, then answers
// taken from the session's input queue until one is text for the caller to judge, or the
// call ends with Enter, Esc or a keyword. A refused answer prints its message and the
// prompt is shown again before the next answer, as the platform re-asks.
#include <string>

#include "host/ed/userinput_state.h"

namespace host::ed {

class InputRequest {
 public:
  // what names the value in the transcript note when the queue has no answer left
  // ("a point", "a real"); init holds the control bits and keywords that apply.
  InputRequest(const char* prompt, const char* what, InitGet init);

  // The next typed answer, echoed after the prompt. False when the call ends instead, with
  // its result: RTCAN (Esc, or nothing left to answer), RTNONE (Enter), or RTKWORD (Enter
  // when RSG_OTHER and RSG_NONULL are both set: an empty string for acedGetInput).
  // Enter under RSG_NONULL alone prints the null message and asks again.
  bool next(std::string& text, int& result, bool wholeLine = false);

  // True when text is a keyword of the list, or any text under RSG_OTHER; acedGetInput then
  // returns the full keyword (or the text).
  bool takeKeyword(const std::string& text);
  // The listed keyword the text selects, or null.
  const std::string* matchKeyword(const std::string& text) const;

  // Prints the message; the prompt comes again with the next answer. The refusal is kept
  // as the input's (a script that meets one ends with an error).
  void refuse(const char* message);
  // Refuses zero under RSG_NOZERO and negative values under RSG_NONEG (when signCheck);
  // true when v may be returned.
  bool acceptValue(double v, bool signCheck = true);

  void setNullMessage(const char* message) { m_nullMessage = message; }
  bool has(int bit) const { return (m_init.bits & bit) != 0; }

 private:
  std::string m_prompt;
  std::string m_answer;  // the text answered last
  const char* m_what;
  const char* m_nullMessage = "\nInvalid input.";
  InitGet m_init;
};

// Copies an answer into a caller's buffer of the platform's 133 bytes: at most 132 bytes and
// the terminating zero, never half of a double-byte character.
void copyAnswer(const std::string& text, char* out);
inline constexpr std::size_t kAnswerBufferSize = 133;

}  // namespace host::ed
