// The site structure parser against a parser that follows the document's rules one character at
// a time, with a tag buffer and an in-tag flag, on the texts the host makes, on the benchmark's
// texts, on those texts with characters changed, on random texts of the characters that matter,
// and on the fuzz corpus: every tree the same. SPOKEWISE_SITE_CORPUS names a further folder of
// texts, such as the corpus a fuzzing run grows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "host/project/SiteStructureText.h"
#include "site/SiteStructure.h"
#include "site/SiteTreeText.h"
#include "support/FileBytes.h"
#include "support/SiteOfPages.h"
#include "support/SiteText.h"

namespace {

struct ReferenceNode {
  Text name;
  std::map<Text, Text> attributes;
  std::vector<std::unique_ptr<ReferenceNode>> children;
  ReferenceNode* parent = nullptr;
};

enum class Kind { Ignored, Opening, Closing, SelfClosing };

bool IsWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

Text Trimmed(const Text& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsWhite(text[first])) ++first;
  while (last > first && IsWhite(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::map<Text, Text> AttributesOf(const Text& text) {
  std::map<Text, Text> attributes;
  size_t at = 0;
  for (;;) {
    const size_t equals = text.find(u'=', at);
    if (equals == Text::npos) break;
    const Text name = Trimmed(text.substr(at, equals - at));
    const size_t open = text.find(u'"', equals + 1);
    if (open == Text::npos) {
      attributes[name] = Text();
      break;
    }
    const size_t close = text.find(u'"', open + 1);
    if (close == Text::npos) {
      attributes[name] = text.substr(open + 1);
      break;
    }
    attributes[name] = text.substr(open + 1, close - open - 1);
    at = close + 1;
  }
  return attributes;
}

class ReferenceParser {
 public:
  explicit ReferenceParser(TextView text) {
    Text buffer;
    bool inTag = false;
    for (const char16_t c : text) {
      if (c == u'<') {
        buffer = u"<";
        inTag = true;
      } else if (c == u'>') {
        buffer += u'>';
        Act(buffer);
        buffer.clear();
        inTag = false;
      } else if (inTag) {
        buffer += c;
      }
    }
  }

  Text Tree() const {
    Text out;
    Print(root_, 0, out);
    return out;
  }

 private:
  void Act(const Text& buffer) {
    Text content;
    Kind kind = Kind::Opening;
    char16_t previous = 0;
    for (const char16_t c : buffer) {
      if (previous == u'<') {
        if (c == u'!' || c == u'?') {
          kind = Kind::Ignored;
          break;
        }
        if (c == u'/')
          kind = Kind::Closing;
        else if (c != u'<' && c != u'>')
          content += c;
      } else if (previous == u'/' && c == u'>') {
        if (!content.empty()) content.pop_back();
        kind = Kind::SelfClosing;
      } else if (c != u'<' && c != u'>') {
        content += c;
      }
      previous = c;
    }
    if (kind == Kind::Ignored) return;
    if (kind != Kind::Closing) {
      const size_t blank = content.find(u' ');
      const Text name = content.substr(0, blank);
      const Text attributes = blank == Text::npos ? Text() : Trimmed(content.substr(blank + 1));
      if (root_.name.empty()) {
        root_.name = name;
        root_.attributes = AttributesOf(attributes);
      } else {
        auto node = std::make_unique<ReferenceNode>();
        node->name = name;
        node->attributes = AttributesOf(attributes);
        node->parent = current_;
        current_->children.push_back(std::move(node));
        current_ = current_->children.back().get();
      }
    }
    if (kind != Kind::Opening && current_->parent) current_ = current_->parent;
  }

  static void Print(const ReferenceNode& node, size_t depth, Text& out) {
    out += Text(2 * depth, u' ') + u"[" + node.name + u"]";
    for (const auto& [name, value] : node.attributes) out += u" " + name + u"=\"" + value + u"\"";
    out += u'\n';
    for (const auto& child : node.children) Print(*child, depth + 1, out);
  }

  ReferenceNode root_;
  ReferenceNode* current_ = &root_;
};

// Counts the texts compared, and says the first few that differ.
class Comparison {
 public:
  void Check(TextView text) {
    ++compared_;
    const Text expected = ReferenceParser(text).Tree();
    CSiteStructure fresh;
    fresh.Parse(text);
    // A document that parsed another text first gives the same tree.
    reused_.Parse(text);
    if (SiteTreeText(fresh.m_Root) == expected && SiteTreeText(reused_.m_Root) == expected) return;
    if (++differing_ <= 5) ADD_FAILURE() << "the trees differ for: " << text::ToUtf8(text);
  }
  size_t compared() const { return compared_; }
  size_t differing() const { return differing_; }

 private:
  CSiteStructure reused_;
  size_t compared_ = 0;
  size_t differing_ = 0;
};

std::vector<Text> GeneratedTexts() {
  std::vector<Text> texts;
  for (const size_t pages : {0, 1, 2, 10, 100, 1000}) {
    const Project project = SiteOfPages(pages);
    texts.push_back(SiteStructureText(project));
    if (pages) texts.push_back(SiteStructureText(project, pages / 2));
  }
  for (const size_t bytes : {1000, 20000, 200000}) texts.push_back(text::FromAscii(SiteText(bytes)));
  return texts;
}

// The characters that shape tags and attributes, and some that do not, in runs: among them ones
// whose low byte is "<", ">", "=" or '"', and ones past 0x8000.
const TextView kPieces[] = {u"<",  u">",    u"/",   u"!",    u"?",      u"=",      u"\"",           u" ",
                            u"\t", u"\r\n", u"a",   u"page", u"name",   u"url",    u"x y",          u"\u4E2D",
                            u"</", u"/>",   u"=\"", u"\" ",  u"\u013C", u"\u023E", u"\u013D\u0122", u"\uFF1C\uFF1E"};

Text RandomText(std::mt19937& random) {
  std::uniform_int_distribution<size_t> length(0, 120), piece(0, std::size(kPieces) - 1);
  Text text;
  for (size_t count = length(random); count > 0; --count) text += kPieces[piece(random)];
  return text;
}

// `text` with a few characters changed, added or taken away.
Text Mutated(Text text, std::mt19937& random) {
  std::uniform_int_distribution<size_t> edits(1, 6), piece(0, std::size(kPieces) - 1);
  for (size_t count = edits(random); count > 0 && !text.empty(); --count) {
    const size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(random);
    switch (random() % 3) {
      case 0: text[at] = kPieces[piece(random)].front(); break;
      case 1: text.insert(at, kPieces[piece(random)]); break;
      default: text.erase(at, 1 + random() % 8);
    }
  }
  return text;
}

// Tags, some of them changed, repeated in any order: a parser that remembers what the tag
// before was like must read each tag as if alone.
Text RepeatedTags(std::mt19937& random) {
  const TextView kTags[] = {u"<page name=\"p\" url=\"./p.html\"/>",
                            u"</page name=\"p\" url=\"./p.html\" />",
                            u"</x />",
                            u"<folder name=\"F\">",
                            u"</folder>",
                            u"<bookmark name=\"top\"/>",
                            u"<a>",
                            u"<!-- c -->"};
  std::uniform_int_distribution<size_t> tag(0, std::size(kTags) - 1), count(2, 12);
  std::vector<Text> pool;
  for (int i = 0; i < 3; ++i)
    pool.push_back(random() % 2 ? Text(kTags[tag(random)]) : Mutated(Text(kTags[tag(random)]), random));
  Text text = u"<site>";
  for (size_t n = count(random); n > 0; --n) text += pool[random() % pool.size()] + (random() % 2 ? u"\n  " : u"");
  return text;
}

std::vector<Text> FilesIn(const std::filesystem::path& folder) {
  std::vector<Text> texts;
  if (!std::filesystem::is_directory(folder)) return texts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    texts.push_back(text::FromUtf8OrWindows1252(ReadFile(entry.path())));
  }
  return texts;
}

TEST(SiteParseReference, EveryTreeIsTheOneTheRulesBuild) {
  Comparison comparison;
  std::mt19937 random(29);
  const std::vector<Text> generated = GeneratedTexts();
  for (const Text& text : generated) comparison.Check(text);
  // Small sites changed here and there: a text the host might make, gone wrong.
  const Text small = SiteStructureText(SiteOfPages(12), 4);
  for (int i = 0; i < 20000; ++i) comparison.Check(Mutated(small, random));
  for (int i = 0; i < 20000; ++i) comparison.Check(RandomText(random));
  for (int i = 0; i < 20000; ++i) comparison.Check(RepeatedTags(random));
  size_t corpus = 0;
  std::vector<std::filesystem::path> folders{FUZZ_FINDINGS};
  if (const char* more = std::getenv("SPOKEWISE_SITE_CORPUS")) folders.emplace_back(more);
  for (const auto& folder : folders)
    for (const Text& text : FilesIn(folder)) {
      comparison.Check(text);
      ++corpus;
    }
  EXPECT_EQ(comparison.differing(), 0u);
  std::cout << comparison.compared() << " texts compared (" << corpus << " from the fuzz corpus), "
            << comparison.differing() << " differing\n";
}

}  // namespace
