// What the host looks for in the module: its entry point, its API version and its DLL hook.
#include "app/startup.h"
#include "host/mfc/extension_module.h"
#include "host/rx/dynlinker.h"

#define VESKA_EXPORT extern "C" __attribute__((visibility("default")))

static AFX_EXTENSION_MODULE g_veskaModule = {FALSE, nullptr, nullptr};

VESKA_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    // A second attach finds the module initialised and adds nothing.
    if (g_veskaModule.bInitialized) return TRUE;
    // Initialised with its instance, the module's resources come with its image; the link
    // puts them on the resource chain, where its dialogs find them in a ModuleResourceScope.
    if (!AfxInitExtensionModule(g_veskaModule, instance)) return FALSE;
    new CDynLinkLibrary(g_veskaModule);
  } else if (reason == DLL_PROCESS_DETACH) {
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
