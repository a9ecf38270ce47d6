// Writes a drawing made through the host for a third-party reader to check: layers with GB
// names, linetypes, text styles, a block with an attribute definition, dictionaries with
// xrecords, and one entity of each kind the tests know. Entities are made from DXF records
// through the classes the host has for them (kept raw where it has none), so the same program
// checks every entity class as the classes join the host.
//
//   veska_dxf_sample OUT.dxf
//
// (A program of its own, not a GoogleTest folder program: hence .cc, which tests/ does not
// collect.)
#include <cstdio>
#include <string>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/symboltables.h"
#include "host/db/xrecord.h"
#include "host/io/dxf_file_followers.h"
#include "host/io/dxf_objects.h"
#include "host/io/raw_entity.h"
#include "host/win/pathmap.h"

namespace {

// Model space: handles from 1000 on; the block's entities from 2000 on.
const char* kModelSpace =
    "0\nLINE\n5\n1001\n100\nAcDbEntity\n8\n地层\n100\nAcDbLine\n10\n0.0\n20\n0.0\n30\n0.0\n"
    "11\n100.0\n21\n50.0\n31\n0.0\n"
    "0\nLWPOLYLINE\n5\n1002\n100\nAcDbEntity\n8\n钻孔\n100\nAcDbPolyline\n90\n3\n70\n1\n43\n0.0\n"
    "10\n0.0\n20\n0.0\n10\n10.0\n20\n0.0\n42\n0.5\n10\n10.0\n20\n10.0\n"
    "0\nCIRCLE\n5\n1003\n100\nAcDbEntity\n8\n地层\n62\n1\n100\nAcDbCircle\n10\n5.0\n20\n5.0\n"
    "30\n0.0\n40\n2.5\n"
    "0\nARC\n5\n1004\n100\nAcDbEntity\n8\n0\n6\nDASHED\n100\nAcDbCircle\n10\n0.0\n20\n0.0\n30\n0.0\n"
    "40\n3.0\n100\nAcDbArc\n50\n30.0\n51\n120.0\n"
    "0\nTEXT\n5\n1005\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n1.0\n20\n2.0\n30\n0.0\n40\n2.5\n"
    "1\n钻孔 ZK-1\n7\n汉字\n100\nAcDbText\n"
    "0\nINSERT\n5\n1006\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockReference\n66\n1\n2\n钻孔符号\n"
    "10\n30.0\n20\n40.0\n30\n0.0\n"
    "0\nATTRIB\n5\n1007\n330\n1006\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n30.0\n20\n40.0\n"
    "30\n0.0\n40\n2.0\n1\nZK-1\n7\n汉字\n100\nAcDbAttribute\n2\n孔号\n70\n0\n"
    "0\nSEQEND\n5\n1008\n330\n1006\n100\nAcDbEntity\n8\n0\n"
    "0\nSOLID\n5\n1009\n100\nAcDbEntity\n8\n0\n100\nAcDbTrace\n10\n0.0\n20\n0.0\n30\n0.0\n"
    "11\n1.0\n21\n0.0\n31\n0.0\n12\n0.0\n22\n1.0\n32\n0.0\n13\n1.0\n23\n1.0\n33\n0.0\n"
    "0\nHATCH\n5\n100A\n100\nAcDbEntity\n8\n0\n62\n2\n100\nAcDbHatch\n10\n0.0\n20\n0.0\n30\n0.0\n"
    "210\n0.0\n220\n0.0\n230\n1.0\n2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n3\n72\n0\n73\n1\n93\n4\n"
    "10\n0.0\n20\n0.0\n10\n4.0\n20\n0.0\n10\n4.0\n20\n4.0\n10\n0.0\n20\n4.0\n97\n0\n75\n0\n76\n1\n"
    "98\n0\n"
    "0\nSPLINE\n5\n100B\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n210\n0.0\n220\n0.0\n230\n1.0\n"
    "70\n8\n71\n3\n72\n8\n73\n4\n74\n0\n42\n1e-10\n43\n1e-10\n40\n0.0\n40\n0.0\n40\n0.0\n40\n0.0\n"
    "40\n1.0\n40\n1.0\n40\n1.0\n40\n1.0\n10\n0.0\n20\n0.0\n30\n0.0\n10\n1.0\n20\n2.0\n30\n0.0\n"
    "10\n3.0\n20\n2.0\n30\n0.0\n10\n4.0\n20\n0.0\n30\n0.0\n";

const char* kBlock =
    "0\nCIRCLE\n5\n2001\n100\nAcDbEntity\n8\n0\n100\nAcDbCircle\n10\n0.0\n20\n0.0\n30\n0.0\n"
    "40\n1.0\n"
    "0\nATTDEF\n5\n2002\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n0.0\n20\n-2.0\n30\n0.0\n"
    "40\n2.0\n1\n\n7\n汉字\n100\nAcDbAttributeDefinition\n3\n孔号?\n2\n孔号\n70\n0\n";

bool fail(const std::string& what) {
  std::fprintf(stderr, "veska_dxf_sample: %s\n", what.c_str());
  return false;
}

// The records of `text` appended to the block in order; attributes go to the reference
// before them where the host knows the reference's followers.
bool appendRecords(AcDbDatabase* db, AcDbObjectId blockId, const char* text) {
  host::dxf::TagReader reader(text);
  auto* block = AcDbBlockTableRecord::cast(blockId.stub()->object);
  AcDbEntity* carrier = nullptr;
  const host::io::FollowerRule* rule = nullptr;
  for (;;) {
    AcDbObject* made = nullptr;
    host::io::RawRecord raw;
    std::string error;
    Acad::ErrorStatus es = host::io::readObjectRecord(reader, db, made, raw, error);
    if (es == Acad::eEndOfFile) return true;
    if (es != Acad::eOk) return fail(error);
    if (!made) {
      host::db::RawObject* r = nullptr;
      if (host::io::addRawObject(db, raw, host::db::RawObject::Kind::kEntity, r, error) != Acad::eOk)
        return fail(error);
      made = r;
    }
    auto* ent = AcDbEntity::cast(made);
    if (!ent) return fail("not an entity: " + raw.type);
    if (rule && raw.type == "SEQEND") {  // the writer makes its own
      host::db::ObjectStub* stub = made->stub();
      stub->object = nullptr;
      delete made;
      rule = nullptr;
      continue;
    }
    AcDbObject::HostAccess access(ent), blockAccess(block);
    if (rule && carrier) {
      ent->setOwnerId(carrier->objectId());
      AcDbObject::HostAccess carrierAccess(carrier);
      rule->attach(carrier, ent->objectId());
      continue;
    }
    if (ent->ownerId().isNull() || !ent->ownerId().isValid()) ent->setOwnerId(blockId);
    block->adoptEntity(ent->objectId());
    carrier = ent;
    rule = host::io::followerRule(ent->isA());
  }
}

AcDbObjectId addLayer(AcDbLayerTable* layers, const char* name, int color, AcDbObjectId lt) {
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  AcCmColor c;
  c.setColorIndex(static_cast<Adesk::UInt16>(color));
  layer->setColor(c);
  layer->setLinetypeObjectId(lt);
  AcDbObjectId id;
  layers->add(id, layer);
  layer->close();
  return id;
}

void addXrecord(AcDbDictionary* dict, const char* name, resbuf* chain) {
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  dict->setAt(name, x, id);
  x->setFromRbChain(chain);
  acutRelRb(chain);
  x->close();
}

bool build(AcDbDatabase* db) {
  AcDbLinetypeTable* linetypes = nullptr;
  db->getLinetypeTable(linetypes, AcDb::kForWrite);
  auto* dashed = new AcDbLinetypeTableRecord;
  dashed->setName("DASHED");
  dashed->setComments("Dashed __ __ __");
  dashed->setPatternLength(0.75);
  dashed->setNumDashes(2);
  dashed->setDashLengthAt(0, 0.5);
  dashed->setDashLengthAt(1, -0.25);
  AcDbObjectId dashedId;
  linetypes->add(dashedId, dashed);
  dashed->close();
  linetypes->close();

  AcDbTextStyleTable* styles = nullptr;
  db->getTextStyleTable(styles, AcDb::kForWrite);
  auto* hz = new AcDbTextStyleTableRecord;
  hz->setName("汉字");
  hz->setFileName("simsun.ttf");
  hz->setXScale(0.8);
  styles->add(hz);
  hz->close();
  styles->close();

  AcDbLayerTable* layers = nullptr;
  db->getLayerTable(layers, AcDb::kForWrite);
  addLayer(layers, "地层", 3, dashedId);
  const AcDbObjectId holes = addLayer(layers, "钻孔", 1, db->continuousLinetype());
  layers->close();
  if (AcDbLayerTableRecord* l = nullptr; acdbOpenObject(l, holes, AcDb::kForWrite) == Acad::eOk) {
    l->setIsOff(true);
    l->close();
  }

  AcDbBlockTable* blocks = nullptr;
  db->getBlockTable(blocks, AcDb::kForWrite);
  auto* zk = new AcDbBlockTableRecord;
  zk->setName("钻孔符号");
  zk->setOrigin(AcGePoint3d(1, 2, 0));
  AcDbObjectId zkId;
  blocks->add(zkId, zk);
  zk->close();
  blocks->close();
  if (!appendRecords(db, zkId, kBlock) || !appendRecords(db, db->modelSpaceId(), kModelSpace))
    return false;

  AcDbDictionary* nod = nullptr;
  db->getNamedObjectsDictionary(nod, AcDb::kForWrite);
  auto* kr = new AcDbDictionary;
  AcDbObjectId krId;
  nod->setAt("KR_DICT", kr, krId);
  nod->close();
  addXrecord(kr, "Scale", acutBuildList(70, 70, 0));
  addXrecord(kr, "GaoCheng", acutBuildList(40, 40.0, 0));
  addXrecord(kr, "说明", acutBuildList(1, "地质剖面", 0));
  kr->close();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: veska_dxf_sample OUT.dxf\n");
    return 2;
  }
  AcDbDatabase db(true, true);
  if (!build(&db)) return 1;
  const Acad::ErrorStatus es = db.saveAs(host::hostPath(argv[1]).c_str());
  if (es != Acad::eOk) {
    fail(std::string("not saved: ") + acadErrorStatusText(es));
    return 1;
  }
  return 0;
}
