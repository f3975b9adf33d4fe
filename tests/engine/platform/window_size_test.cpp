#include "engine/platform/window_size.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FirstWindowSize, IsTheLargestWideWindowThatFitsWithItsFrame) {
    struct Case {
        glm::ivec2 Usable;
        glm::ivec2 Decorations;
        glm::ivec2 Expected;
    };
    const Case cases[] = {
        {{1280, 720}, {}, {1280, 720}},        {{960, 720}, {}, {960, 540}}, // narrow: the width decides
        {{3840, 2160}, {}, {3840, 2160}},                                    // large: no longer a ninth of the display
        {{3840, 2100}, {}, {3728, 2097}},                                    // a panel along one edge
        {{2560, 1080}, {}, {1920, 1080}},                                    // wide: the height decides
        {{1920, 1080}, {0, 30}, {1856, 1044}}, {{1920, 1080}, {8, 38}, {1840, 1035}},
        {{1366, 768}, {}, {1360, 765}},        {{10, 5}, {}, {10, 5}}, // too small for the shape: whatever there is
        {{100, 100}, {200, 200}, {1, 1}},
    };
    for (const auto& [usable, decorations, expected] : cases) {
        EXPECT_EQ(FirstWindowSize(usable, decorations), expected)
            << usable.x << "x" << usable.y << " less " << decorations.x << "x" << decorations.y;
    }
}

} // namespace
} // namespace Engine
