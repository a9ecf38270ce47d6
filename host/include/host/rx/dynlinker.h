#pragma once
// Loading and unloading of application modules (shared objects with the .arx extension).
#include <memory>
#include <string>
#include <vector>

namespace AcRx {
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

// The API version a module must be built against to be loaded by this host.
constexpr int ACRX_API_VERSION = 16;

// Signatures of what a module exports.
using AcRxEntryPointFn = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);
using AcRxGetApiVersionFn = int (*)();

namespace host::rx {
struct LoadedModule;
}

class AcRxDynamicLinker {
 public:
  // Loads the module file, checks its API version, runs its DllMain attach and sends
  // kInitAppMsg. False (with a note in the transcript) when any step fails.
  bool loadModule(const char* fileName, bool printErrors = true, bool asCmd = false);
  // Sends kUnloadAppMsg and unloads; a module that did not unlock itself stays loaded.
  bool unloadModule(const char* fileName, bool asCmd = false);
  bool unloadAll();

  bool unlockApplication(void* appId);
  bool lockApplication(void* appId);
  bool isApplicationLocked(const char* fileName) const;
  bool registerAppMDIAware(void* appId);
  bool isAppMDIAware(const char* fileName) const;
  bool isModuleLoaded(const char* fileName) const;
  std::vector<std::string> loadedModules() const;
  // What a loaded module's image exports under the name, found by the module's instance handle
  // (the handle its DllMain gets); null for a handle of no module this linker loaded.
  void* moduleSymbol(void* instance, const char* name) const;

  AcRxDynamicLinker();
  ~AcRxDynamicLinker();

 private:
  host::rx::LoadedModule* find(const char* fileName) const;
  host::rx::LoadedModule* byAppId(void* appId) const;
  std::vector<std::unique_ptr<host::rx::LoadedModule>> m_modules;
};

AcRxDynamicLinker* acrxDynamicLinkerInstance();
#define acrxDynamicLinker acrxDynamicLinkerInstance()
