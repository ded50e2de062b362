#pragma once
// A gameplay world for the play modes: the gameplay screen of the gameplay tests plus a main
// camera, the erase brush on the screen's erase object, and helpers that write pictures and
// level templates into the test's asset folder and drive the pointer in world units.
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gameplay/GameplayWorld.h"
#include "platform/assets/Assets.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzles/erase/Eraser.h"

namespace pr::test {

// World units to reference-screen pixels for the camera at the origin (100 pixels a unit).
inline Vec2 ScreenOf(Vec2 world) {
    return {world.x * 100 + 540, world.y * 100 + 960};
}

// The test's own asset folder, searched before the shipped assets: level templates and the
// pictures they show.
class AssetFolder {
  public:
    AssetFolder() {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("pr-modes-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~AssetFolder() { std::filesystem::remove_all(root_); }
    void Install() const {
        Assets::SetRoots({root_, Assets::ShippedRoot()});
        Assets::Clear();
    }
    void WriteTemplate(const std::string& resourcePath, const json& object) const {
        auto file = root_ / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << object.dump(2);
    }
    // A w × h PNG of one colour at this asset path.
    void WritePicture(const std::string& path, int w, int h, Uint8 alpha = 255) const {
        auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 40, alpha));
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }

  private:
    std::filesystem::path root_;
};

class ModesWorld : public GameplayWorld {
  public:
    ModesWorld() {
        assets.Install();
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->tag = "MainCamera";
        cam = camObject->AddComponent<Camera>();
        brush = Named("modeDelete_Erase")->AddComponent<Eraser>();
        brush->smoothMouse = 1;
        brush->erSize = 10;
        brushRender = GameObject::Create("eraserRender", Named("modeDelete_Erase"))
                          ->AddComponent<SpriteRenderer>();
        brush->eraserRender = brushRender;
    }

    void Down(Vec2 world) { Inject(InputEvent::Kind::PointerDown, world); }
    void Move(Vec2 world) { Inject(InputEvent::Kind::PointerMove, world); }
    void Up() { Inject(InputEvent::Kind::PointerUp, {0, 0}); }
    void TouchDown(Vec2 world) { Inject(InputEvent::Kind::TouchDown, world); }
    void TouchMove(Vec2 world) { Inject(InputEvent::Kind::TouchMove, world); }
    void TouchUp() { Inject(InputEvent::Kind::TouchUp, {0, 0}); }

    // A press as the erase touch area's binding makes it: the frame of the press, then the
    // brush's press handler.
    void PressBrush(Vec2 world) {
        Down(world);
        Frame();
        brush->EventOnMouseDown();
    }
    // The finger moves in `steps` frames from a to b (a straight line, one move a frame).
    void Slide(Vec2 a, Vec2 b, int steps) {
        for (int i = 1; i <= steps; ++i) {
            Move(Vec2::Lerp(a, b, static_cast<float>(i) / steps));
            Frame();
        }
    }
    // A whole stroke of the brush along a polyline, ending with the release frame.
    void Stroke(std::initializer_list<Vec2> points, int stepsPerLeg = 10) {
        auto it = points.begin();
        Vec2 at = *it;
        PressBrush(at);
        for (++it; it != points.end(); ++it) {
            Slide(at, *it, stepsPerLeg);
            at = *it;
        }
        Up();
        Frame();
    }

    AssetFolder assets;
    Camera* cam = nullptr;
    Eraser* brush = nullptr;
    SpriteRenderer* brushRender = nullptr;

  private:
    void Inject(InputEvent::Kind kind, Vec2 world) {
        g.world().input().Inject({kind, ScreenOf(world)});
    }
};

}  // namespace pr::test
