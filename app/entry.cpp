// What the host looks for in the module: its entry point, its API version and its DLL hook.
#include "app/startup.h"
#include "host/mfc/extension_module.h"
#include "host/rx/dynlinker.h"
#include "resources/module_resources.h"

#define VESKA_EXPORT extern "C" __attribute__((visibility("default")))

static AFX_EXTENSION_MODULE g_veskaModule = {FALSE, nullptr, nullptr};

VESKA_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    // A second attach finds the module initialised and adds nothing.
    if (g_veskaModule.bInitialized) return TRUE;
    if (!AfxInitExtensionModule(g_veskaModule, instance)) return FALSE;
    new CDynLinkLibrary(g_veskaModule);
    registerModuleResources(instance);
  } else if (reason == DLL_PROCESS_DETACH) {
    unregisterModuleResources(instance);
    AfxTermExtensionModule(g_veskaModule);
  }
  return TRUE;
}

VESKA_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}

VESKA_EXPORT int acrxGetApiVersion() { return ACRX_API_VERSION; }
