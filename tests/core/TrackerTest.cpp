/*
 * Checks what reaches the analytics service when records, user properties and named events are
 * sent through Tracker and GameManager. The helpers build records, LogEvent turns one into an
 * event name with parameters, and NewDeliveries returns what has arrived since it was last asked.
 * The later tests cover the state this depends on: whether a TrackerController exists, whether it
 * is ready, and which one stays when a second appears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GameWorld.h"
#include "core/Feature_AD_STATUS.h"
#include "core/Feature_APP_REMOVE.h"
#include "core/Feature_LEVEL_STATUS.h"
#include "core/Feature_RATE.h"
#include "core/Feature_SESSION_START.h"
#include "core/GameManager.h"
#include "core/Tracker.h"
#include "core/USER_PROPERTIES.h"
#include "world/Deliveries.h"
#include "world/StartupObjects.h"

namespace pr::test {
namespace {

using namespace pr::Analytics;
using P = AnalyticsParameter;
using AD = Feature_AD_STATUS;
using LV = Feature_LEVEL_STATUS;

// An empty position leaves the field unset, which is different from an empty string: unset is left
// out of the event, while "" is sent.
std::shared_ptr<TrackerRecord> Ad(AD::ACTION_NAME action, std::optional<std::string> position,
                                  AD::STATUS_RESULT result, AD::STATUS_INTERNET internet) {
    auto r = std::make_shared<AD>();
    r->action_name = action;
    r->status_Ad_position = std::move(position);
    r->status_result = result;
    r->status_internet = internet;
    return r;
}

std::shared_ptr<TrackerRecord> Level(LV::ACTION_NAME action, LV::USE_HELP help,
                                     std::optional<std::string> level) {
    auto r = std::make_shared<LV>();
    r->action_name = action;
    r->use_help = help;
    r->level = std::move(level);
    return r;
}

// The star count is text, so a dialog closed without a rating is sent as "0" rather than left out.
std::shared_ptr<TrackerRecord> Rate(std::optional<std::string> star, std::string level) {
    auto r = std::make_shared<Feature_RATE>();
    r->star = std::move(star);
    r->level = std::move(level);
    return r;
}

// The unnamed namespace keeps this type apart from the EventCase of the login tests.
struct EventCase {
    std::string label;
    std::shared_ptr<TrackerRecord> record;
    std::string name;
    std::vector<P> parameters;
};

// The world is declared before the tracker because members are initialised in declaration order
// and AddTracker needs a live world. SetUp then discards the deliveries made while the tracker was
// set up.
class TrackerEvents : public ::testing::Test {
  protected:
    GameWorld g;
    TrackerController* tracker = AddTracker(true);
    void SetUp() override { g.services().Analytics().TakeNewDeliveries(); }
};

// Enum fields are sent as their enumerator names. A field is skipped when it is unset or reads
// NONE, and this goes for text too, so a placement of "NONE" disappears. Skipped fields leave no
// placeholder and the others keep their order. A record with nothing to send still produces an
// event with its name and no parameters.
TEST_F(TrackerEvents, RecordsBecomeExactEventsInDeclarationOrder) {
    const EventCase cases[] = {
        {"forced ad failed offline",
         Ad(AD::ACTION_NAME::_force_ads, "fa_next_level", AD::STATUS_RESULT::_fail,
            AD::STATUS_INTERNET::_no),
         "ad_status",
         {P::Text("action_name", "_force_ads"), P::Text("status_Ad_position", "fa_next_level"),
          P::Text("status_result", "_fail"), P::Text("status_internet", "_no")}},
        {"rewarded without internet state",
         Ad(AD::ACTION_NAME::_ads_reward, "ra_hint", AD::STATUS_RESULT::_succeed,
            AD::STATUS_INTERNET::NONE),
         "ad_status",
         {P::Text("action_name", "_ads_reward"), P::Text("status_Ad_position", "ra_hint"),
          P::Text("status_result", "_succeed")}},
        {"unset placement leaves a gap, order kept",
         Ad(AD::ACTION_NAME::_ads_reward, std::nullopt, AD::STATUS_RESULT::_fail,
            AD::STATUS_INTERNET::_yes),
         "ad_status",
         {P::Text("action_name", "_ads_reward"), P::Text("status_result", "_fail"),
          P::Text("status_internet", "_yes")}},
        {"placement that reads NONE is skipped",
         Ad(AD::ACTION_NAME::_, "NONE", AD::STATUS_RESULT::NONE, AD::STATUS_INTERNET::NONE),
         "ad_status",
         {P::Text("action_name", "_")}},
        {"an empty placement is kept",
         Ad(AD::ACTION_NAME::NONE, "", AD::STATUS_RESULT::NONE, AD::STATUS_INTERNET::NONE),
         "ad_status",
         {P::Text("status_Ad_position", "")}},
        {"level start",
         Level(LV::ACTION_NAME::_start, LV::USE_HELP::NONE, "12"),
         "level_status",
         {P::Text("action_name", "_start"), P::Text("level", "12")}},
        {"level finish with help",
         Level(LV::ACTION_NAME::_finish, LV::USE_HELP::_yes, "7"),
         "level_status",
         {P::Text("action_name", "_finish"), P::Text("use_help", "_yes"), P::Text("level", "7")}},
        {"rate closed", Rate("0", "28"), "rate", {P::Text("star", "0"), P::Text("level", "28")}},
        {"name only",
         Level(LV::ACTION_NAME::NONE, LV::USE_HELP::NONE, std::nullopt),
         "level_status",
         {}},
        {"app remove", std::make_shared<Feature_APP_REMOVE>(), "app_remove", {}},
        {"session start", std::make_shared<Feature_SESSION_START>(), "session_start", {}},
    };
    for (const EventCase& c : cases) {
        Tracker::LogEvent(*c.record);
        auto events = NewDeliveries(g.services(), AnalyticsDelivery::Kind::Event);
        // Exactly one event per record is expected. The assertion also guards the indexing below,
        // which would read past the end of an empty list.
        ASSERT_EQ(events.size(), 1u) << c.label;
        EXPECT_EQ(events[0].name, c.name) << c.label;
        EXPECT_EQ(events[0].parameters, c.parameters) << c.label;
    }
}

// The property name is the enumerator's name. Unlike an event parameter, a value of "NONE" is
// delivered as it is.
TEST_F(TrackerEvents, UserPropertiesTakeTheTypeNameAndValue) {
    USER_PROPERTIES p;
    p.user_properties = USER_PROPERTIES_TYPE::unlock_level;
    p.value = "NONE";  // no skip rule for user properties
    Tracker::SetUserProperties(p);
    p.user_properties = USER_PROPERTIES_TYPE::time_play;
    p.value = "125";
    Tracker::SetUserProperties(p);
    auto props = NewDeliveries(g.services(), AnalyticsDelivery::Kind::UserProperty);
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].name, "unlock_level");
    EXPECT_EQ(props[0].value, "NONE");
    EXPECT_EQ(props[1].name, "time_play");
    EXPECT_EQ(props[1].value, "125");
}

// The property type alone is not enough: while the value is unset, nothing is delivered.
TEST_F(TrackerEvents, UserPropertyWithoutValueSetsNothing) {
    USER_PROPERTIES p;
    Tracker::SetUserProperties(p);
    EXPECT_TRUE(NewDeliveries(g.services(), AnalyticsDelivery::Kind::UserProperty).empty());
}

// Calls made before the tracker is ready are dropped, not queued, so a caller that must not lose
// an event has to wait for readiness itself, as the login day events do. LogEventML does not wait
// for readiness.
TEST(TrackerReadiness, NothingIsSentOrKeptBeforeReadyExceptMachineLearningEvents) {
    GameWorld g;
    TrackerController* tracker = AddTracker(false);
    auto manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    g.services().Analytics().TakeNewDeliveries();

    Tracker::LogEvent(*Level(LV::ACTION_NAME::_start, LV::USE_HELP::NONE, "1"));
    USER_PROPERTIES p;
    p.value = "1";
    Tracker::SetUserProperties(p);
    manager->LogEventBeacon("Tally_Event_Login_Day_3");
    Tracker::LogEventML(ML_EVENT_TYPE::feature_selecterd_level_fail_01);
    // Takes deliveries of all kinds, so a count of one also rules out the user property sent
    // above.
    auto early = g.services().Analytics().TakeNewDeliveries();
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].name, "feature_selecterd_level_fail_01");
    EXPECT_TRUE(early[0].parameters.empty());

    tracker->beaconIsReady = true;
    // Gives the tracker several frames to replay the earlier calls, which it must not do.
    g.Frame(3);
    EXPECT_TRUE(NewDeliveries(g.services(), AnalyticsDelivery::Kind::Event).empty());
    // The same kind of call that was dropped above now goes through, so readiness alone made the
    // difference.
    manager->LogEventBeacon("fa_show_next_level");
    auto later = NewDeliveries(g.services(), AnalyticsDelivery::Kind::Event);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].name, "fa_show_next_level");
    EXPECT_TRUE(later[0].parameters.empty());
}

// The device id is sent as the user id by the first tracker only. That tracker moves to the
// persistent scene, while the second removes its whole object within a frame and sends no id of
// its own.
TEST(TrackerLifetime, FirstTrackerSetsTheUserIdAndSurvivesASecondDestroysItself) {
    GameWorld g(R"({"deviceId": "device-abc"})");
    TrackerController* first = AddTracker(true, "First");
    auto ids = NewDeliveries(g.services(), AnalyticsDelivery::Kind::UserId);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].value, "device-abc");
    EXPECT_EQ(first->gameObject()->scene(), g.world().scenes().persistentScene());

    // Held through a Ref because the object is destroyed in the next frame and a plain pointer
    // would dangle.
    Ref<GameObject> secondObject(GameObject::Create("Second"));
    secondObject->AddComponent<TrackerController>();
    g.Frame();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(TrackerController::Instance(), first);
    EXPECT_TRUE(NewDeliveries(g.services(), AnalyticsDelivery::Kind::UserId).empty());
}

// Unlike a Singleton lookup, asking for the tracker creates none. Machine learning events can do
// without a ready tracker, but not without any tracker.
TEST(TrackerLifetime, WithoutATrackerCallsDoNothing) {
    GameWorld g;
    Tracker::LogEvent(*Rate("5", "10"));
    Tracker::LogEventML(ML_EVENT_TYPE::feature_selected_lost_coin_01);
    EXPECT_EQ(TrackerController::Instance(), nullptr);
    EXPECT_TRUE(g.services().Analytics().TakeNewDeliveries().empty());
}

}  // namespace
}  // namespace pr::test
