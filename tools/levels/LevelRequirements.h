#pragma once
// What a level template must hold for its play mode to work, checked on the live level once
// it has started (walls placed, slots laid out, hint points made).
#include <string>
#include <vector>

namespace pr {

class GamePlayManager;
class LevelManager;

// The level's kind as the checker prints it: "draw", "erase", "search", "drag", "xray", "cut",
// "cut-dual", "pull-pin", or "tutorial" for the two scripted tutorials.
std::string LevelKind(const LevelManager& level);

// One line per missing or broken part, naming the part; empty when nothing is wrong. Every
// level needs a question, an emoji in range and a place for the success tick; the rest goes
// by mode. Tutorials are checked for their own pieces, and for their mode's pieces only where
// that mode's rules could win the level on their own (draw, erase, cut).
std::vector<std::string> CheckLevelRequirements(const LevelManager& level,
                                                const GamePlayManager& screen);

}  // namespace pr
