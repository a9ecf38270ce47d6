#include "host/mfc/resource_scope.h"

#include "host/mfc/extension_module.h"
#include "host/mfc/resources.h"

ModuleResourceScope::ModuleResourceScope(HINSTANCE module) : m_previous(AfxGetResourceHandle()) {
  if (!module && !host::mfc::resourceChain().empty())
    module = host::mfc::resourceChain().front()->m_hResource;
  if (module) AfxSetResourceHandle(module);
}

ModuleResourceScope::~ModuleResourceScope() { AfxSetResourceHandle(m_previous); }
