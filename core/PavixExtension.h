#pragma once

#include <vector>

#include "element/ElementData.h"
#include "platform/Archive.h"
#include "platform/DeviceContext.h"
#include "platform/Export.h"
#include "platform/Geometry.h"
#include "platform/Text.h"
#include "platform/Window.h"

// One radial menu element on a page. The host drives it through the virtual operations only,
// in the slot order below, which a host compiled against this header shares. Texts handed in
// are copied; texts handed out are new values the caller owns.
class SPOKEWISE_EXPORT CPavixExtension : public ElementData {
 public:
  CPavixExtension();
  virtual ~CPavixExtension();  // slot 0

  virtual int GetVersion();                                                       // slot 1
  virtual void Draw(HDC dc, const RECT* rect);                                    // slot 2
  virtual void Properties(HWND parent);                                           // slot 3
  virtual Text GetHtml(const char16_t* unused);                                   // slot 4
  virtual Text GetHeaderHtml();                                                   // slot 5
  virtual int CopyFiles(const char16_t* root, const char16_t* unused);            // slot 6
  virtual void Move(const RECT* rect);                                            // slot 7
  virtual void Serialize(Archive& ar);                                            // slot 8
  virtual int UseDIV();                                                           // slot 9
  virtual void GetMinimumSize(int& width, int& height);                           // slot 10
  virtual Text GetBkColor();                                                      // slot 11
  virtual Text GetBkImage();                                                      // slot 12
  virtual Text GetUniqueName();                                                   // slot 13
  virtual void SetUniqueName(const char16_t* name);                               // slot 14
  virtual void SetSiteStructure(const char16_t* text);                            // slot 15
  virtual void SetID(int id);                                                     // slot 16
  virtual int IncludePngFix();                                                    // slot 17
  virtual int GetURLCount();                                                      // slot 18
  virtual Text GetURL(int index);                                                 // slot 19
  virtual void SetURL(int index, const char16_t* url);                            // slot 20
  virtual Text GetStartofPageHTML();                                              // slot 21
  virtual int GetAssetCount();                                                    // slot 22
  virtual Text GetAssetFileName(int index);                                       // slot 23
  virtual void SetAssetFileName(int index, const char16_t* name);                 // slot 24
  virtual Text GetDocumentReadyScript();                                          // slot 25
  virtual void IncludeResource(TextList& resources);                              // slot 26
  virtual Text GetTheme();                                                        // slot 27
  virtual void SetPublishFolders(const TextList& folders);                        // slot 28
  virtual void SetRootFolder(const char16_t* folder);                             // slot 29
  virtual void SetSharedFolder(const char16_t* folder);                           // slot 30
  virtual void SetStyleSheet(const char16_t* styleSheet);                         // slot 31
  virtual Text GetBeginOfBodyHTML();                                              // slot 32
  virtual Text GetEndOfBodyHTML();                                                // slot 33
  virtual Text GetCSS();                                                          // slot 34
  virtual void IncludeFonts(TextList& fonts);                                     // slot 35
  virtual int GetDisplayMode();                                                   // slot 36
  virtual void LoadBreakpointData(int key, int unused);                           // slot 37
  virtual Text GetBreakPointCSS(int unused1, int unused2, int key, int unused4);  // slot 38

  // Every stored setting back to its default, and the five default items appended.
  void SetDefaults();
  // Records the current font size under the current breakpoint key.
  void StoreBreakpointData();
  Text GetEasing() const;

  // The item with depth-first number `index`, walking `parent`'s sub-items (or the top level
  // when null) and counting on from `counter`; callers start the counter at -1.
  CMenuItem* GetMenuItem(int index, int& counter, CMenuItem* parent);
  int GetURLCountMenu(const CMenuItem& item) const;

  Text GetRealURL(TextView url);
  // Lower-cases the folder list in place, as the host's own lookups expect.
  Text GetPublishSubFolder(TextView path);
  Text PrepareImagesFolder(TextView root, TextView filePath);
  void CopyLinkedFiles(TextView root, const CMenuItem& item);

 private:
  // The items in depth-first order, for the host's link pass; rebuilt after any change of shape.
  CMenuItem* ItemByNumber(int index);
  std::vector<CMenuItem*> m_preorder;
  unsigned long long m_preorderGeneration = ~0ull;
};
