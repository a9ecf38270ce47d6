#include "host/mfc/extension_module.h"

#include <algorithm>

#include "host/mfc/resource_registry.h"

namespace host::mfc {
namespace {
std::vector<CDynLinkLibrary*>& chain() {
  static std::vector<CDynLinkLibrary*> links;
  return links;
}
}  // namespace
const std::vector<CDynLinkLibrary*>& resourceChain() { return chain(); }
}  // namespace host::mfc

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (state.bInitialized) return TRUE;
  state.hModule = module;
  state.hResource = module;
  // The module's image brings its resources, as a DLL's resource section does.
  if (!host::mfc::mapImageResources(module)) return FALSE;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
  auto& links = host::mfc::chain();
  for (auto it = links.begin(); it != links.end();) {
    if ((*it)->m_hModule == state.hModule) {
      CDynLinkLibrary* link = *it;
      it = links.erase(it);
      delete link;
    } else {
      ++it;
    }
  }
  host::mfc::unmapImageResources(state.hModule);
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_hModule(state.hModule), m_hResource(state.hResource) {
  auto& links = host::mfc::chain();
  links.insert(links.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& links = host::mfc::chain();
  links.erase(std::remove(links.begin(), links.end(), this), links.end());
}
