#pragma once
// The class library's basics in one include: strings, collections, times, the wait cursor,
// message boxes, dialogs with their controls, data exchange and message maps, resources and
// the resource override, and the declaration decorations that mean nothing here.
#include "host/mfc/carray.h"
#include "host/mfc/clist.h"
#include "host/mfc/cmap.h"
#include "host/mfc/collections.h"
#include "host/mfc/controls.h"
#include "host/mfc/controls_bitmap.h"
#include "host/mfc/cstring.h"
#include "host/mfc/cstringarray.h"
#include "host/mfc/datetime.h"
#include "host/mfc/ddx.h"
#include "host/mfc/dialog.h"
#include "host/mfc/dialog_keyboard.h"
#include "host/mfc/hashkey.h"
#include "host/mfc/messagebox.h"
#include "host/mfc/msgmap.h"
#include "host/mfc/resource_scope.h"
#include "host/mfc/resources.h"
#include "host/mfc/waitcursor.h"
#include "host/mfc/wnd.h"
#include "host/win/wintypes.h"

#define AFX_EXT_CLASS
#define AFX_EXT_API
#define AFX_EXT_DATA
#define AFXAPI
#define AFX_CDECL
#define afx_msg
#define AFX_MANAGE_STATE(state)
#define AFX_STATIC
#define AFX_INLINE inline
