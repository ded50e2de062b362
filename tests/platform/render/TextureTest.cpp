/*
 * Checks the pixel buffer of a texture and its copy on the GPU. Writes change memory and grow a
 * dirty rectangle, and Apply sends that rectangle to the GPU copy if there is one, then empties
 * it. The GPU copy is created by the first draw and goes away with its renderer, while the pixels
 * in memory stay. The first tests need no renderer; the later ones draw offscreen and read the
 * result back.
 */
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Quad.h"
#include "platform/render/Renderer.h"

namespace pr {
namespace {

TEST(RenderTexture, PixelsRoundTripInBothColourForms) {
    Texture t(5, 3);
    EXPECT_EQ(t.GetPixel(2, 1), Color32::Clear());
    t.SetPixel(2, 1, {10, 20, 30, 40});
    EXPECT_EQ(t.GetPixel(2, 1), (Color32{10, 20, 30, 40}));
    // Alpha is the top byte, then red, green and blue: 40, 10, 20, 30 are 0x28, 0x0A, 0x14, 0x1E.
    EXPECT_EQ(t.Row(1)[2], 0x280A141Eu) << "stored as ARGB8888";
    t.SetPixelF(4, 2, {1.0f, 0.5f, 0.0f, 0.25f});
    // Floats round to the nearest step: 0.5 * 255 = 127.5 gives 128 and 0.25 * 255 = 63.75 gives
    // 64.
    EXPECT_EQ(t.GetPixel(4, 2), (Color32{255, 128, 0, 64}));
    EXPECT_NEAR(t.GetPixelF(4, 2).g, 0.5f, 1.0f / 255);
}

TEST(RenderTexture, OutsideReadsClearAndOutsideWritesAreIgnored) {
    Texture t(4, 4);
    t.Fill(Color32::White());
    // Fill marks the texture dirty, so this empties the rectangle first; the last check then sees
    // just the writes outside.
    t.Apply();
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 4}}) {
        EXPECT_EQ(t.GetPixel(x, y), Color32::Clear()) << x << "," << y;
        t.SetPixel(x, y, Color32::Black());
    }
    EXPECT_EQ(t.dirtyRect().w, 0);
}

TEST(RenderTexture, RowsArePaddedToTheAlignment) {
    Texture t(33, 2);
    EXPECT_EQ(t.pitchBytes() % Texture::kRowAlignBytes, 0);
    // The stride counts pixels and can exceed the width, so code that walks rows must step by
    // stride.
    EXPECT_GE(t.stride(), 33);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t.Pixels()) % Texture::kRowAlignBytes, 0u);
}

TEST(RenderTexture, BottomUpOrderStartsWithTheLastRow) {
    Texture t(2, 2);
    t.SetPixel(0, 1, Color32{255, 0, 0, 255});  // bottom-left in memory order
    auto up = t.GetPixels(Texture::RowOrder::BottomUp);
    EXPECT_EQ(up[0].To32(), (Color32{255, 0, 0, 255}));
    auto down = t.GetPixels(Texture::RowOrder::TopDown);
    // In top-down order the pixel (0, 1) has index 1 * 2 + 0 = 2; bottom-up it has index 0.
    EXPECT_EQ(down[2].To32(), (Color32{255, 0, 0, 255}));

    Texture u(2, 2);
    ASSERT_TRUE(u.SetPixels(up, Texture::RowOrder::BottomUp));
    EXPECT_EQ(u.GetPixel(0, 1), (Color32{255, 0, 0, 255}));
    // A 2 x 2 texture needs exactly four colours, so three are refused.
    EXPECT_FALSE(u.SetPixels(std::vector<ColorF>(3), Texture::RowOrder::TopDown));
}

TEST(RenderTexture, CloneIsIndependent) {
    Texture t(3, 3);
    t.SetPixel(1, 1, Color32::White());
    auto c = t.Clone();
    c->SetPixel(1, 1, Color32::Black());
    EXPECT_EQ(t.GetPixel(1, 1), Color32::White());
    EXPECT_EQ(c->GetPixel(1, 1), Color32::Black());
}

TEST(RenderTexture, DirtyRectIsTheUnionOfChangesClippedToTheTexture) {
    Texture t(100, 100);
    t.MarkDirty({10, 20, 5, 5});
    // The two rects span x 10..35 and 30..40, y 20..25 and 5..7, so the union is x 10..40 and y
    // 5..25: 30 wide and 20 high.
    t.MarkDirty({30, 5, 10, 2});
    EXPECT_EQ(t.dirtyRect().x, 10);
    EXPECT_EQ(t.dirtyRect().y, 5);
    EXPECT_EQ(t.dirtyRect().w, 30);
    EXPECT_EQ(t.dirtyRect().h, 20);
    t.MarkDirty({90, 90, 50, 50});
    EXPECT_EQ(t.dirtyRect().x + t.dirtyRect().w, 100);
    EXPECT_EQ(t.dirtyRect().y + t.dirtyRect().h, 100);
    t.Apply();
    EXPECT_EQ(t.dirtyRect().w, 0);
    t.SetPixel(7, 8, Color32::White());
    // The union of columns 7 and 9 is three wide, as it takes in the untouched column 8.
    t.SetPixel(9, 8, Color32::White());
    EXPECT_EQ(t.dirtyRect().x, 7);
    EXPECT_EQ(t.dirtyRect().w, 3);
    EXPECT_EQ(t.dirtyRect().h, 1);
}

