/*
 * Holds the one rect reader in a function-local static; it is empty until SetReader runs.
 */
#include "platform/scene/RectLayout.h"

namespace pr {

namespace {
RectReader& Current() {
    static RectReader reader;
    return reader;
}
}  // namespace

void RectLayout::SetReader(RectReader reader) {
    Current() = std::move(reader);
}

const RectReader& RectLayout::Reader() {
    return Current();
}

}  // namespace pr
