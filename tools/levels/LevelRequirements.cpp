/*
 * Checks a started level for the parts its play mode needs and gathers one line of text per fault.
 * CheckLevelRequirements tests what every level shares, then hands over to CheckTutorial or to
 * CheckMode, which picks the check for the level's mode. The checks append to one shared list and
 * go on after a fault, returning early only where later tests would need the missing part, so one
 * run reports as much as it can. They only read the level. Messages open with the mode's word, and
 * parts are named by their field so that the template can be searched for them.
 */
#include "levels/LevelRequirements.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "gameplay/GamePlayManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzles/LevelManager.h"
#include "puzzles/cut/CutLanding.h"
#include "puzzles/cut/CutOpen.h"
#include "puzzles/drag/ItemDrag.h"
#include "puzzles/draw/Wall.h"
#include "puzzles/erase/ObjectEraser.h"
#include "puzzles/search/ItemSearch.h"
#include "puzzles/tutorials/Level1_Tutorial.h"
#include "puzzles/tutorials/Level2_Tutorial.h"

namespace pr {

namespace {

using Problems = std::vector<std::string>;

// Valid emoji indexes run from 0 to 11; whether the screen has a picture for the index is a
// separate test.
constexpr int kEmojiCount = 12;
constexpr const char* kSearchTag = "ObjectSearch";
constexpr const char* kCutTag = "itemCut";
// In the order of listWall. CheckWall takes the first two as the upright walls, so the order
// matters beyond the wording.
constexpr const char* kWallNames[4] = {"left", "right", "bottom", "top"};

std::string Quoted(const GameObject* go) {
    return go ? "\"" + go->name + "\"" : "(none)";
}

// Three significant digits, which keeps messages short: 2.34567 becomes "2.35" and 12.3456 becomes
// "12.3".
std::string Num(float v) {
    std::ostringstream s;
    s.precision(3);
    s << v;
    return s.str();
}

// Adds a plain "s" for every number but one, zero included: "0 slots", "1 slot", "2 slots". The
// noun must form its plural that way.
std::string Count(std::size_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// An empty string counts as blank, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes of UTF-8 text can be
// where char is signed.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// False both without a renderer and with a renderer whose sprite is not set; the callers treat the
// two alike.
bool HasSprite(const GameObject& go) {
    const auto* sr = go.GetComponent<SpriteRenderer>();
    return sr && sr->sprite;
}

template <class T>
std::vector<T*> InLevel(const LevelManager& level) {
    std::vector<T*> out;
    level.gameObject()->GetComponentsInChildren<T>(out, true);
    return out;
}

// The walk starts at the parent, so a transform is not under itself, and a null parent is never
// matched. Any depth counts, not just direct children.
bool Under(const Transform& t, const Transform* parent) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p == parent) return true;
    return false;
}

// Depth first, the object itself before its children, stopping at the first match.
template <class Pred>
bool AnyInTree(const GameObject& go, const Pred& pred) {
    if (pred(go)) return true;
    for (const auto& child : go.children())
        if (AnyInTree(*child, pred)) return true;
    return false;
}

// The pictures that the success path switches, unless an animator plays the win.
void CheckPictures(const LevelManager& level, const std::string& mode, Problems& out) {
    if (level.anim) return;
    if (!level.first) out.push_back(mode + ": no unsolved picture (first) and no animator (anim)");
    if (!level.success)
        out.push_back(mode + ": no solved picture (success) and no animator (anim)");
}

// Checks one wall by its index in listWall. A missing Wall component is noted and the check goes
// on, because the collider can still be measured; without a transform or a trigger collider there
// is nothing to measure, so it returns.
void CheckWall(const LevelManager& level, int i, Problems& out) {
    const std::string which = std::string("draw: the ") + kWallNames[i] + " wall";
    const Transform* wall = level.listWall[i].get();
    if (!wall) {
        out.push_back(which + " (listWall " + std::to_string(i) + ") is not set");
        return;
    }
    GameObject* go = wall->gameObject();
    if (!go->GetComponent<Wall>()) out.push_back(which + " " + Quoted(go) + " has no Wall");
    const auto* collider = go->GetComponent<Collider2D>();
    if (!collider || !collider->isTrigger) {
        out.push_back(which + " " + Quoted(go) + " has no trigger collider");
        return;
    }
    // A wall must at least run alongside the whole row of points it fences.
    const Bounds b = collider->bounds();
    // Walls 0 and 1 are measured along y against the points' bottom and top, walls 2 and 3 along x
    // against their left and right ends.
    const bool vertical = i < 2;
    const float lo = vertical ? level.posY_bottom : level.posX_left;
    const float hi = vertical ? level.posY_top : level.posX_right;
    const float from = vertical ? b.min.y : b.min.x, to = vertical ? b.max.y : b.max.x;
    // Equal ends are enough. With points from -3 to 3, a wall from -2.5 to 4 is reported because
    // -2.5 > -3, although its other end reaches far enough; a wall from -3 to 3 passes.
    if (from > lo || to < hi)
        out.push_back(which + " " + Quoted(go) + " spans " + Num(from) + ".." + Num(to) +
                      ", short of the points' " + Num(lo) + ".." + Num(hi));
}

void CheckDraw(const LevelManager& level, Problems& out) {
    if (!level.hint || level.hint->childCount() == 0)
        out.push_back("draw: no hint markers (children of hint): any release would win");
    if (!level.hintInstan) out.push_back("draw: hintInstan (parent of the hint points) is not set");
    // The totals run parallel to hintAlternatives, and a missing total counts as zero. With three
    // alternatives and totals 4 and 0, alternative 1 is reported for its zero and alternative 2
    // because it has no total; the size test must come first to keep the index in range.
    for (size_t k = 0; k < level.hintAlternatives.size(); ++k)
        if (k >= level.alternativeTotals.size() || level.alternativeTotals[k] == 0)
            out.push_back("draw: hintAlternatives " + std::to_string(k) +
                          " has no markers: it answers nothing");
    // Only a surplus of pictures is reported; fewer pictures than alternatives passes.
    if (level.successAlternatives.size() > level.hintAlternatives.size())
        out.push_back("draw: successAlternatives has " +
                      std::to_string(level.successAlternatives.size()) + " pictures for " +
                      std::to_string(level.hintAlternatives.size()) +
                      " hintAlternatives: the extra ones are never shown");
    if (level.listWall.size() != 4) {
        out.push_back("draw: listWall has " + std::to_string(level.listWall.size()) +
                      " walls, not 4 (left, right, bottom, top)");
    } else {
        // CheckWall indexes listWall without a test of its own, so it may only run once the size
        // is known to be 4.
        for (int i = 0; i < 4; ++i) CheckWall(level, i, out);
    }
    CheckPictures(level, "draw", out);
}

void CheckErase(const LevelManager& level, Problems& out) {
    const auto sprites = InLevel<ObjectEraser>(level);
    if (sprites.empty()) out.push_back("erase: no erasable sprite (ObjectEraser)");
    int targets = 0;
    for (const ObjectEraser* e : sprites) {
        const std::string name = Quoted(e->gameObject());
        if (e->_isAccept) ++targets;
        // Written as a negated range so that a NaN ratio, which fails both comparisons, is
        // reported too. A ratio of 0 is refused, 1 is accepted.
        if (!(e->_ratio > 0 && e->_ratio <= 1))
            out.push_back("erase: sprite " + name + " has ratio " + Num(e->_ratio) +
                          ", not in (0, 1]");
        if (!HasSprite(*e->gameObject()))
            out.push_back("erase: sprite " + name + " shows no picture");
        if (!e->gameObject()->GetComponent<BoxCollider2D>())
            out.push_back("erase: sprite " + name + " has no BoxCollider2D");
    }
    // Without erasable sprites the message above already says it all, so this one is kept for
    // levels that have some but none marked as a target.
    if (!sprites.empty() && targets == 0)
        out.push_back("erase: no sprite to erase (_isAccept) among the erasable ones");
    CheckPictures(level, "erase", out);
}

// What the lens of a glass finds: tagged, marked and touchable.
std::string FindableProblem(const GameObject& go) {
    // Returns only the first fault found, worded to follow the object's name. An empty string
    // means the glass can find the object, and the callers test for exactly that.
    if (!go.CompareTag(kSearchTag)) return "is not tagged " + std::string(kSearchTag);
    if (!go.GetComponent<ItemSearch>()) return "has no ItemSearch";
    if (!go.GetComponent<Collider2D>()) return "has no collider";
    return "";
}

void CheckSearch(const LevelManager& level, Problems& out) {
    const auto& items = level.listObjectItem;
    if (items.empty()) out.push_back("search: no items (listObjectItem)");
    for (size_t i = 0; i < items.size(); ++i) {
        const GameObject* item = items[i].get();
        if (!item) {
            out.push_back("search: item " + std::to_string(i) + " is not set");
            continue;
        }
        if (std::string p = FindableProblem(*item); !p.empty())
            out.push_back("search: item " + Quoted(item) + " " + p);
        if (!item->GetComponent<SpriteRenderer>())
            out.push_back("search: item " + Quoted(item) + " has no sprite renderer");
        // A missing ItemSearch leaves marker null and skips this test. The decoy flag is not part
        // of FindableProblem because the glass finds decoys too; it is only wrong on an item that
        // has to be collected.
        if (const auto* marker = item->GetComponent<ItemSearch>(); marker && marker->decoy)
            out.push_back("search: item " + Quoted(item) + " is marked as a decoy");
    }
    // Each list entry needs a slot, unset entries included, since the whole list is counted. Five
    // items over four slots give "search: 5 items but 4 slots in Destination"; spare slots are
    // fine.
    if (!level.Destination) {
        out.push_back("search: Destination (parent of the slots) is not set");
    } else if (level.Destination->childCount() < static_cast<int>(items.size())) {
        out.push_back("search: " + Count(items.size(), "item") + " but " +
                      Count(level.Destination->childCount(), "slot") + " in Destination");
    }
}

void CheckDrag(const LevelManager& level, Problems& out) {
    // The order of this chain is what makes it valid: each branch dereferences what the one before
    // it found present, so at most one fault of the item is reported.
    if (!level.itemDrag)
        out.push_back("drag: the item (itemDrag) is not set");
    else if (!level.itemDrag->GetComponent<ItemDrag>())
        out.push_back("drag: the item " + Quoted(level.itemDrag.get()) + " has no ItemDrag");
    else if (level.itemDrag->GetComponent<ItemDrag>()->decoy)
        out.push_back("drag: the item " + Quoted(level.itemDrag.get()) + " is marked as a decoy");
    if (!level.posSuccessDrag) out.push_back("drag: the destination (posSuccessDrag) is not set");
    CheckPictures(level, "drag", out);
}

void CheckXray(const LevelManager& level, Problems& out) {
    int covers = 0;
    for (const Ref<GameObject>& cover : level.listObjectRemove_Xray) {
        // Unset entries are passed over without a message; the list is a problem only when no
        // cover is left after skipping them.
        if (!cover) continue;
        ++covers;
        if (!cover->GetComponent<SpriteRenderer>())
            out.push_back("xray: the cover " + Quoted(cover.get()) + " has no sprite renderer");
    }
    if (covers == 0) out.push_back("xray: no covering objects (listObjectRemove_Xray)");
    if (!level.posSuccessXray) out.push_back("xray: the glide target (posSuccessXray) is not set");
    // The whole level is searched, not a list. An empty FindableProblem proves that ItemSearch is
    // there, so the decoy flag can be read without a null test; the && must keep this order. A
    // level with decoys alone does not pass.
    if (!AnyInTree(*level.gameObject(), [](const GameObject& go) {
            return FindableProblem(go).empty() && !go.GetComponent<ItemSearch>()->decoy;
        }))
        out.push_back(std::string("xray: nothing for the glass to find (tagged ") + kSearchTag +
                      ", with ItemSearch and a collider)");
}

void CheckCut(const LevelManager& level, Problems& out) {
    if (!level.modeCut_posWin) out.push_back("cut: the win line (modeCut_posWin) is not set");
    if (!level.modeCut_parentItems) {
        out.push_back("cut: the parent of the items (modeCut_parentItems) is not set");
        // The landing zones further down are left unchecked as well in this case.
        return;
    }
    const Transform* parent = level.modeCut_parentItems.get();
    if (parent->childCount() == 0)
        out.push_back("cut: no items under modeCut_parentItems: the level wins by itself");
    // Only direct children count as items; a sprite on a deeper child does not make up for one
    // missing on the item itself.
    for (int i = 0; i < parent->childCount(); ++i) {
        const GameObject* item = parent->GetChild(i)->gameObject();
        // Something that falls once an item is cut (a Rigidbody2D) need not be cuttable.
        if (!item->CompareTag(kCutTag) && !item->GetComponent<Rigidbody2D>())
            out.push_back("cut: item " + Quoted(item) + " is not tagged " + kCutTag);
        if (!HasSprite(*item)) out.push_back("cut: item " + Quoted(item) + " shows no picture");
        // The opened picture is compared with the whole tree below the parent, so one nested
        // inside an item is reported as well. An item without CutOpen, or with no opened picture,
        // has nothing to check.
        if (const auto* open = item->GetComponent<CutOpen>();
            open && open->opened && Under(*open->opened->transform(), parent))
            out.push_back("cut: the opened picture of " + Quoted(item) +
                          " is under modeCut_parentItems, where it would never fall");
    }
    std::vector<CutLanding*> zones;
    level.gameObject()->GetComponentsInChildren<CutLanding>(zones, true);
    for (const CutLanding* zone : zones) {
        if (!zone->GetComponent<BoxCollider2D>())
            out.push_back("cut: the landing zone " + Quoted(zone->gameObject()) +
                          " has no BoxCollider2D");
        // none_of holds for an empty list, so a zone without entries and a zone whose entries are
        // all unset get the same message.
        if (std::none_of(zone->landers.begin(), zone->landers.end(),
                         [](const Ref<GameObject>& l) { return static_cast<bool>(l); }))
            out.push_back("cut: the landing zone " + Quoted(zone->gameObject()) +
                          " has no landers");
    }
}

// Runs the check of the level's mode. It is reached for ordinary levels and, from CheckTutorial,
// for some tutorials, so the mode checks must not assume an ordinary level.
void CheckMode(const LevelManager& level, Problems& out) {
    switch (level.mode) {
        case GameMode::Draw:
            return CheckDraw(level, out);
        case GameMode::Delete:
            return CheckErase(level, out);
        case GameMode::Search:
            return CheckSearch(level, out);
        case GameMode::Drag:
            return CheckDrag(level, out);
        case GameMode::Xray:
            return CheckXray(level, out);
        case GameMode::Cut:
            return CheckCut(level, out);
        case GameMode::CutDual:
        case GameMode::PullPin:
            return;  // their templates call ShowSuccess themselves: the play decides
    }
    // Every case above returns, so this is reached only by a mode value that has no case, which is
    // then printed as its number.
    out.push_back("mode " + std::to_string(static_cast<int>(level.mode)) + " is not a play mode");
}

// Goes by the presence of a tutorial component anywhere in the level, not by mode or name.
// LevelKind and CheckLevelRequirements both rely on it, which keeps the printed kind and the
// checks made in step.
bool IsTutorial(const LevelManager& level) {
    const GameObject* root = level.gameObject();
    return root->GetComponentInChildren<Level1_Tutorial>(true) ||
           root->GetComponentInChildren<Level2_Tutorial>(true);
}

void CheckTutorial(const LevelManager& level, Problems& out) {
    const GameObject* root = level.gameObject();
    // The two tutorial components are looked up independently, so a level that held both would be
    // checked for both sets of parts.
    if (const auto* t = root->GetComponentInChildren<Level1_Tutorial>(true)) {
        if (!t->anim_boy) out.push_back("tutorial: the boy's animator (anim_boy) is not set");
        if (!t->anim_girl) out.push_back("tutorial: the girl's animator (anim_girl) is not set");
        if (!t->boy_jean) out.push_back("tutorial: the boy's figure (boy_jean) is not set");
    }
    if (const auto* t = root->GetComponentInChildren<Level2_Tutorial>(true))
        if (!t->anim) out.push_back("tutorial: the tap sequence's animator (anim) is not set");
    const GameMode m = level.mode;
    if (m == GameMode::Draw || m == GameMode::Delete || m == GameMode::Cut) CheckMode(level, out);
}

}  // namespace

