// Registration of the UI component types and their small behaviours.
#include <algorithm>

#include "platform/base/Debug.h"
#include "platform/object/EnumRegistry.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/GiveWay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFill.h"
#include "platform/ui/Text.h"

namespace pr {

// Null when the object's transform is a plain one, so callers check before use, as SetNativeSize
// does.
RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->SetSize({static_cast<float>(sprite->rect().w), static_cast<float>(sprite->rect().h)});
}

// Refits the rectangle once on waking; an object without a RectTransform is left alone.
void ScreenFill::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->Refit();
}

// Runs the bindings first, in their order, then the listeners added from code. A binding that
// fails is logged and the rest still run.
void Button::Click() {
    if (!interactable) return;
    for (const Binding& b : onClick)
        if (auto err = b.Invoke(gameObject())) Debug::LogError("Button " + name() + ": " + *err);
    // Iterates over a copy because a listener may add or remove listeners, which would invalidate
    // iterators into listeners_; such changes count from the next click.
    auto copy = listeners_;
    for (auto& fn : copy) fn();
}

void InputField::Type(const std::string& utf8) {
    if (!focused) return;
    for (char c : utf8) {
        if (static_cast<int>(text.size()) >= characterLimit) break;
        // A character that does not fit is skipped and the loop goes on, so typing "1-2" into an
        // empty field leaves "12", while "-5" goes in whole. The cast keeps std::isdigit away from
        // negative values, which it does not accept.
        if (contentType == ContentType::IntegerNumber &&
            !(std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && text.empty())))
            continue;
        text.push_back(c);
    }
}

void InputField::Backspace() {
    if (!focused || text.empty()) return;
    // Drop a whole UTF-8 sequence.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    // Continuation bytes have the top bits 10, so the loop above stops at the lead byte: for "é"
    // (C3 A9) it steps from A9 back to C3, and both bytes go.
    text.erase(i);
}

// Focus is dropped before the bindings run, so a binding that types into this field changes
// nothing unless it sets focused again.
void InputField::EndEdit() {
    focused = false;
    for (const Binding& b : onEndEdit)
        if (auto err = b.Invoke(gameObject()))
            Debug::LogError("Input field " + name() + ": " + *err);
}

// Works without focus and does not apply the IntegerNumber filter. A negative limit is raised to
// 0, since as an unsigned length it would keep the whole text.
void InputField::SetText(const std::string& value) {
    text = value.substr(0, std::max(characterLimit, 0));
}

// The field's own text is the source: whatever else writes to textComponent's text is overwritten
// here.
void InputField::Update() {
    if (textComponent) textComponent->text = text;
    if (placeholder) placeholder->SetActive(text.empty());
}

static const bool enums =
    EnumRegistry::Get().Register<ImageType>(
        {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}}) &&
    EnumRegistry::Get().Register<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                                              {"Vertical", FillMethod::Vertical},
                                              {"Radial360", FillMethod::Radial360}}) &&
    EnumRegistry::Get().Register<ContentType>(
        {{"Standard", ContentType::Standard}, {"IntegerNumber", ContentType::IntegerNumber}}) &&
    EnumRegistry::Get().Register<TextAnchor>({
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    });
static const bool registered =
    RegisterType<Canvas, Behaviour>("Canvas") && RegisterType<Graphic, Behaviour>("Graphic") &&
    RegisterType<Image, Graphic>("Image") && RegisterType<Text, Graphic>("Text") &&
    RegisterType<Button, Behaviour>("Button") &&
    RegisterType<InputField, Behaviour>("InputField") &&
    RegisterType<ScreenFill, Behaviour>("ScreenFill") && RegisterType<GiveWay, Behaviour>("GiveWay");

}  // namespace pr
