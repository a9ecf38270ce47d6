#include "host/rx/dynlinker.h"

#include <dlfcn.h>

#include <filesystem>

#include "host/base/transcript.h"
#include "host/win/wintypes.h"

namespace host::rx {
struct LoadedModule {
  std::string path;      // as given by the caller
  std::string realPath;  // canonical, for comparisons
  void* handle = nullptr;
  AcRxEntryPointFn entry = nullptr;
  bool locked = true;  // a module stays locked until it unlocks itself
  bool mdiAware = false;
};
}  // namespace host::rx

using host::rx::LoadedModule;
using DllMainFn = BOOL (*)(HINSTANCE, DWORD, LPVOID);
constexpr DWORD kProcessDetach = 0, kProcessAttach = 1;

namespace {
std::string canonical(const char* fileName) {
  std::error_code ec;
  auto p = std::filesystem::weakly_canonical(fileName, ec);
  return ec ? std::string(fileName) : p.string();
}

void fail(bool print, const std::string& what) {
  if (print) host::transcript().note(what);
}
}  // namespace

AcRxDynamicLinker::AcRxDynamicLinker() = default;
AcRxDynamicLinker::~AcRxDynamicLinker() = default;

AcRxDynamicLinker* acrxDynamicLinkerInstance() {
  static AcRxDynamicLinker linker;
  return &linker;
}

LoadedModule* AcRxDynamicLinker::find(const char* fileName) const {
  if (!fileName) return nullptr;
  std::string real = canonical(fileName);
  for (auto& m : m_modules)
    if (m->realPath == real) return m.get();
  return nullptr;
}

LoadedModule* AcRxDynamicLinker::byAppId(void* appId) const {
  for (auto& m : m_modules)
    if (m.get() == appId) return m.get();
  return nullptr;
}

bool AcRxDynamicLinker::loadModule(const char* fileName, bool printErrors, bool) {
  if (!fileName || !*fileName) return false;
  if (find(fileName)) return true;  // loaded already
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    fail(printErrors, std::string("cannot load ") + fileName + ": " + dlerror());
    return false;
  }
  auto version = reinterpret_cast<AcRxGetApiVersionFn>(dlsym(handle, "acrxGetApiVersion"));
  auto entry = reinterpret_cast<AcRxEntryPointFn>(dlsym(handle, "acrxEntryPoint"));
  if (!version || !entry) {
    fail(printErrors, std::string(fileName) + " is no application module (no entry point)");
    dlclose(handle);
    return false;
  }
  if (version() != ACRX_API_VERSION) {
    fail(printErrors, std::string(fileName) + " was built for API version " +
                          std::to_string(version()) + ", this host offers " +
                          std::to_string(ACRX_API_VERSION));
    dlclose(handle);
    return false;
  }
  auto mod = std::make_unique<LoadedModule>();
  mod->path = fileName;
  mod->realPath = canonical(fileName);
  mod->handle = handle;
  mod->entry = entry;
  LoadedModule* m = mod.get();
  m_modules.push_back(std::move(mod));
  if (auto dllMain = reinterpret_cast<DllMainFn>(dlsym(handle, "DllMain")))
    dllMain(reinterpret_cast<HINSTANCE>(handle), kProcessAttach, nullptr);
  if (m->entry(AcRx::kInitAppMsg, m) != AcRx::kRetOK) {
    fail(printErrors, std::string(fileName) + " refused to start");
    unloadModule(fileName);
    return false;
  }
  return true;
}

bool AcRxDynamicLinker::unloadModule(const char* fileName, bool) {
  LoadedModule* m = find(fileName);
  if (!m) return false;
  if (m->locked) {
    host::transcript().note(std::string(fileName) + " is locked and cannot be unloaded");
    return false;
  }
  m->entry(AcRx::kUnloadAppMsg, m);
  if (auto dllMain = reinterpret_cast<DllMainFn>(dlsym(m->handle, "DllMain")))
    dllMain(reinterpret_cast<HINSTANCE>(m->handle), kProcessDetach, nullptr);
  dlclose(m->handle);
  std::erase_if(m_modules, [m](auto& p) { return p.get() == m; });
  return true;
}

bool AcRxDynamicLinker::unloadAll() {
  bool all = true;
  while (!m_modules.empty()) {
    std::string path = m_modules.back()->path;
    if (!unloadModule(path.c_str())) {
      all = false;
      break;
    }
  }
  return all;
}

void* AcRxDynamicLinker::moduleSymbol(void* instance, const char* name) const {
  if (!instance || !name) return nullptr;
  for (auto& m : m_modules)
    if (m->handle == instance) return dlsym(m->handle, name);
  return nullptr;
}

bool AcRxDynamicLinker::unlockApplication(void* appId) {
  LoadedModule* m = byAppId(appId);
  if (!m) return false;
  m->locked = false;
  return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) {
  LoadedModule* m = byAppId(appId);
  if (!m) return false;
  m->locked = true;
  return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const char* fileName) const {
  LoadedModule* m = find(fileName);
  return m && m->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
  LoadedModule* m = byAppId(appId);
  if (!m) return false;
  m->mdiAware = true;
  return true;
}

bool AcRxDynamicLinker::isAppMDIAware(const char* fileName) const {
  LoadedModule* m = find(fileName);
  return m && m->mdiAware;
}

bool AcRxDynamicLinker::isModuleLoaded(const char* fileName) const { return find(fileName); }

std::vector<std::string> AcRxDynamicLinker::loadedModules() const {
  std::vector<std::string> out;
  for (auto& m : m_modules) out.push_back(m->path);
  return out;
}
