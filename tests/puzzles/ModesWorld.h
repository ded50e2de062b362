#pragma once
// A gameplay world for the play modes: the gameplay screen of the gameplay tests plus a main
// camera, the erase brush on the screen's erase object, and helpers that write pictures and
// level templates into the test's asset folder and drive the pointer in world units.
#include <string>

#include "gameplay/GameplayWorld.h"
#include "platform/assets/Assets.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzles/erase/Eraser.h"
#include "world/ScratchFolder.h"

namespace pr::test {

// World units to reference-screen pixels for the camera at the origin (100 pixels a unit).
inline Vec2 ScreenOf(Vec2 world) {
    return {world.x * 100 + 540, world.y * 100 + 960};
}

class ModesWorld : public GameplayWorld {
  public:
    ModesWorld() : assets("pr-modes") {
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
