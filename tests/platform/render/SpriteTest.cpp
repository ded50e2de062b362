/*
 * Checks the geometry a sprite derives from its texture, pixel rect, pivot and pixels per unit.
 * The rect divided by the texture size gives the UVs, the rect divided by pixels per unit gives
 * the world size, and the pivot decides where the corners lie around the local origin. No renderer
 * is needed.
 */
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

TEST(RenderSprite, SizeUvAndCornersFollowRectPivotAndPixelsPerUnit) {
    auto tex = std::make_shared<Texture>(400, 200);
    // In the second case a 200 x 100 rect at (100, 50) of a 400 x 200 texture gives UVs 0.25,
    // 0.25, 0.5, 0.5 and a size of 2 x 1. Pivot (0, 0) is the bottom-left, so the top-left corner
    // is (0, 1).
    const struct {
        SDL_Rect rect;
        SDL_FPoint pivot;
        float ppu;
        SDL_FPoint size;
        SDL_FRect uv;
        SDL_FPoint topLeft, bottomRight;
    } cases[] = {
        {{0, 0, 400, 200}, {0.5f, 0.5f}, 100, {4, 2}, {0, 0, 1, 1}, {-2, 1}, {2, -1}},
        {{100, 50, 200, 100}, {0, 0}, 100, {2, 1}, {0.25f, 0.25f, 0.5f, 0.5f}, {0, 1}, {2, 0}},
        {{0, 0, 400, 200}, {1, 1}, 50, {8, 4}, {0, 0, 1, 1}, {-8, 0}, {0, -4}},
    };
    for (const auto& c : cases) {
        Sprite s(tex, c.rect, c.pivot, c.ppu);
        EXPECT_FLOAT_EQ(s.WorldSize().x, c.size.x);
        EXPECT_FLOAT_EQ(s.WorldSize().y, c.size.y);
        const SDL_FRect uv = s.UvRect();
        EXPECT_FLOAT_EQ(uv.x, c.uv.x);
        EXPECT_FLOAT_EQ(uv.y, c.uv.y);
        EXPECT_FLOAT_EQ(uv.w, c.uv.w);
        EXPECT_FLOAT_EQ(uv.h, c.uv.h);
        // Corner 0 is the top-left and corner 2 the one diagonally opposite, with y pointing up.
        const auto k = s.LocalCorners();
        EXPECT_FLOAT_EQ(k[0].x, c.topLeft.x);
        EXPECT_FLOAT_EQ(k[0].y, c.topLeft.y);
        EXPECT_FLOAT_EQ(k[2].x, c.bottomRight.x);
        EXPECT_FLOAT_EQ(k[2].y, c.bottomRight.y);
    }
}

TEST(RenderSprite, WholeTextureDefaultsAndBadPixelsPerUnit) {
    Sprite whole(std::make_shared<Texture>(150, 50));
    EXPECT_EQ(whole.rect().w, 150);
    EXPECT_FLOAT_EQ(whole.WorldSize().x, 1.5f);
    // Zero pixels per unit cannot be used as a divisor, so the default replaces it.
    Sprite bad(std::make_shared<Texture>(100, 100), {0, 0, 100, 100}, {0.5f, 0.5f}, 0.0f);
    EXPECT_FLOAT_EQ(bad.pixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    EXPECT_FALSE(Sprite());
}

}  // namespace
}  // namespace pr
