#pragma once
// Readable names for the cases of a parameterized test: ctest and gtest show the name instead
// of the bytes of the case.
#include <cctype>
#include <string>
#include <string_view>

namespace numora::testing {

// A case's description as a test name: letters and digits kept, every other run of characters
// one underscore ("empty Enter, type 1" -> "empty_Enter_type_1").
inline std::string CaseName(std::string_view what) {
  std::string name;
  for (const char c : what) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "case" : name;
}

// The name generator for suites whose cases carry their description in `what`.
struct NameFromWhat {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return CaseName(info.param.what);
  }
};

}  // namespace numora::testing
