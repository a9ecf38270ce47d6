#include "host/mfc/resource_registry.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "host/base/transcript.h"
#include "host/mfc/extension_module.h"
#include "host/rx/dynlinker.h"

namespace host::mfc {
namespace {

struct ModuleResources {
  std::vector<DialogTemplate> dialogs;
  std::vector<BitmapResource> bitmaps;
  bool fromImage = false;  // filed by mapImageResources
};

std::map<HINSTANCE, ModuleResources>& registry() {
  static std::map<HINSTANCE, ModuleResources> modules;
  return modules;
}

char g_hostInstanceTag;  // its address is the host's instance handle

HINSTANCE& currentResource() {
  static HINSTANCE current = hostInstance();
  return current;
}

std::string handleText(HINSTANCE h) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%p", static_cast<void*>(h));
  return buf;
}

// Why a set of resources cannot be registered, or empty when it can.
std::string faultOf(const std::vector<DialogTemplate>& dialogs,
                    const std::vector<BitmapResource>& bitmaps) {
  std::set<UINT> ids;
  for (const DialogTemplate& d : dialogs) {
    if (!ids.insert(d.id).second) return "two dialog templates " + std::to_string(d.id);
    std::set<UINT> controls;
    for (const ControlTemplate& c : d.controls) {
      const bool label = c.id == 0xFFFFu || c.id == 0xFFFFFFFFu;  // IDC_STATIC, 16 or 32 bits
      if (!label && !controls.insert(c.id).second)
        return "two controls " + std::to_string(c.id) + " in dialog template " +
               std::to_string(d.id);
    }
  }
  ids.clear();
  for (const BitmapResource& b : bitmaps) {
    if (!ids.insert(b.id).second) return "two bitmaps " + std::to_string(b.id);
    if (b.width < 0 || b.height < 0 ||
        (!b.pixels.empty() &&
         b.pixels.size() != static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height)))
      return "bitmap " + std::to_string(b.id) + " has " + std::to_string(b.pixels.size()) +
             " pixels for " + std::to_string(b.width) + " x " + std::to_string(b.height);
  }
  return {};
}

const BitmapResource* bitmapOf(const ModuleResources& r, UINT id) {
  for (const BitmapResource& b : r.bitmaps)
    if (b.id == id) return &b;
  return nullptr;
}

}  // namespace

HINSTANCE hostInstance() { return reinterpret_cast<HINSTANCE>(&g_hostInstanceTag); }

bool registerResources(HINSTANCE module, std::vector<DialogTemplate> dialogs,
                       std::vector<BitmapResource> bitmaps) {
  std::string fault;
  if (!module) fault = "no module handle";
  else if (registry().count(module)) fault = "module " + handleText(module) + " registered already";
  else fault = faultOf(dialogs, bitmaps);
  if (!fault.empty()) {
    host::transcript().note("resources not registered: " + fault);
    return false;
  }
  registry()[module] = ModuleResources{std::move(dialogs), std::move(bitmaps), false};
  return true;
}

bool unregisterResources(HINSTANCE module) { return registry().erase(module) > 0; }

bool mapImageResources(HINSTANCE module) {
  if (!module || registry().count(module)) return true;
  auto section = reinterpret_cast<ModuleResourceSectionFn>(
      acrxDynamicLinker->moduleSymbol(module, kModuleResourceSectionSymbol));
  if (!section) return true;
  ModuleResourceSection resources;
  section(resources);
  if (!registerResources(module, std::move(resources.dialogs), std::move(resources.bitmaps)))
    return false;
  registry()[module].fromImage = true;
  return true;
}

void unmapImageResources(HINSTANCE module) {
  auto it = registry().find(module);
  if (it != registry().end() && it->second.fromImage) registry().erase(it);
}

const DialogTemplate* findDialogTemplate(UINT id, HINSTANCE* module) {
  auto it = registry().find(currentResource());
  if (it == registry().end()) return nullptr;
  for (const DialogTemplate& d : it->second.dialogs) {
    if (d.id != id) continue;
    if (module) *module = it->first;
    return &d;
  }
  return nullptr;
}

const BitmapResource* findBitmapIn(HINSTANCE module, UINT id) {
  auto it = registry().find(module);
  return it == registry().end() ? nullptr : bitmapOf(it->second, id);
}

const BitmapResource* findBitmap(UINT id) {
  if (const BitmapResource* b = findBitmapIn(currentResource(), id)) return b;
  for (const CDynLinkLibrary* link : resourceChain())
    if (const BitmapResource* b = findBitmapIn(link->m_hResource, id)) return b;
  return nullptr;
}

}  // namespace host::mfc

HINSTANCE AfxGetResourceHandle() { return host::mfc::currentResource(); }

void AfxSetResourceHandle(HINSTANCE resource) {
  if (resource) host::mfc::currentResource() = resource;
}

HINSTANCE AfxGetInstanceHandle() { return host::mfc::hostInstance(); }
