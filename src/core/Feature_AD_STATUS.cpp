/*
 * Turns an ad outcome record into named text properties. Properties passes each enum field through
 * the Text overload for its type, chosen by the argument, and hands the position over as it is,
 * set or not.
 */
#include "core/Feature_AD_STATUS.h"

namespace pr::Analytics {

namespace {
using R = Feature_AD_STATUS;

// A value other than ad_status becomes its number, so 7 gives "7".
std::string Text(R::EVENT_NAME v) {
    return v == R::EVENT_NAME::ad_status ? "ad_status" : std::to_string(static_cast<int>(v));
}
std::string Text(R::ACTION_NAME v) {
    switch (v) {
        case R::ACTION_NAME::NONE:
            return "NONE";
        case R::ACTION_NAME::_ads_reward:
            return "_ads_reward";
        case R::ACTION_NAME::_force_ads:
            return "_force_ads";
        case R::ACTION_NAME::_:
            return "_";
    }
    // Reached by values without an enumerator, such as a cast integer: 9 gives "9". With no
    // default label in the switch, compilers can warn when a new enumerator has no case.
    return std::to_string(static_cast<int>(v));
}
std::string Text(R::STATUS_RESULT v) {
    switch (v) {
        case R::STATUS_RESULT::NONE:
            return "NONE";
        case R::STATUS_RESULT::_fail:
            return "_fail";
        case R::STATUS_RESULT::_succeed:
            return "_succeed";
    }
    return std::to_string(static_cast<int>(v));
}
std::string Text(R::STATUS_INTERNET v) {
    switch (v) {
        case R::STATUS_INTERNET::NONE:
            return "NONE";
        case R::STATUS_INTERNET::_yes:
            return "_yes";
        case R::STATUS_INTERNET::_no:
            return "_no";
    }
    return std::to_string(static_cast<int>(v));
}
}  // namespace

std::vector<TrackerProperty> Feature_AD_STATUS::Properties() const {
    return {{"eventName", Text(eventName)},
            {"action_name", Text(action_name)},
            {"status_Ad_position", status_Ad_position},
            {"status_result", Text(status_result)},
            {"status_internet", Text(status_internet)}};
}

}  // namespace pr::Analytics
