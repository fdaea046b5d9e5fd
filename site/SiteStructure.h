#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/Text.h"

// One element of the host's site structure text.
class CSiteNode {
 public:
  Text m_strName;
  std::vector<std::unique_ptr<CSiteNode>> m_Children;
  std::map<Text, Text> m_Attributes;
  CSiteNode* m_pParent = nullptr;
  size_t m_posNext = 0;
};

// The parsed site structure: folders, pages and bookmarks as the host describes them.
class CSiteStructure {
 public:
  virtual ~CSiteStructure() = default;

  // Discards the old tree and builds a new one from `text`.
  void Parse(TextView text);

  CSiteNode* GetFirstChild(CSiteNode* node);
  CSiteNode* GetNextChild(CSiteNode* node);
  Text GetAttribute(const CSiteNode* node, const Text& name) const;

  CSiteNode m_Root;
  CSiteNode* m_pCurrent = &m_Root;
};
