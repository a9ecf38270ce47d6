#include "host/io/drawing_view.h"

#include <unordered_map>

#include "host/db/database.h"
#include "host/db/entity_recording.h"
#include "host/db/symboltables.h"
#include "host/gi/recorder.h"

namespace host::io {

namespace {

struct LayerLook {
  bool hidden = false;
  Adesk::UInt16 color = 7;
};

class Layers {
 public:
  const LayerLook& of(AcDbObjectId id) {
    auto it = m_looks.find(id.stub());
    if (it != m_looks.end()) return it->second;
    LayerLook look;
    const auto* layer = id.stub() && id.stub()->object && !id.stub()->erased
                            ? AcDbLayerTableRecord::cast(id.stub()->object)
                            : nullptr;
    if (layer) {
      AcDbObject::HostAccess access(layer);
      look.hidden = layer->isOff() || layer->isFrozen();
      look.color = layer->color().colorIndex();
      if (look.color < 1 || look.color > 255) look.color = 7;
    }
    return m_looks.emplace(id.stub(), look).first->second;
  }

 private:
  std::unordered_map<const host::db::ObjectStub*, LayerLook> m_looks;
};

}  // namespace

std::string modelSpaceSvg(AcDbDatabase* db, const host::gi::SvgOptions& options) {
  host::gi::Recorder recorder;
  Layers layers;
  const AcDbObjectId modelId = db ? db->modelSpaceId() : AcDbObjectId();
  const auto* model = modelId.stub() && modelId.stub()->object
                          ? AcDbBlockTableRecord::cast(modelId.stub()->object)
                          : nullptr;
  if (model) {
    for (const AcDbObjectId& id : model->entityIds()) {
      auto* ent = id.stub() && id.stub()->object && !id.isErased()
                      ? AcDbEntity::cast(id.stub()->object)
                      : nullptr;
      if (!ent) continue;
      AcDbObject::HostAccess access(ent);
      if (ent->visibility() != AcDb::kVisible || layers.of(ent->layerId()).hidden) continue;
      recorder.setTraits(host::db::traitsOf(*ent));
      ent->worldDraw(&recorder);
    }
  }
  std::vector<host::gi::Primitive> shown = recorder.takePrimitives();
  std::erase_if(shown, [&](const host::gi::Primitive& p) { return layers.of(p.layer).hidden; });
  host::gi::SvgOptions view = options;
  if (!view.resolveColor) {
    view.resolveColor = [&layers](Adesk::UInt16 color, AcDbObjectId layer) -> Adesk::UInt16 {
      if (color == 256) return layers.of(layer).color;
      return color >= 1 && color <= 255 ? color : 7;
    };
  }
  return host::gi::writeSvg(shown, view);
}

}  // namespace host::io
