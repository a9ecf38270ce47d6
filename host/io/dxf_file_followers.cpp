#include "host/io/dxf_file_followers.h"

#include <map>

#include "host/rx/rxclass.h"

namespace host::io {

namespace {
std::map<const AcRxClass*, FollowerRule>& rules() {
  static std::map<const AcRxClass*, FollowerRule> table;
  return table;
}
}  // namespace

void registerFollowers(AcRxClass* carrierClass, FollowersOf followers, AttachFollower attach,
                       const char* firstType) {
  if (!carrierClass) return;
  if (!followers || !attach || !firstType || !*firstType) {
    rules().erase(carrierClass);
    return;
  }
  rules()[carrierClass] = FollowerRule{followers, attach, firstType};
}

const FollowerRule* followerRule(const AcRxClass* cls) {
  if (rules().empty()) return nullptr;
  for (; cls; cls = cls->myParent()) {
    auto it = rules().find(cls);
    if (it != rules().end()) return &it->second;
  }
  return nullptr;
}

}  // namespace host::io
