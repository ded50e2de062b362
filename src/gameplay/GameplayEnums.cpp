// Enumerator names of the gameplay enumerations, so templates and automation can name values
// (the play modes name theirs in the mode table, puzzles/PlayModes.cpp).
#include "gameplay/GameState.h"
#include "gameplay/TypeEmoji.h"
#include "platform/object/EnumRegistry.h"

namespace pr {

namespace {

// The constant exists for its initializer, which registers the names during static initialization.
// Nothing else refers to it, so a linker taking this file from a static library may drop it unless
// told to keep it.
const bool states = EnumRegistry::Get().Register<GameState>(
    {{"Playing", GameState::Playing}, {"Win", GameState::Win}, {"Success", GameState::Success}});

// The strings are what templates and automation write, so renaming one breaks the data that uses
// it. A new enumerator needs its own pair here to be reachable by name.
const bool emoji = EnumRegistry::Get().Register<TypeEmoji>({{"Tym", TypeEmoji::Tym},
                                                            {"Socool", TypeEmoji::Socool},
                                                            {"Moaz", TypeEmoji::Moaz},
                                                            {"Think", TypeEmoji::Think},
                                                            {"Cry", TypeEmoji::Cry},
                                                            {"Haha", TypeEmoji::Haha},
                                                            {"Angry", TypeEmoji::Angry},
                                                            {"Woaw", TypeEmoji::Woaw},
                                                            {"Smirked", TypeEmoji::Smirked},
                                                            {"SideSmile", TypeEmoji::SideSmile},
                                                            {"Blink", TypeEmoji::Blink},
                                                            {"Like", TypeEmoji::Like}});

}  // namespace

}  // namespace pr
