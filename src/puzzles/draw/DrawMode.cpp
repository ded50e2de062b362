/*
 * Builds a draw level's hidden points and walls, judges strokes against them and shows the result.
 * Prepare turns markers into points tagged with an answer, totals them per answer and fences them
 * with walls. Released compares the stroke's contact counts with those totals, then either records
 * the winning answer and reports success or resets the counts for the next stroke. Success uses
 * the recorded answer to pick the picture.
 */
#include "puzzles/draw/DrawMode.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/FindLive.h"
#include "platform/base/Debug.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Prefab.h"
#include "puzzles/Feedback.h"
#include "puzzles/LevelManager.h"
#include "puzzles/PlayScreen.h"
#include "puzzles/PointBox.h"
#include "puzzles/draw/DrawLine.h"
#include "puzzles/draw/Point.h"

namespace pr {

namespace {

constexpr float kPulseStep = 0.25f;

}  // namespace

void DrawMode::Setup(PlayScreen& screen) const {
    screen.SwitchModeInputs({.draw = true, .panel = 0});
}

void DrawMode::Hint(PlayScreen&, LevelManager* level) const {
    if (level) ShowHint(*level);
}

void DrawMode::Prepare(LevelManager& level) const {
    SetActive(level.success, false);
    for (const auto& picture : level.successAlternatives) SetActive(picture, false);
    level.wonAnswer = -1;
    SetActive(level.first, true);
    if (level.hint && level.hint->childCount() > 0) {
        if (PlayScreen* screen = PlayScreen::Current()) MakeHintPoints(level, *screen);
        // Reads the box MakeHintPoints has just stored, so it must come second.
        PlaceWalls(level);
    }
    level.presentcount = 0;
    // Counted after the points are made, since listHint is filled there.
    level.totalpoint = static_cast<std::int32_t>(level.listHint.size());
    if (level.anim) SetActive(level.first, false);
}

std::vector<GameObject*> DrawMode::MakePoints(LevelManager& level, const PlayScreen& screen,
                                              Transform* markers, int answer,
                                              std::vector<Vec2>& positions) {
    std::vector<GameObject*> made;
    GameObject* parent = level.hintInstan ? level.hintInstan->gameObject() : level.gameObject();
    for (int i = 0; i < markers->childCount(); ++i) {
        Transform* marker = markers->GetChild(i);
        Vec3 at = marker->position();
        // Without a template no point is made, yet the marker's place is still recorded below and
        // counts toward the walls' box.
        if (screen.hintObject) {
            if (GameObject* point = Instantiate(screen.hintObject, parent)) {
                point->transform()->SetPosition(at);
                point->transform()->SetRotation(0);
                // Invisible until ShowHint switches the sprite on.
                if (auto* sprite = point->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
                if (auto* p = point->GetComponent<Point>()) p->answer = answer;
                made.push_back(point);
            }
        }
        marker->gameObject()->SetActive(false);
        positions.push_back(at.xy());
    }
    return made;
}

void DrawMode::MakeHintPoints(LevelManager& level, const PlayScreen& screen) {
    if (!screen.hintObject) Debug::LogError("LevelManager: the screen has no hint-point template");
    std::vector<Vec2> positions;
    // Only these go into listHint, so the hint and totalpoint leave the alternatives out.
    for (GameObject* point : MakePoints(level, screen, level.hint.get(), 0, positions))
        level.listHint.emplace_back(point);
    level.alternativeTotals.clear();
    for (size_t k = 0; k < level.hintAlternatives.size(); ++k) {
        Transform* markers = level.hintAlternatives[k].get();
        // A missing parent still adds a total of 0, which keeps the index in step with
        // hintAlternatives and successAlternatives.
        const auto made =
            markers ? MakePoints(level, screen, markers, static_cast<int>(k + 1), positions)
                    : std::vector<GameObject*>{};
        level.alternativeTotals.push_back(static_cast<std::int32_t>(made.size()));
    }
    // SolvedAnswer indexes both lists with one k, so they must have equal length.
    level.alternativeCounts.assign(level.alternativeTotals.size(), 0);
    PointBox box = PointBox::Of(positions);
    level.posX_left = box.left;
    level.posX_right = box.right;
    level.posY_bottom = box.bottom;
    level.posY_top = box.top;
}

void DrawMode::PlaceWalls(LevelManager& level) {
    PointBox box{level.posX_left, level.posX_right, level.posY_bottom, level.posY_top};
    auto at = box.WallPositions(level.distance);
    if (level.listWall.size() < at.size())
        Debug::LogError("LevelManager: a draw level needs four walls, it has " +
                        std::to_string(level.listWall.size()));
    // With too few walls the ones present are still placed; surplus walls stay where they are.
    for (size_t i = 0; i < at.size() && i < level.listWall.size(); ++i)
        if (level.listWall[i]) level.listWall[i]->SetPosition(at[i]);
}

// Every point of one answer was met: `hint`'s, or an alternative's (one without points, an
// empty or missing parent, answers nothing). `hint` comes first when one stroke meets both.
int DrawMode::SolvedAnswer(const LevelManager& level) {
    // Say `hint` has 5 points and the alternatives 4 and 0. A stroke with counts 3, 4 and 0 fails
    // here, passes for k = 0 and returns 1; the empty alternative never matches.
    if (level.presentcount >= level.totalpoint) return 0;
    for (size_t k = 0; k < level.alternativeCounts.size(); ++k)
        if (level.alternativeTotals[k] > 0 &&
            level.alternativeCounts[k] >= level.alternativeTotals[k])
            return static_cast<int>(k) + 1;
    return -1;
}

const Ref<GameObject>& DrawMode::SuccessPicture(const LevelManager& level) {
    const int k = level.wonAnswer;
    // An answer of 2 takes entry 1. The k >= 1 test comes first because -1 would turn into a huge
    // size_t.
    if (k >= 1 && static_cast<size_t>(k) <= level.successAlternatives.size() &&
        level.successAlternatives[k - 1])
        return level.successAlternatives[k - 1];
    return level.success;
}

bool DrawMode::Released(LevelManager& level) const {
    const int answer = SolvedAnswer(level);
    // A wall contact spoils even a complete stroke, and isWin keeps a second release from winning
    // again.
    if (answer >= 0 && !level.collisionWall && !level.isWin) {
        level.isWin = true;
        level.wonAnswer = answer;
        level.ShowSuccess();
        return true;
    }
    // A drawn stroke that solved nothing flashes, with a short sound and a light buzz.
    DrawLine* line = FindLiveObjectOfType<DrawLine>();
    if (line && line->StrokeDrawn()) {
        line->FailStroke();
        Feedback::Sound("stroke_fail.wav");
        Feedback::Buzz();
    }
    // Every stroke is judged on its own.
    level.presentcount = 0;
    std::fill(level.alternativeCounts.begin(), level.alternativeCounts.end(), 0);
    level.collisionWall = false;
    return false;
}

void DrawMode::Success(LevelManager& level) const {
    if (level.hintInstan) level.hintInstan->gameObject()->SetActive(false);
    // With an animator the win is left to its clip, and the pictures stay as Prepare set them.
    if (level.anim) {
        level.anim->Play("Win", 0);
    } else {
        SetActive(SuccessPicture(level), true);
        SetActive(level.first, false);
    }
}

void DrawMode::ShowHint(LevelManager& level) {
    const float n = static_cast<float>(level.listHint.size());
    for (size_t i = 0; i < level.listHint.size(); ++i) {
        GameObject* point = level.listHint[i].get();
        if (!point) continue;
        if (auto* sprite = point->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
        // With 4 points the first argument runs 0, 0.25, 0.5, 0.75 in list order, while the second
        // is 1 for each of them.
        if (auto* pulse = point->GetComponent<Point>())
            pulse->CallAnim(static_cast<float>(i) * kPulseStep, n * kPulseStep);
    }
}

}  // namespace pr
