/*
 * Shows the opening screen, then hands over to the gameplay scene. A coroutine sets up the device
 * and the progress bar, waits two seconds and picks a way on: a first start loads directly, an
 * enabled start ad loads the scene from its callback, and any other start loads directly too.
 */
#include "frontend/Splash.h"

#include <string>

#include "core/Constant.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RemoteConfigControl.h"
#include "platform/base/Debug.h"
#include "platform/object/SceneManager.h"
#include "platform/object/TypeRegistry.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pr {

namespace {
const bool registered = RegisterType<Splash, Behaviour>("Splash");
}  // namespace

void Splash::Start() {
    StartCoroutine(StartRoutine());
}

Routine Splash::StartRoutine() {
    // Read once before the key is written, because it decides both the bar's duration and the
    // branch after the wait.
    const bool firstStart = !PlayerPrefs::HasKey(Constant::FIRST_OPEN);
    if (textVersion) textVersion->text = std::string("VERSION - ") + Constant::VERSION;
    if (Services* services = GameServices())
        services->Device().SetSleepTimeout(IDevice::kSleepNever);
    Time::SetTargetFrameRate(50);
    if (imageFill) {
        // A scene file cannot name an image's own "type" (the key names the component type),
        // so the bar is made a left-to-right filled image here.
        imageFill->type = ImageType::Filled;
        imageFill->fillAmount = 0;
        // The 2 s of a first start equal the wait below; the 8 s equal that wait plus the fallback
        // ad wait of 6 s.
        Tween::Fill(imageFill.get(), 1.0f, firstStart ? 2.0f : 8.0f);
    }
    co_await WaitForSeconds(2.0f);

    if (firstStart) {
        PlayerPrefs::SetInt(Constant::FIRST_OPEN, 1);
        LoadScene();
        co_return;
    }
    // Looked up after the wait, so a remote config that arrived during those two seconds still
    // counts.
    AdsManager* ads = AdsManager::instance.get();
    RemoteConfigControl* config = RemoteConfigControl::instance.get();
    if (ads && config && ads->loadRemoveConfigSuccess && config->startapp_enable != 0) {
        Debug::Log("load remote config success");
        Debug::Log("startapp_enable true");
        // A negative value selects 6 s; 0 is kept as given.
        const int wait = config->time_load_startapp < 0 ? 6 : config->time_load_startapp;
        Debug::Log("time_load_startapp_" + std::to_string(wait));
        co_await WaitForSeconds(static_cast<float>(wait));
        Debug::Log("show start ads" + std::to_string(wait));
        // The manager may not outlive the wait in a broken scene set-up; the scene still loads.
        if (AdsManager* manager = AdsManager::instance.get()) {
            // The callback may run after this object is gone, so it holds a Ref and tests it.
            Ref<Splash> self(this);
            manager->ShowAdUnit_StartAds(
                [self] {
                    if (self) self->LoadScene();
                },
                "fa_open_game");
        } else {
            LoadScene();
        }
        co_return;
    }
    LoadScene();
}

void Splash::LoadScene() {
    SceneManagement::LoadScene("GamePlay");
}

}  // namespace pr
