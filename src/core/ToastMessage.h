#pragma once
#include <string>

namespace pr {

// A short toast on the device; the call returns at once. Shared by the game manager's and the
// ad manager's ShowMessage.
class ToastMessage {
  public:
    ToastMessage() = delete;
    static void Show(const std::string& msg);
};

}  // namespace pr
