#pragma once
// A session whose input queue a test fills: "<Enter>" and "<Esc>" stand for those keys,
// anything else is a script line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ed/userinput.h"
#include "host/session/session.h"

namespace edtest {

class UserInputTest : public ::testing::Test {
 protected:
  void answers(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      if (line == "<Enter>") session.input().pushEnter();
      else if (line == "<Esc>") session.input().pushEscape();
      else session.input().pushText(line);
    }
  }
  const std::string& transcript() { return session.transcript().commandLine(); }
  bool saw(const std::string& text) { return transcript().find(text) != std::string::npos; }
  std::string input() {
    char buf[133];
    return acedGetInput(buf) == RTNORM ? std::string(buf) : std::string("<RTERROR>");
  }

  host::Session session{host::Session::Options{}};
};

}  // namespace edtest
