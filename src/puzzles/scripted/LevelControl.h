#pragma once
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr {

class Animator;

// Switches a level template from its content to its win picture. Bound by templates to a
// control or an animation event; it does not enter the level's success path.
class LevelControl : public Behaviour {
  public:
    Ref<GameObject> _contentObj;
    Ref<GameObject> _winObj;
    Ref<Animator> _anim;
    float _waitToWin = 0;
    std::string _questEN;

    void CallWin();

    template <class B>
    static void Reflect(B& t) {
        t.Field("_contentObj", &LevelControl::_contentObj)
            .Field("_winObj", &LevelControl::_winObj)
            .Field("_anim", &LevelControl::_anim)
            .Field("_waitToWin", &LevelControl::_waitToWin)
            .Field("_questEN", &LevelControl::_questEN);
        t.Operation("CallWin", &LevelControl::CallWin);
    }
};

}  // namespace pr
