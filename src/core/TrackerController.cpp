/*
 * Filters a record's properties into an analytics event or a user property and sends it through
 * the services. Awake settles which tracker is the live one, and Instance hands that one out
 * without creating any. LogEvent and SetUserProperties do nothing until beaconIsReady is set,
 * while LogEventML sends regardless. The lists are members reused as scratch space, so a LogEvent
 * that passes the ready check replaces what the last one left.
 */
#include "core/TrackerController.h"

#include "core/FindLive.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"
#include "platform/services/ServicesModule.h"

namespace pr::Analytics {

template <class B>
void TrackerController::Reflect(B& t) {
    t.Field("beaconIsReady", &TrackerController::beaconIsReady);
}

namespace {
const bool registered = RegisterType<TrackerController, Behaviour>("TrackerController");
}  // namespace

TrackerController* TrackerController::Instance() {
    if (TrackerController* cached = _instance.get(); cached && !IsGoing(cached)) return cached;
    // Unlike Singleton, a failed search leaves the cache empty and returns null, so callers must
    // check.
    _instance = FindLiveObjectOfType<TrackerController>();
    return _instance.get();
}

void TrackerController::Awake() {
    // IsGoing is true for null, so the first tracker passes; so does one that Instance cached
    // before it woke, since other is then this.
    if (TrackerController* other = _instance.get(); other != this && !IsGoing(other)) {
        Destroy(gameObject());
        return;
    }
    _instance = this;
    parameterName.clear();
    parameterValue.clear();
    if (Services* services = GameServices())
        services->Analytics().SetUserId(services->Device().DeviceUniqueIdentifier());
    DontDestroyOnLoad(gameObject());
}

void TrackerController::LogEvent(const TrackerRecord& eventType) {
    if (!beaconIsReady) return;
    propertyInfo = eventType.Properties();
    parameterName.clear();
    parameterValue.clear();
    for (const TrackerProperty& property : propertyInfo) {
        stringCache = property.value;
        if (!stringCache || *stringCache == _null) continue;
        parameterName.push_back(property.name);
        parameterValue.push_back(*stringCache);
    }
    // The first kept property is the event's name; a record with none sends nothing.
    if (parameterValue.empty()) return;
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(parameterValue.size() - 1);
    // Index 0 is the event's name, so parameters start at 1: eventName "rate", star "5" and an
    // unset level give the event "rate" with the one parameter star = "5".
    for (size_t j = 0; j + 1 < parameterValue.size(); ++j)
        parameters.push_back(AnalyticsParameter::Text(parameterName[j + 1], parameterValue[j + 1]));
    if (Services* services = GameServices())
        services->Analytics().LogEvent(parameterValue[0], parameters);
}

void TrackerController::SetUserProperties(const TrackerRecord& eventType) {
    if (!beaconIsReady) return;
    propertyInfo = eventType.Properties();
    // A record without both texts has nothing to set.
    if (propertyInfo.size() < 2 || !propertyInfo[0].value || !propertyInfo[1].value) return;
    if (Services* services = GameServices())
        services->Analytics().SetUserProperty(*propertyInfo[0].value, *propertyInfo[1].value);
}

void TrackerController::LogEventML(const std::string& eventName) {
    if (Services* services = GameServices()) services->Analytics().LogEvent(eventName);
}

}  // namespace pr::Analytics
