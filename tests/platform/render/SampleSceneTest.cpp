// A small scene of the game's own art drawn through the whole render module and compared with
// its reference picture (also shown in the documentation as docs/sample-scene.png).
#include <gtest/gtest.h>

#include "DrawTestWorld.h"
#include "platform/assets/Assets.h"
#include "platform/render/ImageCompare.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Text.h"

namespace pr::test {
namespace {

// Building the struct fills the world through d, which is declared first so that it is ready when
// the constructor body runs. World positions are in units around the screen centre: at 100 pixels
// a unit, Haha at (-2.6, 3.2) lands at canvas (280, 640).
struct SampleScene {
    DrawTestWorld d{1080, 1920};

    SampleScene() {
        d.camera->backgroundColor = {0.2f, 0.2f, 0.3f, 1};
        // The explicit orders stack the picture: background -10, card 0, faces 1, coin 2. They
        // hold whatever order these lines are in.
        Sprite("Background", "art/ui/bg_gameplay.svg", {0, 0}, -10);
        Sprite("Haha", "art/emoji/haha.svg", {-2.6f, 3.2f}, 1);
        SpriteRenderer* think = Sprite("Think", "art/emoji/think.svg", {2.6f, 3.2f}, 1);
        think->flipX = true;
        think->transform()->localRotation = 15;
        SpriteRenderer* card = Sprite("Card", "art/chapters/card_human.svg", {0, -1.2f}, 0);
        card->transform()->localScale = {1.2f, 1.2f, 1};
        SpriteRenderer* coin = Sprite("Coin", "art/ui/coin.svg", {1.6f, -3.4f}, 2);
        // The shared material goes on first, so that the float set through material() on the next
        // line applies to this one.
        coin->sharedMaterial = Assets::Load<Material>("materials/Shine");
        coin->material()->SetFloat("_TimeController", 0.5f);
        coin->color = {1, 0.9f, 0.8f, 1};

        auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
        // The heights go up and down so that the line has bends as well as a taper, from 25 pixels
        // wide to 8.
        line->positions = {{-4, 1, 0}, {-2, 1.8f, 0}, {0, 0.9f, 0}, {2, 1.8f, 0}, {4, 1, 0}};
        line->startWidth = 0.25f;
        line->endWidth = 0.08f;
        line->startColor = {0.17f, 0.14f, 0.25f, 1};
        line->endColor = {0.9f, 0.3f, 0.4f, 1};

        // UI positions count up from the bottom: a centre at y 1760 is canvas y 160, near the top.
        auto* title = d.AddUi("Title", {540, 1760}, {1000, 160})->AddComponent<Text>();
        title->text = "Which one is hiding the key?";
        title->fontSize = 64;
        title->color = Color::white();
        title->outlineColor = {0.17f, 0.14f, 0.25f, 1};
        title->outlineWidth = 4;
        Image* frame = d.AddImage("Frame", {540, 1580}, {900, 60}, kWhite);
        frame->sprite = Assets::Load<pr::Sprite>("art/ui/progress_frame.svg");
        // The fill repeats the frame's centre and size, so moving one means moving both or the bar
        // no longer lines up.
        Image* fill = d.AddImage("Fill", {540, 1580}, {900, 60}, kWhite);
        fill->sprite = Assets::Load<pr::Sprite>("art/ui/progress_fill.svg");
        fill->type = ImageType::Filled;
        fill->fillAmount = 0.6f;
        Image* next = d.AddImage("btnNext", {540, 260}, {360, 140}, kWhite);
        next->sprite = Assets::Load<pr::Sprite>("art/ui/btn_next.svg");
        // An alpha of 160 out of 255 makes the badge blend with what lies behind it.
        Image* dim = d.AddImage("Badge", {150, 260}, {160, 160}, {255, 255, 255, 160});
        dim->sprite = Assets::Load<pr::Sprite>("art/ui/btn_hint.svg");
        dim->preserveAspect = true;
        auto* caption = d.AddUi("Caption", {540, 110}, {900, 80})->AddComponent<Text>();
        caption->text = "Level 12";
        caption->fontSize = 44;
        // The caption names its face while the title leaves it unset, so both ways of choosing a
        // font appear in the picture.
        caption->font = "DejaVuSans";
        caption->color = {0.17f, 0.14f, 0.25f, 1};
    }

    // This method hides the type of the same name inside the struct, hence pr::Sprite in the code.
    // A missing picture is recorded as a failure by EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    SpriteRenderer* Sprite(const char* name, const char* art, Vec2 at, int order) {
        auto sprite = Assets::Load<pr::Sprite>(art);
        EXPECT_TRUE(sprite) << art;
        return d.AddSprite(name, sprite, at, order);
    }
};

TEST(SampleSceneTest, MatchesTheReferencePicture) {
    SampleScene scene;
    RgbaImage shot = scene.d.Draw();
    const auto referenceFile =
        std::filesystem::path(PR_SOURCE_DIR) / "tests/fixtures/render/sample_scene.png";
    std::string error;
    auto reference = RgbaImage::Load(referenceFile, &error);
    std::string why;
    // The && keeps Match from running on a reference that did not load; in that case error holds
    // the reason and why stays empty.
    const bool match = reference && ImageCompare::Match(shot, *reference, 16, 0.005, &why);
    if (!match) {
        // The picture is written on failure, under a fixed name, so a later failing run replaces
        // it.
        const auto actual = std::filesystem::temp_directory_path() / "sample-scene-actual.png";
        shot.SavePNG(actual);
        ADD_FAILURE() << (reference ? why : error) << "; this run's picture: " << actual;
    }
}

}  // namespace
}  // namespace pr::test
