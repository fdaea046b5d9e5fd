#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "site/SiteStructure.h"

// Site structures for tests, built node by node as the parser leaves them.
class SiteTree {
 public:
  using Attributes = std::initializer_list<std::pair<const Text, Text>>;

  SiteTree() { m_site.m_Root.m_strName = u"site"; }
  ~SiteTree() { Flatten(); }

  CSiteStructure& Structure() { return m_site; }
  CSiteNode* Root() { return &m_site.m_Root; }

  static CSiteNode* Add(CSiteNode* parent, Text element, Attributes attributes = {}) {
    auto node = std::make_unique<CSiteNode>();
    node->m_strName = std::move(element);
    node->m_Attributes = attributes;
    node->m_pParent = parent;
    parent->m_Children.push_back(std::move(node));
    return parent->m_Children.back().get();
  }

 private:
  // Hands every node to one flat list before they go, so that deep trees are freed level by
  // level rather than by nested destructors.
  void Flatten() {
    std::vector<std::unique_ptr<CSiteNode>> all;
    for (auto& child : m_site.m_Root.m_Children) all.push_back(std::move(child));
    m_site.m_Root.m_Children.clear();
    for (size_t i = 0; i < all.size(); ++i) {
      for (auto& child : all[i]->m_Children) all.push_back(std::move(child));
      all[i]->m_Children.clear();
    }
  }

  CSiteStructure m_site;
};
