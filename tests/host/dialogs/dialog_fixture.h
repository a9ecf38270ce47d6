#pragma once
// A session with the sample module's resources registered and made current; the test queues
// dialog actions and runs a dialog.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "host/mfc/afx.h"
#include "host/mfc/dialog_driver.h"
#include "host/mfc/dialog_state.h"
#include "host/mfc/resource_registry.h"
#include "host/session/session.h"
#include "sample_dialog.h"

namespace dlgtest {

inline HINSTANCE sampleModule() {
  static char tag;
  return reinterpret_cast<HINSTANCE>(&tag);
}

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    host::mfc::clearDialogStates();
    EXPECT_TRUE(host::mfc::registerResources(sampleModule(), sampleTemplates(), sampleBitmaps()));
  }
  ~DialogTest() override {
    host::mfc::setDialogInspector({});
    host::mfc::unregisterResources(sampleModule());
    host::mfc::clearDialogStates();
  }

  // Actions for a dialog, "VERB ARGS" each; the id goes in front.
  void actions(UINT dialogId, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines)
      session.input().push({host::ed::InputItem::Kind::kDialog, std::to_string(dialogId) + " " + line});
  }
  const std::string& transcript() { return session.transcript().commandLine(); }
  bool saw(const std::string& text) { return transcript().find(text) != std::string::npos; }
  std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const auto& b : session.transcript().messageBoxes()) out.push_back(b.text);
    return out;
  }
  host::mfc::DialogState last(UINT id = kSampleId) {
    std::optional<host::mfc::DialogState> s = host::mfc::lastDialogState(id);
    EXPECT_TRUE(s.has_value());
    return s ? *s : host::mfc::DialogState{};
  }
  const host::mfc::ControlState& control(const host::mfc::DialogState& s, UINT id) {
    static const host::mfc::ControlState none;
    const host::mfc::ControlState* c = s.control(id);
    EXPECT_NE(c, nullptr) << "control " << id;
    return c ? *c : none;
  }
  // Keeps the state of the running dialog once it is open and after each action.
  void watch() {
    host::mfc::setDialogInspector([this](const host::mfc::DialogState& s) { states.push_back(s); });
  }
  std::vector<host::mfc::DialogState> states;

  // The sample dialog run with the queued actions; its result.
  INT_PTR runSample(CSampleDlg& dlg, std::initializer_list<std::string> lines) {
    actions(kSampleId, lines);
    return dlg.DoModal();
  }

  host::Session session{host::Session::Options{}};
  ModuleResourceScope scope{sampleModule()};
};

}  // namespace dlgtest
