#include "host/ed/commandstack.h"

#include <strings.h>

#include "host/base/transcript.h"
#include "host/ed/editor.h"

namespace {
bool sameName(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }
}  // namespace

Acad::ErrorStatus AcEdCommandStack::addCommand(const char* groupName, const char* globalName,
                                               const char* localName, Adesk::Int32 flags,
                                               AcRxFunctionPtr fn, AcEdUIContext*, int fcode,
                                               HINSTANCE resourceHandle, AcEdCommand** cmdPtr) {
  if (!groupName || !*groupName || !globalName || !*globalName || !fn) return Acad::eInvalidInput;
  for (const AcEdCommand& c : m_commands)
    if (sameName(c.m_group, groupName) && sameName(c.m_global, globalName)) {
      host::transcript().note(std::string("command ") + globalName + " is registered already in " +
                              groupName);
      return Acad::eDuplicateKey;
    }
  AcEdCommand& cmd = m_commands.emplace_back();
  cmd.m_group = groupName;
  cmd.m_global = globalName;
  cmd.m_local = (localName && *localName) ? localName : globalName;
  cmd.m_flags = flags;
  cmd.m_fn = fn;
  cmd.m_fcode = fcode;
  cmd.m_resource = resourceHandle;
  if (cmdPtr) *cmdPtr = &cmd;
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const char* groupName, const char* globalName) {
  for (auto it = m_commands.begin(); it != m_commands.end(); ++it)
    if (sameName(it->m_group, groupName) && sameName(it->m_global, globalName)) {
      m_commands.erase(it);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const char* groupName) {
  auto n = std::erase_if(m_commands, [&](const AcEdCommand& c) { return sameName(c.m_group, groupName); });
  return n ? Acad::eOk : Acad::eKeyNotFound;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const char* globalName) const {
  // The latest registration shadows earlier ones of the same name in other groups.
  for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
    if (sameName(it->m_global, globalName)) return const_cast<AcEdCommand*>(&*it);
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const char* localName) const {
  for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
    if (sameName(it->m_local, localName)) return const_cast<AcEdCommand*>(&*it);
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const char* name) const {
  if (!name) return nullptr;
  // "_NAME" asks for the global name only, as the platform's scripts do.
  if (name[0] == '_') return lookupGlobalCmd(name + 1);
  if (AcEdCommand* c = lookupGlobalCmd(name)) return c;
  return lookupLocalCmd(name);
}

std::vector<const AcEdCommand*> AcEdCommandStack::commands() const {
  std::vector<const AcEdCommand*> out;
  for (const AcEdCommand& c : m_commands) out.push_back(&c);
  return out;
}

AcEdCommandStack* acedRegCmdsInstance() { return &host::ed::editor().commands; }
