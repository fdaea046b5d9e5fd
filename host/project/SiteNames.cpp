/*
 * Decides which names a site may use for its pages, folders and bookmarks, and checks a whole
 * project against those rules. The functions that look at one name return an empty string when it
 * is fine, else a phrase that reads on after the name. CheckSite puts the two together and throws
 * at the first problem. Whether two names are the same is decided on their folded form, so names
 * that differ only in case or in how an accent is encoded clash.
 */
#include "host/project/SiteNames.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace {

// The longest file name most file systems take, in bytes.
constexpr size_t kMostNameBytes = 255;
// Slashes are not listed because IsPlainFileName has refused them by the time this is used.
constexpr TextView kFileNameForbidden = u" \"<>#?%&:*|'";
constexpr TextView kFolderNameForbidden = u"\"<>/\\";
constexpr TextView kReservedBookmarkPrefix = u"spokewise-";

// The second range takes in DEL (0x7F) and the control characters from 0x80 to 0x9F.
bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool HasUnpairedSurrogate(TextView name) {
  for (size_t at = 0; at < name.size(); ++at) {
    // A high half followed by a low one is stepped over as a pair, so a low half met by the loop
    // itself has no partner. D83D DE00 passes; DE00 alone, or D83D at the end, does not.
    if (IsHighSurrogate(name[at]) && at + 1 < name.size() && IsLowSurrogate(name[at + 1]))
      ++at;
    else if (IsHighSurrogate(name[at]) || IsLowSurrogate(name[at]))
      return true;
  }
  return false;
}

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool EndsWithNoCase(TextView value, TextView ending) {
  // The length comes first because the subtraction is unsigned and would wrap for a value shorter
  // than the ending.
  return value.size() >= ending.size() && text::EqualsNoCase(value.substr(value.size() - ending.size()), ending);
}

// A name in a message: a control character shows as \xNN, so that the message is one line and
// a zero character does not end it.
std::string Quoted(TextView name) {
  std::string shown;
  for (const char byte : text::ToUtf8(name)) {
    // Compared as unsigned, since the bytes of letters beyond ASCII may be negative as plain char
    // and would then be escaped too.
    if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) {
      shown += byte;
      continue;
    }
    // Room for the four characters of an escape such as \x0A and the closing zero.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(byte));
    shown += escaped;
  }
  return "\"" + shown + "\"";
}

// `text` in Unicode normalisation form C; as it is when ICU cannot take it.
Text Normalized(const Text& text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  if (U_FAILURE(status)) return text;
  const auto* source = reinterpret_cast<const UChar*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  // Asks only for the length, so the overflow error is the expected answer here and not a failure.
  const int32_t needed = unorm2_normalize(nfc, source, length, nullptr, 0, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return text;
  Text normalized(size_t(needed), u'\0');
  // Must be cleared, because ICU functions do nothing when they are handed a failed status.
  status = U_ZERO_ERROR;
  unorm2_normalize(nfc, source, length, reinterpret_cast<UChar*>(normalized.data()), needed, &status);
  return U_FAILURE(status) ? text : normalized;
}

Text CaseFolded(const Text& text) {
  UErrorCode status = U_ZERO_ERROR;
  const auto* source = reinterpret_cast<const UChar*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  // Folding can lengthen a text, as when ß becomes ss, so the length is asked for first, as in
  // Normalized.
  const int32_t needed = u_strFoldCase(nullptr, 0, source, length, U_FOLD_CASE_DEFAULT, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return text;
  Text folded(size_t(needed), u'\0');
  status = U_ZERO_ERROR;
  u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), needed, source, length, U_FOLD_CASE_DEFAULT, &status);
  return U_FAILURE(status) ? text : folded;
}

// The names seen so far, each as a volume that folds case and normalises names may keep it.
class FoldedNames {
 public:
  // False when a name that folds alike was added before.
  bool Add(TextView name) { return names_.insert(FoldedName(name)).second; }

 private:
  std::unordered_set<Text> names_;
};

// Does nothing for an empty problem. Otherwise the two parts make one sentence, such as: the
// folder "a/b" holds one of " < > / \.
void Require(const std::string& problem, const std::string& what) {
  if (!problem.empty()) throw ProjectError(what + " " + problem);
}

}  // namespace

bool IsPlainFileName(TextView name) {
  // The zero character needs a search of its own, because the list of slashes is a literal that
  // ends at its first zero.
  return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"/\\") == TextView::npos &&
         name.find(u'\0') == TextView::npos;
}

