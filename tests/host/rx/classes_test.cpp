#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/xrecord.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdictionary.h"
#include "host/session/session.h"

namespace {

class Probe : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(Probe);
};
ACRX_DXF_DEFINE_MEMBERS(Probe, AcDbObject, 25, 0, 0xFF, PROBE, ProbeApp)

TEST(Classes, HostClassesFormAHierarchy) {
  host::Session session({});
  EXPECT_STREQ(AcDbDictionary::desc()->name(), "AcDbDictionary");
  EXPECT_EQ(AcDbDictionary::desc()->myParent(), AcDbObject::desc());
  EXPECT_EQ(AcDbObject::desc()->myParent(), AcRxObject::desc());
  AcDbXrecord x;
  EXPECT_TRUE(x.isKindOf(AcDbObject::desc()));
  EXPECT_FALSE(x.isKindOf(AcDbDictionary::desc()));
  EXPECT_EQ(AcDbXrecord::cast(&x), &x);
  EXPECT_EQ(AcDbDictionary::cast(&x), nullptr);
  EXPECT_EQ(AcDbDictionary::cast(nullptr), nullptr);
  EXPECT_STREQ(AcDbXrecord::desc()->dxfName(), "XRECORD");
}

TEST(Classes, RegistrationCreatesByNameAndRefusesASecondClassOfTheName) {
  host::Session session({});
  Probe::rxInit();
  AcRxClass* cls = Probe::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(acrxClassDictionary->at("Probe"), cls);
  EXPECT_EQ(cls->dwgVersion(), 25);
  EXPECT_EQ(cls->proxyFlags(), 0xFF);
  EXPECT_STREQ(cls->dxfName(), "PROBE");
  EXPECT_STREQ(cls->appName(), "ProbeApp");
  EXPECT_EQ(cls->myParent(), AcDbObject::desc());
  AcRxObject* made = cls->create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), cls);
  delete made;

  EXPECT_EQ(newAcRxClass("Probe", "AcDbObject"), nullptr);
  EXPECT_NE(session.transcript().commandLine().find("registered already"), std::string::npos);

  deleteAcRxClass(cls);
  Probe::gpDesc = nullptr;
  EXPECT_EQ(acrxClassDictionary->at("Probe"), nullptr);
  EXPECT_EQ(Probe::desc(), nullptr);
}

TEST(Classes, ParentsRegisteredLaterAreLinkedByTheHierarchyRebuild) {
  host::Session session({});
  AcRxClass* child = newAcRxClass("LateChild", "LateParent");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->myParent(), nullptr);
  AcRxClass* parent = newAcRxClass("LateParent", "AcRxObject");
  acrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), parent);
  EXPECT_TRUE(child->isDerivedFrom(AcRxObject::desc()));
  deleteAcRxClass(parent);
  EXPECT_EQ(child->myParent(), nullptr);  // no dangling parent
  deleteAcRxClass(child);
}

TEST(Classes, ServiceDictionaryHoldsNamedObjectsWithoutOwningThem) {
  AcRxDictionary* services = acrxServiceDictionary;
  ASSERT_NE(services, nullptr);
  AcDbDatabase db(false, true);
  EXPECT_EQ(services->atPut("TEST_DB", &db), nullptr);
  EXPECT_EQ(services->at("TEST_DB"), &db);
  EXPECT_EQ(services->remove("TEST_DB"), &db);
  EXPECT_FALSE(services->has("TEST_DB"));
}

}  // namespace
