#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/TrackerProperty.h"
#include "core/TrackerRecord.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace pr::Analytics {

// Turns records into analytics events and user properties. Nothing is sent, or kept, before
// beaconIsReady is set; a second tracker destroys its own object on creation.
class TrackerController : public Behaviour {
  public:
    inline static Ref<TrackerController> _instance;
    std::vector<TrackerProperty> propertyInfo;
    std::vector<std::string> parameterName;
    std::vector<std::string> parameterValue;
    std::optional<std::string> stringCache;
    bool beaconIsReady = false;
    std::string _null = "NONE";

    // The live tracker: the cached one, else the first live one in the loaded scenes.
    static TrackerController* Instance();

    void Awake() override;

    void LogEvent(const TrackerRecord& eventType);
    void SetUserProperties(const TrackerRecord& eventType);
    void LogEventML(const std::string& eventName);

    template <class B>
    static void Reflect(B& t);
};

}  // namespace pr::Analytics
