/*
 * Records a stroke as points and mirrors them into a line renderer and an edge collider.
 * CreateLine restarts the line object at a press, UpdateLine extends it while the button is held,
 * and Release takes it out of play but leaves it visible. The next Update then clears it through
 * Fade, or blinks it first if FailStroke was called in between. One line object is reused from
 * stroke to stroke until ResetLine replaces it.
 */
#include "puzzles/draw/DrawLine.h"
#include "platform/object/TypeRegistry.h"

#include "platform/assets/AssetField.h"
#include "platform/base/Debug.h"
#include "platform/input/Input.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Prefab.h"
#include "platform/time/Time.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/draw/StrokeRules.h"

namespace pr {

template <class B>
void DrawLine::Reflect(B& t) {
    t.Field("camMain", &DrawLine::camMain)
        .Field("offset", &DrawLine::offset)
        .Field("smoothMouse", &DrawLine::smoothMouse)
        .Field("cachePos", &DrawLine::cachePos)
        .Field("mouse", &DrawLine::mouse)
        .Field("vector", &DrawLine::vector)
        .Field("linePrefab", &DrawLine::linePrefab)
        .Field("currentLine", &DrawLine::currentLine)
        .Field("lineRenderer", &DrawLine::lineRenderer)
        .Field("fingerPositions", &DrawLine::fingerPositions)
        .Field("edgeCollider", &DrawLine::edgeCollider)
        .Field("Pen", &DrawLine::Pen);
    t.Operation("ResetLine", &DrawLine::ResetLine).Operation("CreateLine", &DrawLine::CreateLine);
}

namespace {

const bool registered = RegisterType<DrawLine, Behaviour>("DrawLine");

Vec3 Flat(Vec2 p) {
    return Vec3{p.x, p.y, 0};
}

}  // namespace

void DrawLine::OnEnable() {
    ResetLine();
}

void DrawLine::Start() {
    camMain = Camera::main();
    ResetLine();
    if (Pen) cachePos = Pen->position().xy();
}

void DrawLine::ResetLine() {
    if (released_) ClearLine();  // a released line never outlives its template's replacement
    if (!linePrefab) {
        Debug::LogError("DrawLine: no line template");
        return;
    }
    GameObject* line = Instantiate(linePrefab, nullptr);
    if (!line) return;
    line->SetActive(false);
    currentLine = line;
    lineRenderer = line->GetComponent<LineRenderer>();
    edgeCollider = line->GetComponent<EdgeCollider2D>();
}

bool DrawLine::PointerWorld(Vec2& out) const {
    if (!camMain) return false;
    out = camMain->ScreenToWorldPoint(Input::mousePosition()).xy();
    return true;
}

void DrawLine::Update() {
    // Runs before the screen checks, so a released line still goes when those checks end the
    // update early. It also precedes Release, which leaves the line up at least until the next
    // frame.
    if (released_) Fade();
    PlayScreen* screen = PlayScreen::Current();
    if (!screen || screen->showTutLv2 || screen->gameMode != GameMode::Draw) return;
    Vec2 w;
    if (!PointerWorld(w)) return;
    if (Input::GetMouseButtonDown(0) && screen->gameState == GameState::Playing) CreateLine();
    if (Input::GetMouseButton(0)) {
        mouse = SmoothToward(cachePos, w, smoothMouse);
        if (Pen) Pen->SetPosition(Flat(mouse + offset));
        cachePos = mouse;
        if (AddsVertex(fingerPositions, mouse)) UpdateLine(mouse);
    }
    if (Input::GetMouseButtonUp(0)) Release(w);
}

void DrawLine::Release(Vec2 w) {
    // The line stays on screen until the next frame (or through its flash), out of play.
    released_ = true;
    releasedAt_ = w;
    if (edgeCollider) edgeCollider->SetEnabled(false);
    if (Pen) Pen->gameObject()->SetActive(false);
}

bool DrawLine::StrokeDrawn() const {
    // A stroke opens with its first point stored twice, so a tap holds two points and the first
    // recorded movement makes three.
    return fingerPositions.size() > 2;
}

void DrawLine::FailStroke() {
    if (!StrokeDrawn() || !lineRenderer) return;
    // Saved once per flash; a second call while the line is red would otherwise take red as its
    // own colour.
    if (!baseColor_) baseColor_ = {{lineRenderer->startColor, lineRenderer->endColor}};
    flashLeft_ = kFlashSeconds;
}

void DrawLine::Fade() {
    // No flash was asked for, so the line goes on this first frame after the release.
    if (flashLeft_ <= 0) {
        ClearLine();
        return;
    }
    flashLeft_ -= Time::deltaTime();
    if (flashLeft_ <= 0) {
        ClearLine();
        return;
    }
    // Blinks between the fail colour and its own, kFlashBlinks times.
    const int phase = static_cast<int>(flashLeft_ / kFlashSeconds * 2 * kFlashBlinks);
    // The time runs down: 0.25 s left gives 0.25 / 0.3 * 4 = 3.3, phase 3, the line's own colour;
    // 0.2 s gives phase 2, red; 0.1 s gives phase 1, its own; 0.05 s gives phase 0, red again.
    const bool red = phase % 2 == 0;
    if (lineRenderer) {
        lineRenderer->startColor = red ? kFailColor : baseColor_->first;
        lineRenderer->endColor = red ? kFailColor : baseColor_->second;
    }
}

void DrawLine::ClearLine() {
    if (currentLine) currentLine->SetActive(false);
    // The colours go back before baseColor_ is emptied, since the same renderer draws the next
    // stroke.
    if (lineRenderer && baseColor_) {
        lineRenderer->startColor = baseColor_->first;
        lineRenderer->endColor = baseColor_->second;
    }
    flashLeft_ = 0;
    baseColor_.reset();
    released_ = false;
    fingerPositions = {releasedAt_, releasedAt_};
    if (lineRenderer) {
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, Flat(releasedAt_));
        lineRenderer->SetPosition(1, Flat(releasedAt_));
    }
    if (edgeCollider) {
        edgeCollider->SetPoints(fingerPositions);
        // Release switched the collider off; the next stroke needs it on.
        edgeCollider->SetEnabled(true);
    }
}

void DrawLine::CreateLine() {
    Vec2 p;
    if (!PointerWorld(p)) return;
    // A press during the flash must finish the old line now, or the next Fade would wipe the new
    // stroke.
    if (released_) ClearLine();
    if (currentLine) currentLine->SetActive(true);
    fingerPositions = {p, p};
    if (lineRenderer) {
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, Flat(p));
        lineRenderer->SetPosition(1, Flat(p));
    }
    if (edgeCollider) edgeCollider->SetPoints(fingerPositions);
    if (Pen) {
        Pen->gameObject()->SetActive(true);
        Pen->SetPosition(Flat(p));
    }
    // Smoothing starts at the press, so the new line does not run in from where the last one
    // ended.
    cachePos = p;
}

void DrawLine::UpdateLine(Vec2 newFingerPos) {
    fingerPositions.push_back(newFingerPos);
    if (lineRenderer) {
        lineRenderer->SetPositionCount(lineRenderer->positionCount() + 1);
        lineRenderer->SetPosition(lineRenderer->positionCount() - 1, Flat(newFingerPos));
    }
    if (edgeCollider) edgeCollider->SetPoints(fingerPositions);
}

}  // namespace pr
