#pragma once
// The host's registry of module resources: what the extension-module chain and the dialogs
// look templates and bitmaps up in.
#include <vector>

#include "host/mfc/resources.h"

namespace host::mfc {

// The host's own instance: the current resource handle by default.
HINSTANCE hostInstance();

// Registers a module's resources. False, with a note in the transcript and nothing registered,
// for a null handle, a module registered already, two templates or bitmaps with one id, two
// controls of a template with one id (IDC_STATIC aside), or a bitmap whose pixels do not fit
// its size.
bool registerResources(HINSTANCE module, std::vector<DialogTemplate> dialogs,
                       std::vector<BitmapResource> bitmaps = {});
// False when the module has none registered.
bool unregisterResources(HINSTANCE module);

// The resource section of a loaded module's image filed under its handle (nothing for a handle
// that has resources already or is no loaded module, or an image without a section); false
// when the section is refused. The second drops what the first filed, and only that.
bool mapImageResources(HINSTANCE module);
void unmapImageResources(HINSTANCE module);

// The template of a dialog in the current resource handle, or null; the module it came from
// in *module when it is found.
const DialogTemplate* findDialogTemplate(UINT id, HINSTANCE* module = nullptr);
// A bitmap of one module, or null.
const BitmapResource* findBitmapIn(HINSTANCE module, UINT id);
// A bitmap from the current handle, then from the resource chain, or null.
const BitmapResource* findBitmap(UINT id);

}  // namespace host::mfc
