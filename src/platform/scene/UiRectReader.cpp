// Files lay out UI objects with the UI's rect transforms.
#include "platform/scene/RectLayout.h"
#include "platform/ui/RectTransform.h"

namespace pr {

static const bool installed =
    (RectLayout::SetReader(
         [](Transform& t, const nlohmann::json& rect) -> std::optional<std::string> {
             auto* rt = dynamic_cast<RectTransform*>(&t);
             if (!rt) return "the object has no rect transform";
             return rt->ApplyLayout(rect);
         }),
     true);

}  // namespace pr
