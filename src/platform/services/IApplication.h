#pragma once

#include <string>

namespace pr {

// The running application: its identifier, its store page, quitting.
class IApplication {
  public:
    virtual ~IApplication() = default;

    virtual std::string ApplicationIdentifier() const = 0;
    virtual void OpenStorePage() = 0;
    virtual void Quit() = 0;
};

}  // namespace pr
