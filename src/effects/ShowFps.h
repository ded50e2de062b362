#pragma once
#include <optional>
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace pr {

class Text;

// A frame-rate label: every 0.5 s of game time it shows "FPS: " and 1 / the last frame's time.
class ShowFps : public Behaviour {
  public:
    Ref<Text> textFPS;
    std::optional<WaitForSeconds> seconds{WaitForSeconds(0.5f)};

    void Start() override;
    // The engine ends routines when an object is switched off; a label shown again resumes.
    void OnEnable() override;

    // The label for a frame time: "FPS: " and the rate in the shortest form that reads back
    // as the same float ("FPS: 50", "FPS: 62.5").
    static std::string FpsText(float frameSeconds);

    template <class B>
    static void Reflect(B& t) {
        t.Field("textFPS", &ShowFps::textFPS);
    }

  private:
    Routine Refresh();

    bool started_ = false;
};

}  // namespace pr
