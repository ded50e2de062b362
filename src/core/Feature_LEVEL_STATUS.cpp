/*
 * Turns a level start or finish record into four named properties. The enum fields go through the
 * Text overload for their type, while level is already text and passes unchanged, set or not.
 */
#include "core/Feature_LEVEL_STATUS.h"

namespace pr::Analytics {

namespace {
using R = Feature_LEVEL_STATUS;

std::string Text(R::EVENT_NAME v) {
    return v == R::EVENT_NAME::level_status ? "level_status" : std::to_string(static_cast<int>(v));
}
std::string Text(R::ACTION_NAME v) {
    switch (v) {
        case R::ACTION_NAME::NONE:
            return "NONE";
        case R::ACTION_NAME::_start:
            return "_start";
        case R::ACTION_NAME::_finish:
            return "_finish";
    }
    // A value outside the enumerators falls out of the switch and is given as its number, so 5
    // gives "5".
    return std::to_string(static_cast<int>(v));
}
std::string Text(R::USE_HELP v) {
    switch (v) {
        case R::USE_HELP::NONE:
            return "NONE";
        case R::USE_HELP::_yes:
            return "_yes";
        case R::USE_HELP::_no:
            return "_no";
    }
    return std::to_string(static_cast<int>(v));
}
}  // namespace

std::vector<TrackerProperty> Feature_LEVEL_STATUS::Properties() const {
    return {{"eventName", Text(eventName)},
            {"action_name", Text(action_name)},
            {"use_help", Text(use_help)},
            {"level", level}};
}

}  // namespace pr::Analytics
