#pragma once
// The build number, from the text resource "build_number" (a decimal 32-bit integer, white
// space around it allowed). Read once; every later call returns the stored result, also a
// 0 that stands for a failure. The debug menu's info page shows it. Main thread.
#include <cstdint>
#include <optional>

namespace Plinth::AppDeclinations {

class BuildNumber {
public:
    static constexpr const char* fileName = "build_number";

    /// 0 in the editor, and (logged as an exception) when the resource is missing or not
    /// a 32-bit number.
    static std::int32_t GetBuildNumber();

private:
    friend struct BuildInfoTestAccess;
    static inline std::optional<std::int32_t> cachedBuildNumber;
};

} // namespace Plinth::AppDeclinations
