// Enumerator names of the gameplay enumerations, so templates and automation can name values.
#include "gameplay/GameMode.h"
#include "gameplay/GameState.h"
#include "gameplay/TypeEmoji.h"
#include "platform/object/EnumRegistry.h"

namespace pr {

namespace {

const bool modes = EnumRegistry::Get().Register<GameMode>({{"Draw", GameMode::Draw},
                                                           {"Delete", GameMode::Delete},
                                                           {"Search", GameMode::Search},
                                                           {"Drag", GameMode::Drag},
                                                           {"Xray", GameMode::Xray},
                                                           {"Cut", GameMode::Cut},
                                                           {"CutDual", GameMode::CutDual},
                                                           {"PullPin", GameMode::PullPin}});

const bool states = EnumRegistry::Get().Register<GameState>(
    {{"Playing", GameState::Playing}, {"Win", GameState::Win}, {"Success", GameState::Success}});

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
