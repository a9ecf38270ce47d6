// A block reference's attributes follow its INSERT record in drawing files.
#include "host/db/blockreference.h"
#include "host/io/dxf_file_followers.h"
#include "host/rx/host_classes.h"

namespace {
std::vector<AcDbObjectId> attributesOf(const AcDbEntity* carrier) {
  std::vector<AcDbObjectId> out;
  if (const AcDbBlockReference* ref = AcDbBlockReference::cast(carrier))
    for (const AcDbObjectId& id : ref->attributeIds())
      if (!id.isErased()) out.push_back(id);
  return out;
}

void attach(AcDbEntity* carrier, AcDbObjectId attribute) {
  if (AcDbBlockReference* ref = AcDbBlockReference::cast(carrier)) ref->adoptAttribute(attribute);
}

host::rx::HostClassRegistrar g_registrar([] {
  AcDbBlockReference::rxInit();
  host::io::registerFollowers(AcDbBlockReference::desc(), attributesOf, attach, "ATTRIB");
});
}  // namespace
