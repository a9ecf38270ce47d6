#pragma once
// What a block of the working drawing shows as single-line texts, for the template tests.
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/db/text.h"

namespace frametest {

// The strings of the block's texts (attribute definitions included), in drawing order.
inline std::vector<std::string> textsOf(const char* blockName) {
  std::vector<std::string> out;
  AcDbBlockTable* table = nullptr;
  acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForRead);
  AcDbBlockTableRecord* block = nullptr;
  if (table->getAt(blockName, block, AcDb::kForRead) == Acad::eOk) {
    for (const AcDbObjectId& id : block->entityIds()) {
      AcDbEntity* e = nullptr;
      if (id.isErased() || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
      if (AcDbText* t = AcDbText::cast(e)) out.push_back(t->textStringConst());
      e->close();
    }
    block->close();
  }
  table->close();
  return out;
}

}  // namespace frametest
