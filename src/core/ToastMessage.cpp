#include "core/ToastMessage.h"

#include "platform/services/ServicesModule.h"

namespace pr {

void ToastMessage::Show(const std::string& msg) {
    // Each toast looks the device up again; nothing is kept between calls.
    if (Services* services = GameServices()) services->Device().ShowToast(msg);
}

}  // namespace pr