// The tutorial test comes before the mode: a tutorial in Draw mode is of kind "tutorial", though
// CheckMode's messages about it still begin with "draw:".
std::string LevelKind(const LevelManager& level) {
    if (IsTutorial(level)) return "tutorial";
    switch (level.mode) {
        case GameMode::Draw:
            return "draw";
        case GameMode::Delete:
            return "erase";
        case GameMode::Search:
            return "search";
        case GameMode::Drag:
            return "drag";
        case GameMode::Xray:
            return "xray";
        case GameMode::Cut:
            return "cut";
        case GameMode::CutDual:
            return "cut-dual";
        case GameMode::PullPin:
            return "pull-pin";
    }
    return "mode " + std::to_string(static_cast<int>(level.mode));
}

std::vector<std::string> CheckLevelRequirements(const LevelManager& level,
                                                const GamePlayManager& screen) {
    Problems out;
    if (Blank(level.textQuest)) out.push_back("no question (textQuest is empty)");
    const int emoji = static_cast<int>(level.typeEmoji);
    // The range is tested before the list size, so a negative index is already caught here. If the
    // screen's list held 10 pictures, 10 and 11 would be in range but without a picture, and 12
    // out of range.
    if (emoji < 0 || emoji >= kEmojiCount)
        out.push_back("emoji " + std::to_string(emoji) + " is out of range 0.." +
                      std::to_string(kEmojiCount - 1));
    else if (emoji >= static_cast<int>(screen.listMaterialEmoji.size()))
        out.push_back("emoji " + std::to_string(emoji) + " has no picture in the screen's list");
    if (!level.iconSuccess) out.push_back("no place for the success tick (iconSuccess)");
    if (IsTutorial(level))
        CheckTutorial(level, out);
    else
        CheckMode(level, out);
    return out;
}

}  // namespace pr
