// Templates and bitmaps of a module: found while its resources are current, registration that
// refuses bad sets, and the resource override that the module's commands put round a dialog.
#include "dialog_fixture.h"
#include "host/mfc/controls_bitmap.h"
#include "host/mfc/extension_module.h"
#include "host/mfc/resource_registry.h"

namespace dlgtest {
namespace {

using Resources = DialogTest;

TEST_F(Resources, ADialogOutsideTheModulesScopeDoesNotFindItsTemplate) {
  actions(kSampleId, {"cancel"});
  {
    ModuleResourceScope hostOnly(host::mfc::hostInstance());
    CSampleDlg dlg;
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_TRUE(saw("[host] dialog template 900 not found")) << transcript();
    EXPECT_TRUE(dlg.events.empty()) << "OnInitDialog does not run";
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(session.input().size(), 1u) << "the dialog's action stays queued";
  }
  CSampleDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "inside the scope the same dialog opens";
  EXPECT_TRUE(session.input().empty());
}

TEST_F(Resources, ScopesMakeTheModuleCurrentAndRestoreWhatWasCurrent) {
  EXPECT_EQ(AfxGetResourceHandle(), sampleModule());
  {
    ModuleResourceScope inner(host::mfc::hostInstance());
    EXPECT_EQ(AfxGetResourceHandle(), host::mfc::hostInstance());
    EXPECT_EQ(host::mfc::findDialogTemplate(kSampleId), nullptr);
    {
      ModuleResourceScope again(sampleModule());
      HINSTANCE from = nullptr;
      const DialogTemplate* t = host::mfc::findDialogTemplate(kSampleId, &from);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(from, sampleModule());
      EXPECT_EQ(t->caption, "样例");
    }
    EXPECT_EQ(AfxGetResourceHandle(), host::mfc::hostInstance());
  }
  EXPECT_EQ(AfxGetResourceHandle(), sampleModule());
  AfxSetResourceHandle(nullptr);
  EXPECT_EQ(AfxGetResourceHandle(), sampleModule()) << "a null handle is refused";
}

TEST_F(Resources, TheDefaultScopeTakesTheNewestExtensionModule) {
  ModuleResourceScope hostOnly(host::mfc::hostInstance());
  {
    ModuleResourceScope none;
    EXPECT_EQ(AfxGetResourceHandle(), host::mfc::hostInstance()) << "no extension module: unchanged";
  }
  AFX_EXTENSION_MODULE state = {FALSE, nullptr, nullptr};
  ASSERT_TRUE(AfxInitExtensionModule(state, sampleModule()));
  new CDynLinkLibrary(state);
  {
    ModuleResourceScope newest;
    EXPECT_EQ(AfxGetResourceHandle(), sampleModule());
    actions(kSampleId, {"ok"});
    CSampleDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  EXPECT_EQ(AfxGetResourceHandle(), host::mfc::hostInstance());
  AfxTermExtensionModule(state);
  EXPECT_TRUE(host::mfc::resourceChain().empty());
}

TEST_F(Resources, BadSetsAreRefusedWhole) {
  static char other;
  HINSTANCE module = reinterpret_cast<HINSTANCE>(&other);
  using K = ControlKind;
  const DialogTemplate good{700, "x", 10, 10, "", {{.id = 1, .kind = K::kEdit}}};
  DialogTemplate twoControls = good;
  twoControls.controls.push_back({.id = 1, .kind = K::kButton});
  DialogTemplate labels = good;
  labels.id = 701;
  labels.controls.push_back({.caption = "a"});
  labels.controls.push_back({.caption = "b"});
  struct Case {
    const char* what;
    HINSTANCE module;
    std::vector<DialogTemplate> dialogs;
    std::vector<BitmapResource> bitmaps;
    const char* note;
  } cases[] = {
      {"no module", nullptr, {good}, {}, "no module handle"},
      {"twice", sampleModule(), {good}, {}, "registered already"},
      {"two templates", module, {good, good}, {}, "two dialog templates 700"},
      {"two controls", module, {twoControls}, {}, "two controls 1 in dialog template 700"},
      {"two bitmaps", module, {}, {{5, 1, 1, {}}, {5, 1, 1, {}}}, "two bitmaps 5"},
      {"pixels", module, {}, {{6, 2, 2, {1, 2, 3}}}, "bitmap 6 has 3 pixels for 2 x 2"},
  };
  for (const Case& c : cases) {
    session.transcript().clear();
    EXPECT_FALSE(host::mfc::registerResources(c.module, c.dialogs, c.bitmaps)) << c.what;
    EXPECT_TRUE(saw("[host] resources not registered: ") && saw(c.note)) << c.what << ": " << transcript();
    EXPECT_EQ(host::mfc::findBitmapIn(module, 5), nullptr) << c.what;
    EXPECT_FALSE(host::mfc::unregisterResources(module)) << c.what << ": nothing was registered";
  }
  EXPECT_TRUE(host::mfc::registerResources(module, {good, labels})) << "labels may share IDC_STATIC";
  {
    ModuleResourceScope scope2(module);
    EXPECT_NE(host::mfc::findDialogTemplate(701), nullptr);
  }
  EXPECT_TRUE(host::mfc::unregisterResources(module));
  ModuleResourceScope scope3(module);
  EXPECT_EQ(host::mfc::findDialogTemplate(700), nullptr) << "gone with the module";
}

TEST_F(Resources, BitmapsComeFromTheCurrentHandleThenTheChain) {
  CBitmap bmp;
  ASSERT_TRUE(bmp.LoadBitmap(kBitmapLower));
  BITMAP info{};
  EXPECT_EQ(bmp.GetBitmap(&info), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(info.bmWidth, 2);
  EXPECT_EQ(info.bmHeight, 1);
  const HBITMAP first = bmp;
  const host::mfc::BitmapObject* object = host::mfc::bitmapObject(first);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->pixels, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00}));
  ASSERT_TRUE(bmp.LoadBitmap(kBitmapMiddle)) << "a second load replaces the first bitmap";
  EXPECT_EQ(host::mfc::bitmapObject(first), nullptr);
  EXPECT_FALSE(bmp.LoadBitmap(999));
  EXPECT_EQ(bmp.GetSafeHandle(), nullptr);
  EXPECT_FALSE(bmp.DeleteObject());
  HBITMAP held = nullptr;
  {
    CBitmap scoped;
    ASSERT_TRUE(scoped.LoadBitmap(kBitmapUpper));
    held = scoped;
    EXPECT_NE(host::mfc::bitmapObject(held), nullptr);
  }
  EXPECT_EQ(host::mfc::bitmapObject(held), nullptr) << "the object deletes its bitmap";

  ModuleResourceScope hostOnly(host::mfc::hostInstance());
  EXPECT_FALSE(bmp.LoadBitmap(kBitmapLower)) << "the module is not current and not in the chain";
  AFX_EXTENSION_MODULE state = {FALSE, nullptr, nullptr};
  AfxInitExtensionModule(state, sampleModule());
  new CDynLinkLibrary(state);
  EXPECT_TRUE(bmp.LoadBitmap(kBitmapLower)) << "found through the resource chain";
  AfxTermExtensionModule(state);
}

}  // namespace
}  // namespace dlgtest
