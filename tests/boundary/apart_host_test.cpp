// A host built apart from the module, as another program would be: it sees the module's public
// headers only and reaches the module's code through the loaded module alone. It checks the
// element's operations sit in their slots, and that the link pass stays right whichever binary
// changes an element's item tree.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/EntryPoints.h"
#include "core/PavixExtension.h"

namespace {

class ApartHost : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = dlopen(SPOKEWISE_MODULE, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(handle_, nullptr) << dlerror();
    const auto create =
        reinterpret_cast<entry_points::CreateExtensionObjectFn>(dlsym(handle_, entry_points::kCreateExtensionObject));
    destroy_ =
        reinterpret_cast<entry_points::DeleteExtensionObjectFn>(dlsym(handle_, entry_points::kDeleteExtensionObject));
    ASSERT_TRUE(create && destroy_);
    element_ = create();
    ASSERT_NE(element_, nullptr);
  }
  void TearDown() override {
    if (element_) destroy_(element_);
    if (handle_) dlclose(handle_);
  }

  // The links in the order a host's pass reads them.
  std::vector<std::u16string> Links() {
    std::vector<std::u16string> links;
    for (int i = 0; i < element_->GetURLCount(); ++i) links.push_back(element_->GetURL(i));
    return links;
  }

  void* handle_ = nullptr;
  entry_points::DeleteExtensionObjectFn destroy_ = nullptr;
  CPavixExtension* element_ = nullptr;
};

CMenuItem Linked(const char16_t* url) {
  CMenuItem item;
  item.m_strURL = url;
  return item;
}

// The name of the function at `address` in the module, without its parameters.
std::string FunctionName(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_sname) return "?";
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status),
                                                         std::free);
  std::string name = status == 0 ? demangled.get() : info.dli_sname;
  name = name.substr(0, name.find('('));
  // Functions returning a library string carry the library's ABI tag in their names.
  const size_t tag = name.find("[abi:");
  return tag == std::string::npos ? name : name.substr(0, tag);
}

TEST_F(ApartHost, ModuleLinkedAndLoadedIsOneModule) {
  // This program links the module to call its exported item operations, and loads it as a host
  // does: both must be the same copy, or the module's state would be two.
  Dl_info linked{};
  ASSERT_TRUE(dladdr(reinterpret_cast<void*>(&item_array::ShapeGeneration), &linked));
  Dl_info loaded{};
  ASSERT_TRUE(dladdr(dlsym(handle_, entry_points::kCreateExtensionObject), &loaded));
  EXPECT_EQ(linked.dli_fbase, loaded.dli_fbase);
}

TEST_F(ApartHost, OperationsSitInTheirSlots) {
  // The Itanium layout gives the virtual destructor two entries (complete and deleting); every
  // other operation follows in declaration order.
  const std::vector<std::string> expected = {"~CPavixExtension",
                                             "~CPavixExtension",
                                             "GetVersion",
                                             "Draw",
                                             "Properties",
                                             "GetHtml",
                                             "GetHeaderHtml",
                                             "CopyFiles",
                                             "Move",
                                             "Serialize",
                                             "UseDIV",
                                             "GetMinimumSize",
                                             "GetBkColor",
                                             "GetBkImage",
                                             "GetUniqueName",
                                             "SetUniqueName",
                                             "SetSiteStructure",
                                             "SetID",
                                             "IncludePngFix",
                                             "GetURLCount",
                                             "GetURL",
                                             "SetURL",
                                             "GetStartofPageHTML",
                                             "GetAssetCount",
                                             "GetAssetFileName",
                                             "SetAssetFileName",
                                             "GetDocumentReadyScript",
                                             "IncludeResource",
                                             "GetTheme",
                                             "SetPublishFolders",
                                             "SetRootFolder",
                                             "SetSharedFolder",
                                             "SetStyleSheet",
                                             "GetBeginOfBodyHTML",
                                             "GetEndOfBodyHTML",
                                             "GetCSS",
                                             "IncludeFonts",
                                             "GetDisplayMode",
                                             "LoadBreakpointData",
                                             "GetBreakPointCSS"};
  void* const* slots = *reinterpret_cast<void* const* const*>(element_);
  for (size_t slot = 0; slot < expected.size(); ++slot)
    EXPECT_EQ(FunctionName(slots[slot]), "CPavixExtension::" + expected[slot]) << "entry " << slot;
}

TEST_F(ApartHost, SubItemsAppendedByTheHostAreNumbered) {
  for (int i = 0; i < 5; ++i) element_->SetURL(i, (u"u" + std::u16string(1, char16_t(u'0' + i))).c_str());
  int counter = -1;
  CMenuItem* first = element_->GetMenuItem(0, counter, nullptr);
  ASSERT_NE(first, nullptr);
  first->m_SubItems.Add(Linked(u"s0"));
  first->m_SubItems.Add(Linked(u"s1"));
  EXPECT_EQ(Links(), (std::vector<std::u16string>{u"u0", u"s0", u"s1", u"u1", u"u2", u"u3", u"u4"}));
}

TEST_F(ApartHost, ItemsReplacedByTheHostAreNeverReadFreed) {
  EXPECT_EQ(element_->GetURL(0), u"");
  element_->m_MenuItems.RemoveAll();
  element_->m_MenuItems.Add(Linked(u"only"));
  element_->SetURL(0, u"changed");
  EXPECT_EQ(Links(), std::vector<std::u16string>{u"changed"});
}

TEST_F(ApartHost, TreeEditedBetweenEveryReadAndWrite) {
  // Each step changes the tree's shape in a way that moves later numbers or frees storage, then
  // writes and reads one link by number; the links are then checked against a walk of our own.
  CMenuItemArray& top = element_->m_MenuItems;
  std::vector<std::u16string> expected;
  for (int step = 0; step < 40; ++step) {
    switch (step % 4) {
      case 0: top.InsertAt(0, Linked(u"front")); break;
      case 1: top[0].m_SubItems.Add(Linked(u"child")); break;
      case 2: top.RemoveAt(top.GetSize() - 1); break;
      case 3: top.Reserve(static_cast<int>(top.Capacity()) + 64); break;
    }
    const std::u16string mark = u"step" + std::u16string(1, char16_t(u'A' + step % 26));
    element_->SetURL(1, mark.c_str());
    EXPECT_EQ(element_->GetURL(1), mark) << "step " << step;
  }
  VisitPreorder(top, [&](const CMenuItem& item) { return expected.push_back(item.m_strURL), true; });
  EXPECT_EQ(Links(), expected);
}

}  // namespace
