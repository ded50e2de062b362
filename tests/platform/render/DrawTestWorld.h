#pragma once
// A headless world with the render module drawing offscreen at a quarter of the reference
// size (pictures read back at the reference size), a white-background main camera at the
// origin (100 canvas pixels per world unit) and a full-screen canvas.
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace pr::test {

inline constexpr Color32 kRed{230, 30, 30, 255}, kBlue{30, 60, 230, 255}, kGreen{30, 200, 60, 255},
    kYellow{240, 220, 20, 255}, kWhite{255, 255, 255, 255};

inline bool Near(Color32 a, Color32 b, int tol = 12) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

inline Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// A w × h texture of one colour.
inline std::shared_ptr<Texture> SolidTexture(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture>(w, h);
    t->Fill(c);
    return t;
}

struct DrawTestWorld {
    TestWorld w;
    RenderModule* render;
    Camera* camera;
    GameObject* canvas;

    explicit DrawTestWorld(int width = 270, int height = 480)
        : render(w.world.AddModule(std::make_unique<RenderModule>(w.world))) {
        render->SetOffscreenSize(width, height);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color::white();
        canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        auto* rt = static_cast<RectTransform*>(canvas->transform());
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        rt->SetAnchoredPosition({0, 0});
    }

    SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Sprite> sprite, Vec2 at,
                              int order = 0, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = std::move(sprite);
        sr->sortingOrder = order;
        return sr;
    }
    SpriteRenderer* AddSquare(const char* name, Color32 c, Vec2 at, int order = 0,
                              GameObject* parent = nullptr) {
        return AddSprite(name, std::make_shared<Sprite>(SolidTexture(100, 100, c)), at, order,
                         parent);
    }
    // A UI object of the given size centred at a reference-screen point (y up).
    GameObject* AddUi(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas, true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(centre);
        return go;
    }
    Image* AddImage(const char* name, Vec2 centre, Vec2 size, Color32 c) {
        auto* image = AddUi(name, centre, size)->AddComponent<Image>();
        image->color = ToColor(c);
        return image;
    }

    // The picture at the reference size (1080 × 1920, y down).
    RgbaImage Draw() {
        std::string error;
        Renderer* r = render->RenderNow(&error);
        EXPECT_NE(r, nullptr) << error;
        return r ? r->ReadPixels() : RgbaImage(1080, 1920);
    }
};

}  // namespace pr::test
