#pragma once
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"

namespace pr {

// The label of a mode panel that several play modes share: when the panel comes on, its text
// becomes the one for the level's mode (`textByMode`, indexed by GameMode; an empty or missing
// entry keeps the scene's text), so a tap level does not read "drag or swipe".
class ModePanelLabel : public Behaviour {
  public:
    std::vector<std::string> textByMode;

    void OnEnable() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("textByMode", &ModePanelLabel::textByMode);
    }

  private:
    std::string sceneText_;
    bool haveSceneText_ = false;
};

}  // namespace pr
