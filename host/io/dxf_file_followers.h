#pragma once
// Entities that other entities carry in the file right after themselves: a block reference's
// attributes (ATTRIB ... SEQEND after an INSERT whose group 66 is 1). The class of the carrier
// registers how to list its followers and how to take one back; the DXF file writer then
// writes the followers and a SEQEND after the carrier, and the reader gives each follower
// record to the carrier. A follower is owned by its carrier, not by the block.
#include <string>
#include <vector>

#include "host/db/entity.h"

class AcRxClass;

namespace host::io {

using FollowersOf = std::vector<AcDbObjectId> (*)(const AcDbEntity* carrier);
// Called with the carrier open for the host's writing and the follower already resident and
// owned by the carrier.
using AttachFollower = void (*)(AcDbEntity* carrier, AcDbObjectId follower);

struct FollowerRule {
  FollowersOf followers = nullptr;
  AttachFollower attach = nullptr;
  std::string firstType;  // the DXF type whose record, right after a carrier, starts them
};

// Registers the rule for a class and the classes derived from it; a second registration of
// the class replaces the first. Null functions remove the rule. The followers of a carrier
// start with a record of `firstType` right after it and end at SEQEND.
void registerFollowers(AcRxClass* carrierClass, FollowersOf followers, AttachFollower attach,
                       const char* firstType = "ATTRIB");

// The rule of the entity's class or its nearest registered parent; null when none.
const FollowerRule* followerRule(const AcRxClass* cls);

}  // namespace host::io
