#pragma once
// The platform's resource override: while the scope lives, a module's resources are the current
// ones, so its dialogs find their templates; the destructor restores the handle that was current.
// Scopes nest.
#include "host/win/wintypes.h"

class ModuleResourceScope {
 public:
  // A null module stands for the most recently loaded extension module (the head of the
  // resource chain); with no extension module loaded the current handle stays as it is.
  explicit ModuleResourceScope(HINSTANCE module = nullptr);
  ~ModuleResourceScope();
  ModuleResourceScope(const ModuleResourceScope&) = delete;
  ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;

 private:
  HINSTANCE m_previous;
};
