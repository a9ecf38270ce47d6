#pragma once
// Resources of a module as data: dialog templates and bitmaps, registered for the module's
// instance handle. A dialog finds its template in the CURRENT resource handle only
// (AfxGetResourceHandle), which is the host's own unless a ModuleResourceScope has made a
// module's resources current; the host's own handle holds no module templates, so a module
// dialog run outside such a scope does not open (DoModal gives -1 and the transcript says
// "dialog template N not found"). Bitmaps are looked up as the class library does: the current
// handle first, then the extension modules of the resource chain.
#include <cstdint>
#include <vector>

#include "host/mfc/cstring.h"
#include "host/win/wintypes.h"

// Window styles that templates and controls use (the platform's values).
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD SS_BITMAP = 0x000E;
constexpr DWORD SS_CENTERIMAGE = 0x0200;
constexpr DWORD SS_SUNKEN = 0x1000;
constexpr DWORD BS_NOTIFY = 0x4000;

// The id that labels, group boxes and pictures share; any number of controls may carry it.
// A template stores ids in 16 bits, so the platform's -1 reads back as 0xFFFF.
#ifndef IDC_STATIC
#define IDC_STATIC 0xFFFFu
#endif

enum class ControlKind {
  kEdit,
  kStatic,         // a label
  kButton,         // a push button
  kDefButton,      // the default push button (GetDefID)
  kCheckBox,       // the program sets the check (a click only notifies)
  kAutoCheckBox,   // a click toggles the check, then notifies
  kRadio,          // the program sets the check (a click only notifies)
  kAutoRadio,      // a click checks it and clears the other radios of its group
  kListBox,        // style: LBS_MULTIPLESEL or LBS_EXTENDEDSEL, LBS_SORT, LBS_NOTIFY
  kComboDropDown,  // an editable combo box: free text; style CBS_SORT
  kComboDropList,  // a drop-down list: its text is always one of its entries; style CBS_SORT
  kGroupBox,
  kPicture,        // a static that shows a bitmap
};

// Notifications of list boxes (selection change, double-click) are sent only with LBS_NOTIFY,
// as the platform does; combo boxes, edits and buttons always notify.
struct ControlTemplate {
  UINT id = IDC_STATIC;
  ControlKind kind = ControlKind::kStatic;
  CString caption{};  // an edit's initial text, a button's or label's caption
  bool enabled = true;
  bool visible = true;
  // Starts a group (WS_GROUP): a radio group runs from its first button to the next control
  // that starts a group, in template order.
  bool groupStart = false;
  std::vector<CString> initialStrings{};  // list and combo entries, added as AddString does
  DWORD style = 0;
  UINT bitmap = 0;  // kPicture: the bitmap resource shown at first (0: none)
};

struct DialogTemplate {
  UINT id = 0;
  CString caption{};
  int width = 0;  // dialog units
  int height = 0;
  CString font{};
  std::vector<ControlTemplate> controls{};  // in tab order
};

// A bitmap: width x height pixels, 0xRRGGBB, row by row from the top. Empty pixels stand for a
// plain picture of that size.
struct BitmapResource {
  UINT id = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels{};
};

// A module's resources as its image carries them. A module exports a function of this type
// under kModuleResourceSectionSymbol; when the module initialises itself as an extension module
// (AfxInitExtensionModule with its instance handle) the host reads the section and files the
// resources under that handle, and drops them when the extension module ends. They are then
// found as the platform finds a module's resources: through the current resource handle (a
// ModuleResourceScope) and, for bitmaps, the resource chain.
struct ModuleResourceSection {
  std::vector<DialogTemplate> dialogs;
  std::vector<BitmapResource> bitmaps;
};
using ModuleResourceSectionFn = void (*)(ModuleResourceSection& section);
inline constexpr const char* kModuleResourceSectionSymbol = "hostModuleResourceSection";

// The handle searched for dialog templates; AfxSetResourceHandle(nullptr) is refused.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
// The host application's own instance.
HINSTANCE AfxGetInstanceHandle();