TEST(RenderTexture, HeadlessApplyUploadsNothing) {
    Texture t(16, 16);
    t.Fill(Color32::White());
    // Without a draw there is no GPU copy, so Apply has nowhere to send the pixels.
    t.Apply();
    EXPECT_FALSE(t.hasGpuTexture());
    EXPECT_EQ(t.bytesUploaded(), 0u);
}

// Draws the texture 1:1 at the canvas origin.
void DrawAtOrigin(Renderer& r, Texture& t) {
    // The first call for a texture also creates its GPU copy, which the tests below rely on.
    r.BeginFrame(Color32::Black());
    SDL_FRect at{0, 0, float(t.width()), float(t.height())};
    r.DrawQuad(&t, Renderer::kFullUv, Quad::FromRect(at), Color32::White());
}

TEST(RenderTexture, ChangedRectangleUploadMovesOnlyThatRectangle) {
    std::string error;
    auto r =
        Renderer::CreateOffscreen(Renderer::kReferenceWidth, Renderer::kReferenceHeight, &error);
    ASSERT_TRUE(r) << error;
    Texture t(1024, 1024);
    t.Fill(Color32{0, 0, 255, 255});
    DrawAtOrigin(*r, t);
    ASSERT_TRUE(t.hasGpuTexture());
    const auto afterCreate = t.bytesUploaded();
    // The first upload is the whole picture at four bytes a pixel, 4,194,304 bytes.
    EXPECT_EQ(afterCreate, 1024u * 1024u * 4u);

    // A 60 × 60 disc centred at (500, 300).
    for (int y = 270; y < 330; ++y)
        for (int x = 470; x < 530; ++x)
            if ((x - 500) * (x - 500) + (y - 300) * (y - 300) <= 30 * 30)
                t.SetPixel(x, y, Color32{255, 0, 0, 255});
    // The upload happens in Apply itself, as the byte count is read before the next draw.
    t.Apply();
    const auto moved = t.bytesUploaded() - afterCreate;
    EXPECT_GT(moved, 0u);
    // The changed box is 60 x 60 pixels, or 14,400 bytes; the limit allows twice that, far below a
    // full upload.
    EXPECT_LE(moved, 2u * 60u * 60u * 4u);

    DrawAtOrigin(*r, t);
    RgbaImage shot = r->ReadPixels();
    EXPECT_EQ(shot.At(500, 300), (Color32{255, 0, 0, 255})) << "the change reached the GPU copy";
    // This point is inside the uploaded box but off the disc (20² + 25² = 1025, more than 900), so
    // it shows that unchanged pixels in the box arrive intact.
    EXPECT_EQ(shot.At(480, 275), (Color32{0, 0, 255, 255})) << "outside the disc";
    EXPECT_EQ(shot.At(100, 900), (Color32{0, 0, 255, 255}));
}

TEST(RenderTexture, ChangesWithoutApplyStayOffTheGpu) {
    std::string error;
    auto r =
        Renderer::CreateOffscreen(Renderer::kReferenceWidth, Renderer::kReferenceHeight, &error);
    ASSERT_TRUE(r) << error;
    Texture t(8, 8);
    t.Fill(Color32::White());
    DrawAtOrigin(*r, t);
    // Drawing does not send pending changes: the second draw still shows white until Apply is
    // called.
    t.SetPixel(2, 2, Color32{0, 255, 0, 255});
    DrawAtOrigin(*r, t);
    EXPECT_EQ(r->ReadPixels().At(2, 2), Color32::White());
    t.Apply();
    DrawAtOrigin(*r, t);
    EXPECT_EQ(r->ReadPixels().At(2, 2), (Color32{0, 255, 0, 255}));
}

TEST(RenderTexture, ErasedPixelsShowWhatIsBehindAnOpaquePicture) {
    auto r =
        Renderer::CreateOffscreen(Renderer::kReferenceWidth, Renderer::kReferenceHeight, nullptr);
    ASSERT_TRUE(r);
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    Texture t(64, 64);
    t.Fill(red);
    // Each call clears to green first, so a see-through pixel reads green and not a leftover of
    // the previous frame.
    auto draw = [&] {
        r->BeginFrame(green);
        r->DrawQuad(&t, Renderer::kFullUv, Quad::FromRect({0, 0, 64, 64}), Color32::White());
        return r->ReadPixels();
    };
    EXPECT_EQ(draw().At(32, 32), red);
    EXPECT_TRUE(t.opaque());
    for (int y = 28; y < 36; ++y)
        for (int x = 28; x < 36; ++x) t.SetPixel(x, y, Color32::Clear());
    t.Apply();
    // The opaque state follows the pixels after Apply; it has to drop here for the green behind
    // the hole to show.
    EXPECT_FALSE(t.opaque());
    EXPECT_EQ(draw().At(32, 32), green);
    t.Fill(red);  // a restore makes it opaque again
    t.Apply();
    EXPECT_TRUE(t.opaque());
    EXPECT_EQ(draw().At(32, 32), red);
}

TEST(RenderTexture, OutlivesItsRenderer) {
    // The texture is declared outside the block so that the renderer is destroyed first.
    Texture t(8, 8);
    {
        std::string error;
        auto r = Renderer::CreateOffscreen(108, 192, &error);
        ASSERT_TRUE(r) << error;
        DrawAtOrigin(*r, t);
        EXPECT_TRUE(t.hasGpuTexture());
    }
    // The end of the renderer also clears the texture's link to its GPU copy.
    EXPECT_FALSE(t.hasGpuTexture());
    t.SetPixel(1, 1, Color32::White());
    t.Apply();  // must not touch the destroyed GPU copy
    EXPECT_EQ(t.GetPixel(1, 1), Color32::White());
}

}  // namespace
}  // namespace pr
