#include "site/SiteStructure.h"

void CSiteStructure::Parse(TextView) {
  m_Root = CSiteNode();
  m_pCurrent = &m_Root;
}

CSiteNode* CSiteStructure::GetFirstChild(CSiteNode* node) {
  node->m_posNext = 0;
  return GetNextChild(node);
}

CSiteNode* CSiteStructure::GetNextChild(CSiteNode* node) {
  if (node->m_posNext >= node->m_Children.size()) return nullptr;
  return node->m_Children[node->m_posNext++].get();
}

Text CSiteStructure::GetAttribute(const CSiteNode* node, const Text& name) const {
  auto it = node->m_Attributes.find(name);
  return it == node->m_Attributes.end() ? Text() : it->second;
}
