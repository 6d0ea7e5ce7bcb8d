// The printf fallback of the shortest float text (used where the library has no float to_chars)
// must write what to_chars writes.
#include <gtest/gtest.h>

#include <charconv>
#include <limits>

#include "engine/core/Compat.h"

namespace roomie {
namespace {

TEST(CompatTest, ShortestTextByPrintfMatchesToChars) {
    const float cases[] = {60.0f, 59.99998f, 0.0f, -0.0f, 1.0f, -2.5f, 0.1f, 1.0f / 3.0f, 0.000123f, 1.5e-7f,
                           1e20f, 123456.7f, 16777216.0f, 3.4028235e38f, std::numeric_limits<float>::denorm_min(),
                           1.0f / 0.0166667f};
    for (const float v : cases) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, v);
        EXPECT_EQ(compat::ShortestTextByPrintf(v), std::string(buf, res.ptr)) << "for " << buf;
    }
}

}  // namespace
}  // namespace roomie
