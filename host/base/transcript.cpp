#include "host/base/transcript.h"

#include <cstdio>

#include "host/win/codepage.h"

namespace host {

void Transcript::print(std::string_view gbk) {
  if (gbk.empty()) return;
  if (m_afterAnswer && gbk.front() == '\n') gbk.remove_prefix(1);
  m_afterAnswer = false;
  m_commandLine.append(gbk);
  if (gbk.empty()) return;
  if (m_echo) {
    std::string u = gbkToUtf8(gbk);
    std::fwrite(u.data(), 1, u.size(), stdout);
    std::fflush(stdout);
  }
}

void Transcript::printOwnLine(std::string_view label, std::string_view text, bool end) {
  std::string line;
  if (!m_commandLine.empty() && m_commandLine.back() != '\n') line += '\n';
  line += label;
  line += text;
  if (end) line += '\n';
  print(line);
}

void Transcript::commandStarted(std::string_view typed) {
  printOwnLine("Command: ", typed, false);
  answerEnded();
}

void Transcript::answerEnded() {
  if (!m_commandLine.empty() && m_commandLine.back() != '\n') print("\n");
  m_afterAnswer = true;
}

void Transcript::note(std::string_view gbk) { printOwnLine("[host] ", gbk, true); }

int Transcript::messageBox(std::string_view text, std::string_view caption, unsigned type) {
  m_boxes.push_back({std::string(text), std::string(caption), type});
  // Shown beside the command line and answered OK, as a scripted session does.
  printOwnLine("[message box] ", text, true);
  return 1;  // IDOK
}

void Transcript::clear() {
  m_commandLine.clear();
  m_afterAnswer = false;
  m_boxes.clear();
}

}  // namespace host
