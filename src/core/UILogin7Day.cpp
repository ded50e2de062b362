/*
 * Counts login days from the stored date, count and claimed flag, and reports the third and fifth
 * once each. Start drives it all: CheckClaimedLogin updates the stored values by the rule in
 * ClassifyLoginDay, the count is read back, and the claimed flag is set for the next start. An
 * event due while the tracker is not ready waits in a coroutine.
 */
#include "core/UILogin7Day.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LoginDay.h"
#include "core/TrackerController.h"
#include "platform/base/Debug.h"
#include "platform/object/TypeRegistry.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PlayerPrefs.h"

namespace pr {

template <class B>
void UILogin7Day::Reflect(B& t) {
    t.Field("countLogin", &UILogin7Day::countLogin);
}

namespace {
const bool registered = RegisterType<UILogin7Day, Behaviour>("UILogin7Day");

bool TrackerReady() {
    Analytics::TrackerController* tracker = Analytics::TrackerController::Instance();
    return tracker && tracker->beaconIsReady;
}
}  // namespace

void UILogin7Day::Awake() {
    if (!instance) instance = this;
}

void UILogin7Day::Start() {
    SetCountLogin();
}

void UILogin7Day::SetCountLogin() {
    // Must run before the flag is set below, as it judges the value the last start left. The count
    // is read after it because a new day changes it.
    CheckClaimedLogin();
    countLogin = GetCountDayLogin();
    PlayerPrefs::SetInt(Constant::LOGIN_7_CLAIMED, 1);
    Debug::Log("count login :" + std::to_string(countLogin));
    // After 14 the count returns to 8, so 3 is not met again; a restart on the same day tries
    // again while the flag is still 0.
    if (countLogin == 3 && PlayerPrefs::GetInt(Constant::TALLY_EVENT_LOGIN_DAY_3, 0) == 0)
        StartCoroutine(SendLoginDayEvent(Constant::TALLY_EVENT_LOGIN_DAY_3));
    if (countLogin == 5 && PlayerPrefs::GetInt(Constant::TALLY_EVENT_LOGIN_DAY_5, 0) == 0)
        StartCoroutine(SendLoginDayEvent(Constant::TALLY_EVENT_LOGIN_DAY_5));
}

// flag is both the stored key and the event's name. It is kept as a bare pointer across the wait,
// so pass only strings that outlive the coroutine.
Routine UILogin7Day::SendLoginDayEvent(const char* flag) {
    if (!TrackerReady()) co_await WaitUntil(TrackerReady);
    if (PlayerPrefs::GetInt(flag, 0) != 0) co_return;
    PlayerPrefs::SetInt(flag, 1);
    GameManager::Instance()->LogEventBeacon(flag);
}

int UILogin7Day::GetCountDayLogin() {
    return PlayerPrefs::GetInt(Constant::COUNT_LOGIN, 0);
}

bool UILogin7Day::CheckClaimedLogin() {
    Services* services = GameServices();
    // Without services there is no clock to compare with, so the stored day and count stay as they
    // are.
    if (!services) return false;
    const ILocalClock& clock = services->Clock();
    LocalDateTime today = clock.Now();
    std::optional<std::string> lastDay;
    if (PlayerPrefs::HasKey(Constant::LAST_DAY_PLAY))
        lastDay = PlayerPrefs::GetString(Constant::LAST_DAY_PLAY);
    int claimed = PlayerPrefs::GetInt(Constant::LOGIN_7_CLAIMED, 0);
    switch (ClassifyLoginDay(lastDay, claimed, today, clock)) {
        case LoginDayOutcome::FirstRun:
            PlayerPrefs::SetString(Constant::LAST_DAY_PLAY, clock.ToText(today));
            PlayerPrefs::SetInt(Constant::COUNT_LOGIN, 1);
            PlayerPrefs::SetInt(Constant::LOGIN_7_CLAIMED, 0);
            return false;
        case LoginDayOutcome::NotClaimed:
            return false;
        case LoginDayOutcome::SameDay:
            return true;
        case LoginDayOutcome::NewDay:
            PlayerPrefs::SetInt(Constant::LOGIN_7_CLAIMED, 0);
            PlayerPrefs::SetString(Constant::LAST_DAY_PLAY, clock.ToText(today));
            PlayerPrefs::SetInt(Constant::COUNT_LOGIN,
                                NextLoginCount(PlayerPrefs::GetInt(Constant::COUNT_LOGIN, 0)));
            return false;
    }
    return false;
}

}  // namespace pr
