#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace pr {

class Text;

// A number label that counts up to a new score over timeEffect physics steps while it pulses:
// growing toward colorEffect and addSizeFont for half the steps, one turning step, shrinking
// back, then a final step that shows the score exactly and restores colour and size.
class EffectUpScore : public Behaviour {
  public:
    int timeEffect = 10;
    int runTime = 0;
    // Recomputed as timeEffect / 2 when the behaviour starts.
    int timeHalfEffect = 5;
    Color colorEffect{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    int addSizeFont = 5;
    Ref<Text> myText;
    bool mesEffect = false;
    Color oldColor = Color::white();
    float oldSize = 20;
    float stepScore = 0;
    Color stepColor = Color::white();
    float stepSize = 0;
    bool runUp = true;
    float scoreNew = 0;
    float scoreRun = 0;

    void Start() override;
    void FixedUpdate() override;

    void StartEffect(float score);
    void StartEffect(float score, float currentScore);

    template <class B>
    static void Reflect(B& t) {
        t.Field("timeEffect", &EffectUpScore::timeEffect)
            .Field("runTime", &EffectUpScore::runTime)
            .Field("timeHalfEffect", &EffectUpScore::timeHalfEffect)
            .Field("colorEffect", &EffectUpScore::colorEffect)
            .Field("addSizeFont", &EffectUpScore::addSizeFont)
            .Field("myText", &EffectUpScore::myText)
            .Field("mesEffect", &EffectUpScore::mesEffect)
            .Field("oldColor", &EffectUpScore::oldColor)
            .Field("oldSize", &EffectUpScore::oldSize)
            .Field("stepScore", &EffectUpScore::stepScore)
            .Field("stepColor", &EffectUpScore::stepColor)
            .Field("stepSize", &EffectUpScore::stepSize)
            .Field("runUp", &EffectUpScore::runUp)
            .Field("scoreNew", &EffectUpScore::scoreNew)
            .Field("scoreRun", &EffectUpScore::scoreRun);
        t.Operation("StartEffect",
                    static_cast<void (EffectUpScore::*)(float)>(&EffectUpScore::StartEffect));
    }

  private:
    // One step of the pulse's colour and size, growing (+1) or shrinking (-1).
    void Pulse(float sign);
    void ShowNumber(float value);
};

}  // namespace pr
