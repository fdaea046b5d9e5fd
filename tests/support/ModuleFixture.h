#pragma once

#include <QtTest>
#include <memory>
#include <string>

#include "host/module/ExtensionModule.h"
#include "support/TemporarySettings.h"

// What the tests that drive the editor stand on: the module the build made (SPOKEWISE_MODULE),
// loaded once as `spokewise` loads it, and a settings store of the test's own around each case.
class ModuleFixture {
 public:
  // For initTestCase: loads the module, or fails the test saying why it cannot.
  void Load() {
    std::string error;
    module_ = ExtensionModule::Load(SPOKEWISE_MODULE, error);
    QVERIFY2(module_, error.c_str());
  }
  // For init and cleanup.
  void StartCase() { settings_ = std::make_unique<TemporarySettings>(); }
  void EndCase() { settings_.reset(); }

  const ExtensionModule& Module() const { return *module_; }

 private:
  std::unique_ptr<ExtensionModule> module_;
  std::unique_ptr<TemporarySettings> settings_;
};
