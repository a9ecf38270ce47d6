#include "host/mfc/controls_bitmap.h"
#include "host/mfc/resource_registry.h"

#include <map>
#include <memory>

namespace host::mfc {
namespace {
struct Bitmaps {
  std::map<HBITMAP, std::unique_ptr<BitmapObject>> objects;
  std::uintptr_t next = 0x7E000000;
};
Bitmaps& bitmaps() {
  static Bitmaps b;
  return b;
}
}  // namespace

HBITMAP createBitmapObject(const BitmapResource& resource) {
  Bitmaps& b = bitmaps();
  HBITMAP h = reinterpret_cast<HBITMAP>(b.next);
  b.next += 0x10;
  b.objects[h] = std::make_unique<BitmapObject>(
      BitmapObject{resource.id, resource.width, resource.height, resource.pixels});
  return h;
}

bool deleteBitmapObject(HBITMAP bitmap) { return bitmaps().objects.erase(bitmap) > 0; }

const BitmapObject* bitmapObject(HBITMAP bitmap) {
  auto& objects = bitmaps().objects;
  auto it = objects.find(bitmap);
  return it == objects.end() ? nullptr : it->second.get();
}

}  // namespace host::mfc

CBitmap::~CBitmap() { DeleteObject(); }

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
  DeleteObject();
  const BitmapResource* resource = host::mfc::findBitmap(nIDResource);
  if (!resource) return FALSE;
  m_hObject = host::mfc::createBitmapObject(*resource);
  return TRUE;
}

BOOL CBitmap::DeleteObject() {
  if (!m_hObject) return FALSE;
  host::mfc::deleteBitmapObject(static_cast<HBITMAP>(m_hObject));
  m_hObject = nullptr;
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const {
  const host::mfc::BitmapObject* b = host::mfc::bitmapObject(static_cast<HBITMAP>(m_hObject));
  if (!b || !pBitMap) return 0;
  *pBitMap = BITMAP{0, b->width, b->height, b->width * 4, 1, 32, nullptr};
  return static_cast<int>(sizeof(BITMAP));
}
