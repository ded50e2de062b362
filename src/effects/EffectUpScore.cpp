/*
 * Animates a number label in physics steps. Start captures the label's resting colour and font
 * size, StartEffect turns the score, colour and size differences into per-step amounts, and
 * FixedUpdate applies them until mesEffect drops. Start has to run before StartEffect, because the
 * colour step is measured from oldColor.
 */
#include "effects/EffectUpScore.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace pr {

namespace {
const bool registered = RegisterType<EffectUpScore, Behaviour>("EffectUpScore");

// The nearest integer, halves to the even neighbour (the default rounding mode).
float NearestEven(float value) {
    return std::nearbyint(value);
}

std::string WholeText(float value) {
    // Adding 0 turns a rounded -0 into 0.
    const float whole = NearestEven(value) + 0.0f;
    if (!std::isfinite(whole)) return "0";
    // The largest finite float prints as 39 digits, so the buffer holds any value with its sign
    // and terminator.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(whole));
    return buffer;
}

// A step count below 1 counts as 1, so a scene value of 0 never divides by zero.
float Steps(int count) {
    return static_cast<float>(count < 1 ? 1 : count);
}

Color Plus(Color a, Color b, float sign) {
    return {a.r + sign * b.r, a.g + sign * b.g, a.b + sign * b.b, a.a + sign * b.a};
}
}  // namespace

void EffectUpScore::Start() {
    timeHalfEffect = timeEffect / 2;
    myText = GetComponent<Text>();
    if (!myText) return;
    oldColor = myText->color;
    oldSize = static_cast<float>(myText->fontSize);
}

void EffectUpScore::StartEffect(float score) {
    StartEffect(score, 0);
}

void EffectUpScore::StartEffect(float score, float currentScore) {
    scoreNew = score;
    scoreRun = currentScore;
    const float steps = Steps(timeEffect);
    const float half = Steps(timeHalfEffect);
    // Going from 100 to 200 with timeEffect 10 gives a stepScore of 10; addSizeFont 5 over a half
    // of 5 gives a stepSize of 1.
    stepScore = (score - currentScore) / steps;
    stepColor = {(colorEffect.r - oldColor.r) / half, (colorEffect.g - oldColor.g) / half,
                 (colorEffect.b - oldColor.b) / half, (colorEffect.a - oldColor.a) / half};
    stepSize = static_cast<float>(addSizeFont) / half;
    runTime = 0;
    mesEffect = true;
    runUp = true;
}

// With timeEffect 10 a run lasts twelve calls: five growing, one that flips runUp, five shrinking
// and one that ends it.
void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    scoreRun += stepScore;
    ShowNumber(scoreRun);
    if (runTime < timeHalfEffect) {
        runTime += 1;
        Pulse(runUp ? 1.0f : -1.0f);
    } else if (runUp) {
        runUp = false;
        runTime = 0;
    } else {
        mesEffect = false;
        // The stored values replace the accumulated ones, so rounding in the colour and size steps
        // leaves no trace.
        ShowNumber(scoreNew);
        if (myText) {
            myText->color = oldColor;
            myText->fontSize = static_cast<int>(NearestEven(oldSize));
        }
    }
}

void EffectUpScore::Pulse(float sign) {
    if (!myText) return;
    myText->color = Plus(myText->color, stepColor, sign);
    myText->fontSize =
        static_cast<int>(NearestEven(static_cast<float>(myText->fontSize) + sign * stepSize));
}

void EffectUpScore::ShowNumber(float value) {
    if (myText) myText->text = WholeText(value);
}

}  // namespace pr
