#pragma once
#include <cstdint>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace pr {

// The daily login counter: counts distinct days of play once per run, when it starts.
class UILogin7Day : public Behaviour {
  public:
    // The live counter, set by the first one created.
    inline static Ref<UILogin7Day> instance;
    // The login day count of this run; 0 until the counter has started.
    std::int32_t countLogin = 0;

    void Awake() override;
    void Start() override;

    void SetCountLogin();
    int GetCountDayLogin();
    // Records a new day when today differs from the stored day; true when today's visit was
    // already recorded.
    bool CheckClaimedLogin();

    template <class B>
    static void Reflect(B& t);

  private:
    // The day-3 and day-5 events wait for the tracker to be ready; their once-per-install flag
    // is stored when the event is actually sent, so a start before analytics is up loses none.
    Routine SendLoginDayEvent(const char* flag);
};

}  // namespace pr