std::string PageFileNameProblem(TextView fileName) {
  if (!IsPlainFileName(fileName)) return "is not a plain file name";
  if (!EndsWithNoCase(fileName, u".html") && !EndsWithNoCase(fileName, u".htm")) return "does not end in .html or .htm";
  if (std::any_of(fileName.begin(), fileName.end(), IsControl)) return "holds a control character";
  if (HasUnpairedSurrogate(fileName)) return "holds an unpaired surrogate";
  // Counted in UTF-8 bytes, not characters: 126 times é and .html are 131 characters but 257
  // bytes, and are refused.
  if (text::ToUtf8(fileName).size() > kMostNameBytes) return "is longer than 255 bytes";
  // Catches a name such as ".html", which passes the ending check but leaves nothing before the
  // dot.
  if (PageName(fileName).empty()) return "has no name before its extension";
  if (fileName.find_first_of(kFileNameForbidden) != TextView::npos)
    return "holds a blank or one of \" < > # ? % & : * | '";
  return {};
}

// Blanks are allowed here, unlike in a page's file name.
std::string FolderNameProblem(TextView name) {
  if (name.empty()) return "is empty";
  if (name.find_first_of(kFolderNameForbidden) != TextView::npos) return "holds one of \" < > / \\";
  if (std::any_of(name.begin(), name.end(), IsControl)) return "holds a control character";
  if (text::ToUtf8(name).size() > kMostNameBytes) return "is longer than 255 bytes";
  return {};
}

std::string BookmarkNameProblem(TextView name) {
  // The test for empty must come first, since front() needs a character.
  if (name.empty() || !IsAsciiLetter(name.front())) return "does not begin with a letter (A to Z)";
  if (!std::all_of(name.begin(), name.end(),
                   [](char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'-' || c == u'_'; }))
    return "holds a character other than letters, digits, - and _";
  // Compared without case, so "Spokewise-top" is refused as well.
  if (text::StartsWithNoCase(name, kReservedBookmarkPrefix))
    return "begins with spokewise-, which the page's own ids use";
  return {};
}

Text PageName(TextView fileName) {
  // The last dot counts: "a.b.html" gives "a.b". A name without a dot is returned whole.
  const size_t dot = fileName.rfind(u'.');
  return Text(dot == TextView::npos ? fileName : fileName.substr(0, dot));
}

// Normalised again after folding, because folding can take a character apart: U+01F0 folds to j
// and U+030C, which the last step joins again.
Text FoldedName(TextView name) { return Normalized(CaseFolded(Normalized(Text(name)))); }

void CheckSite(const Project& project) {
  FoldedNames folders;
  // Holds the names exactly as written. A page must name its folder in the same spelling, so
  // "help" does not find "Help", although the two could not both be folders.
  const std::unordered_set<Text> folderSet(project.folders.begin(), project.folders.end());
  for (const Text& folder : project.folders) {
    Require(FolderNameProblem(folder), "the folder " + Quoted(folder));
    if (!folders.Add(folder)) throw ProjectError("there are two folders named " + Quoted(folder));
  }
  FoldedNames pageNames;
  for (const ProjectPage& page : project.pages) {
    const std::string label = "page " + Quoted(page.title) + ": " + Quoted(page.fileName);
    Require(PageFileNameProblem(page.fileName), label);
    // One set serves all pages whatever their folder, and the extension is left out, so index.html
    // and index.htm clash even in different folders.
    if (!pageNames.Add(PageName(page.fileName)))
      throw ProjectError(label + " names the page " + Quoted(PageName(page.fileName)) + " as another page does");
    // An empty folder is the site's top and needs no entry in the list.
    if (!page.folder.empty() && !folderSet.count(page.folder))
      throw ProjectError("page " + Quoted(page.title) + " is in the folder " + Quoted(page.folder) +
                         ", which the project does not have");
    // Made anew for each page, so two pages may use the same bookmark name.
    FoldedNames bookmarks;
    for (const ProjectBookmark& bookmark : page.bookmarks) {
      Require(BookmarkNameProblem(bookmark.name),
              "page " + Quoted(page.title) + ": the bookmark " + Quoted(bookmark.name));
      if (!bookmarks.Add(bookmark.name))
        throw ProjectError("page " + Quoted(page.title) + " has two bookmarks named " + Quoted(bookmark.name));
    }
  }
}
