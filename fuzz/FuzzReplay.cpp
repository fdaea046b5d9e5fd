// Replays the inputs a fuzzer once found (tests/fuzz_findings/NAME/) through that fuzzer's own
// checks, as unit tests: linked with one fuzzer's source in place of libFuzzer's main.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Findings() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(FUZZ_FINDINGS)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzFinding : public testing::TestWithParam<fs::path> {};

TEST_P(FuzzFinding, PassesTheFuzzersChecks) {
  std::ifstream in(GetParam(), std::ios::binary);
  const std::vector<uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(input.empty()) << GetParam();
  EXPECT_EQ(LLVMFuzzerTestOneInput(input.data(), input.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Replay, FuzzFinding, testing::ValuesIn(Findings()), [](const auto& info) {
  std::string name = info.param.filename().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
