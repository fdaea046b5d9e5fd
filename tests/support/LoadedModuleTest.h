#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/module/ExtensionModule.h"

// A test of the host's code over the module the build made (SPOKEWISE_MODULE), loaded before
// each case as `spokewise` loads it.
class LoadedModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    module_ = ExtensionModule::Load(SPOKEWISE_MODULE, error);
    ASSERT_TRUE(module_) << error;
  }

  std::unique_ptr<ExtensionModule> module_;
};
