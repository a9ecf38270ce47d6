#pragma once
// Bitmaps loaded from a module's resources, as pictures and buttons show them. A handle names a
// bitmap object of the host until it is deleted.
#include <cstdint>
#include <vector>

#include "host/mfc/resources.h"
#include "host/win/wintypes.h"

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

// A bitmap object; the destructor deletes the bitmap it holds.
class CBitmap {
 public:
  CBitmap() = default;
  ~CBitmap();
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // Loads the bitmap resource (the current resource handle, then the resource chain). A bitmap
  // held already is deleted first. FALSE when there is no such resource.
  BOOL LoadBitmap(UINT nIDResource);
  BOOL DeleteObject();
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  // Width, height and 32 bits a pixel; 0 without a bitmap.
  int GetBitmap(BITMAP* pBitMap) const;

  HGDIOBJ m_hObject = nullptr;
};

namespace host::mfc {
struct BitmapObject {
  UINT resourceId = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};
HBITMAP createBitmapObject(const BitmapResource& resource);
bool deleteBitmapObject(HBITMAP bitmap);
// The bitmap a handle names, or null once it is deleted.
const BitmapObject* bitmapObject(HBITMAP bitmap);
}  // namespace host::mfc
