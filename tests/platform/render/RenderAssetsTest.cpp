// Pictures and materials as assets, and the sprite and material fields of scene files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestDir.h"
#include "TestWorld.h"
#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/object/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Image.h"

namespace pr::test {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

// A temporary asset root searched before the shipped assets.
class RenderAssetFiles : public ::testing::Test {
  protected:
    // The folders are made first because std::ofstream does not create missing directories, and
    // the tests write straight into them.
    void SetUp() override {
        std::filesystem::create_directories(dir / "pics");
        std::filesystem::create_directories(dir / "scenes");
        Assets::SetRoots({dir.path(), Assets::ShippedRoot()});
        Assets::Clear();
        // Throws away lines logged before the test, so that a test counting log lines sees only
        // its own.
        Debug::TakeNew();
    }
    void TearDown() override {
        Assets::ResetRoots();
        Assets::Clear();
    }
    // As a member it outlives TearDown, so the asset roots are put back before the folder is
    // deleted.
    RenderTestDir dir;
};

// The three cases cover a full name, a name without its extension, and a shipped vector picture.
// At 100 pixels per unit the 40-pixel bar is 0.4 units wide and the 120-pixel coin 1.2.
TEST_F(RenderAssetFiles, PicturesLoadAsWholeTextureSpritesAt100PixelsPerUnit) {
    RgbaImage png(40, 20);
    // One red row at y 5 lets the pixel check at the end notice a picture loaded with its rows
    // shifted or upside down.
    for (int x = 0; x < 40; ++x) png.Set(x, 5, {255, 0, 0, 255});
    ASSERT_TRUE(png.SavePNG(dir / "pics/bar.png"));
    struct Case {
        const char* path;
        int w, h;
    } cases[] = {{"pics/bar.png", 40, 20}, {"pics/bar", 40, 20}, {"art/ui/coin.svg", 120, 120}};
    for (const Case& c : cases) {
        auto sprite = Assets::Load<Sprite>(c.path);
        ASSERT_TRUE(sprite && *sprite) << c.path;
        EXPECT_EQ(sprite->rect().w, c.w) << c.path;
        EXPECT_EQ(sprite->rect().h, c.h) << c.path;
        EXPECT_EQ(sprite->texture()->width(), c.w) << c.path;
        EXPECT_FLOAT_EQ(sprite->pivot().x, 0.5f);
        EXPECT_FLOAT_EQ(sprite->pivot().y, 0.5f);
        EXPECT_FLOAT_EQ(sprite->WorldSize().x, c.w / 100.0f) << c.path;
    }
    // Both spellings must give the very same object, not two equal copies.
    EXPECT_EQ(Assets::Load<Sprite>("pics/bar.png"), Assets::Load<Sprite>("pics/bar"));
    EXPECT_EQ(Assets::Load<Sprite>("pics/bar.png")->texture()->GetPixel(3, 5),
              (Color32{255, 0, 0, 255}));
}

TEST_F(RenderAssetFiles, ABrokenPictureGivesNothingAndOneLineNamingIt) {
    std::ofstream(dir / "pics/broken.png") << "not a png";
    EXPECT_EQ(Assets::Load<Sprite>("pics/broken.png"), nullptr);
    // The second load must fail again without logging again, which is why exactly one line is
    // expected for two attempts.
    EXPECT_EQ(Assets::Load<Sprite>("pics/broken.png"), nullptr);
    auto lines = Debug::TakeNew();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr("broken.png"));
    EXPECT_EQ(Assets::Load<Sprite>("pics/missing.png"), nullptr);
}

TEST_F(RenderAssetFiles, MaterialsLoadByNameAndFromJson) {
    auto shine = Assets::Load<Material>("materials/Shine");
    ASSERT_NE(shine, nullptr);
    EXPECT_TRUE(shine->IsShine());
    EXPECT_GT(shine->GetFloat("_Width"), 0);
    std::filesystem::create_directories(dir / "materials");
    // The stream is a temporary that closes at the end of this statement, so the JSON is complete
    // on disk before the load below.
    std::ofstream(dir / "materials/Glow.json")
        << R"({"shader": "Shine", "floats": {"_Width": 0.3, "_Intensity": 1}})";
    auto glow = Assets::Load<Material>("materials/Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->GetFloat("_Width"), 0.3f);
    EXPECT_FLOAT_EQ(glow->GetFloat("_Intensity"), 1.0f);
    EXPECT_FALSE(Assets::Load<Material>("materials/Default")->IsShine());
}

// Parsing works on text alone, so this test needs no asset folder. Broken JSON gets the same
// message as JSON that is not an object, and a missing shader the same message as an unknown one.
TEST(RenderAssetsTest, InvalidMaterialsSayWhatIsWrong) {
    struct Case {
        const char* json;
        const char* why;
    } cases[] = {
        {"[1]", "JSON object"},
        {"{\"shader\": ", "JSON object"},
        {R"({"shader": "Glass"})", "\"Default\" or \"Shine\""},
        {R"({})", "\"Default\" or \"Shine\""},
        {R"({"shader": "Shine", "colour": 1})", "unknown material field \"colour\""},
        {R"({"shader": "Shine", "floats": {"_Width": "wide"}})", "\"_Width\" is not a number"},
        {R"({"shader": "Shine", "floats": [1]})", "map names to numbers"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_EQ(RenderAssets::ParseMaterial(c.json, error), nullptr) << c.json;
        EXPECT_THAT(error, HasSubstr(c.why)) << c.json;
    }
}

TEST_F(RenderAssetFiles, SceneFilesSetSpriteAndMaterialFields) {
    // The two objects differ on purpose: the coin names its picture in full and sets a material,
    // while the star leaves out the extension and gives null for the material.
    std::ofstream(dir / "scenes/Art.json") << R"({"objects": [
        {"name": "Coin", "components": [
            {"type": "SpriteRenderer", "sprite": "art/ui/coin.svg", "material": "materials/Shine"}]},
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Star", "rect": {"sizeDelta": [100, 100]}, "components": [
                {"type": "Image", "sprite": "art/ui/star_on", "material": null}]}]}]})";
    std::ofstream(dir / "scenes/Missing.json") << R"({"objects": [
        {"name": "Coin", "components": [{"type": "SpriteRenderer", "sprite": "art/ui/nope.svg"}]}]})";
    TestWorld w;
    w.world.scenes().SetBuilder(SceneLoader::Builder());
    w.world.LoadSceneNow("Art");
    Scene* scene = w.world.scenes().activeScene();
    ASSERT_EQ(scene->name(), "Art");
    auto* sr = scene->FindRoot("Coin")->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    // The field must hold the same sprite that a direct load returns.
    EXPECT_EQ(sr->sprite, Assets::Load<Sprite>("art/ui/coin.svg"));
    ASSERT_NE(sr->sharedMaterial, nullptr);
    EXPECT_TRUE(sr->sharedMaterial->IsShine());
    auto* image = scene->FindRoot("Canvas")->transform()->Find("Star")->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->rect().w, Assets::Load<Sprite>("art/ui/star_on.svg")->rect().w);
    EXPECT_EQ(image->material, nullptr);

    // Drops the lines of the first scene, so that the search below sees only what loading the
    // second one logs.
    Debug::TakeNew();
    w.world.LoadSceneNow("Missing");
    // One sprite that cannot be found leaves the scene without any roots: the coin is not kept
    // with an empty sprite field.
    EXPECT_TRUE(w.world.scenes().activeScene()->roots().empty());
    bool named = false;
    for (const std::string& line : Debug::TakeNew())
        named |= line.find("nope.svg") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace pr::test
