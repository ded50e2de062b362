/*
 * Holds one screen size for the whole process, starting at the camera's reference size. There is
 * no locking around it.
 */
#include "platform/host/Screen.h"

#include "platform/render/Camera.h"

namespace pr {

namespace {
int screenWidth = static_cast<int>(Camera::kReferenceWidth);
int screenHeight = static_cast<int>(Camera::kReferenceHeight);
}  // namespace

int Screen::width() {
    return screenWidth;
}

int Screen::height() {
    return screenHeight;
}

void Screen::SetResolution(int width, int height) {
    // One bad value refuses both: (0, 1920) leaves width and height as they were.
    if (width <= 0 || height <= 0) return;
    screenWidth = width;
    screenHeight = height;
}

void Screen::ResetResolution() {
    screenWidth = static_cast<int>(Camera::kReferenceWidth);
    screenHeight = static_cast<int>(Camera::kReferenceHeight);
}

}  // namespace pr
