#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace pr {

class Image;
class Text;

// The start-up screen: shows the version and a filling bar, keeps the screen awake, then loads
// "GamePlay" after 2 s, or on later starts (when fetched remote values allow it) after the
// opening ad.
class Splash : public Behaviour {
  public:
    Ref<Text> textVersion;
    // The progress bar; its fill amount runs from 0 to 1.
    Ref<Image> imageFill;

    void Start() override;
    void LoadScene();

    template <class B>
    static void Reflect(B& t) {
        t.Field("textVersion", &Splash::textVersion)
            .Field("imageFill", &Splash::imageFill)
            .Operation("LoadScene", &Splash::LoadScene);
    }

  private:
    Routine StartRoutine();
};

}  // namespace pr
