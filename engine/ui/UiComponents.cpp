/*
 * Binds interface components to the names scene and prefab files use, by giving the component
 * registry the types together with the members a file may set. A member added with Field is named
 * by its member pointer, while one added with Setter goes through a small function that calls the
 * component's own method. The helper templates add what pictures, labels and pressable widgets
 * have in common, and RegisterUiComponents passes a type's builder through the fitting helper
 * before adding the fields of that type alone.
 */
#include "engine/ui/UiComponents.h"

#include <functional>

#include "engine/fields/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPanel.h"

// These pair the enumerators with their spelling for the enum fields registered below: renderMode,
// imageType, fillMethod, direction and constraint. An enumerator added to one of these enums needs
// its pair here too.
ENUM_NAMES(engine::CanvasRenderMode,
           {engine::CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
           {engine::CanvasRenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
           {engine::CanvasRenderMode::WorldSpace, "WorldSpace"})
ENUM_NAMES(engine::Image::Type, {engine::Image::Type::Simple, "Simple"},
           {engine::Image::Type::Sliced, "Sliced"}, {engine::Image::Type::Filled, "Filled"})
ENUM_NAMES(engine::Image::FillMethod, {engine::Image::FillMethod::Horizontal, "Horizontal"},
           {engine::Image::FillMethod::Vertical, "Vertical"},
           {engine::Image::FillMethod::Radial360, "Radial360"})
ENUM_NAMES(engine::Slider::Direction, {engine::Slider::Direction::LeftToRight, "LeftToRight"},
           {engine::Slider::Direction::RightToLeft, "RightToLeft"},
           {engine::Slider::Direction::BottomToTop, "BottomToTop"},
           {engine::Slider::Direction::TopToBottom, "TopToBottom"})
ENUM_NAMES(engine::GridLayoutGroup::Constraint,
           {engine::GridLayoutGroup::Constraint::Flexible, "Flexible"},
           {engine::GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
           {engine::GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"})

namespace engine {

namespace {

// The fields every picture shares.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& type) {
  // The builder's type depends on T, so the word template is needed for the compiler to read
  // Setter<Color> as a template call. The colour goes through SetColor, while raycastTarget is a
  // plain member.
  type.template Setter<Color>("color", [](T& g, const Color& c) { g.SetColor(c); })
      .Field("raycastTarget", &Graphic::raycastTarget);
}

// The builder is taken by value, so the result of Register can be passed straight in.
// TextGraphic's caret is left out of the fields, since text fields set it at run time.
template <class T>
void LabelFields(ComponentTypeBuilder<T> type) {
  GraphicFields(type);
  type.Field("text", &TextGraphic::text)
      .Field("font", &TextGraphic::font)
      .Field("fontSize", &TextGraphic::fontSize)
      .Field("alignment", &TextGraphic::alignment)
      .Field("translated", &TextGraphic::translated);
}

// Returns the builder it was given, so a widget can go on chaining its own fields. The flag behind
// interactable is private to Selectable and is set through SetInteractable, which also brings the
// tint up to date.
template <class T>
ComponentTypeBuilder<T>& SelectableFields(ComponentTypeBuilder<T>& type) {
  return type
      .template Setter<bool>("interactable", [](T& s, const bool& on) { s.SetInteractable(on); })
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("colors", &Selectable::colors);
}

}  // namespace

// Event members such as Slider::onValueChanged are not among the fields: their handlers are added
// by code at run time.
void RegisterUiComponents(ComponentRegistry& registry) {
  // A type without fields is still registered, so that files can place it; RectMask2D below is the
  // same.
  registry.Register<UiPanel>();
  // All the fields here use setters, so a value from a file takes the same path as one set by
  // code.
  registry.Register<RectTransform>()
      .Setter<Vec2>("anchorMin", [](RectTransform& r, const Vec2& v) { r.SetAnchorMin(v); })
      .Setter<Vec2>("anchorMax", [](RectTransform& r, const Vec2& v) { r.SetAnchorMax(v); })
      .Setter<Vec2>("pivot", [](RectTransform& r, const Vec2& v) { r.SetPivot(v); })
      .Setter<Vec2>("sizeDelta", [](RectTransform& r, const Vec2& v) { r.SetSizeDelta(v); })
      .Setter<Vec2>("anchoredPosition",
                    [](RectTransform& r, const Vec2& v) { r.SetAnchoredPosition(v); })
      .Setter<Vec3>("anchoredPosition3D",
                    [](RectTransform& r, const Vec3& v) { r.SetAnchoredPosition3D(v); });

  registry.Register<Canvas>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("widestAspect", &Canvas::widestAspect);
  registry.Register<CanvasScaler>()
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  registry.Register<CanvasGroup>()
      .Setter<float>("alpha", [](CanvasGroup& g, const float& a) { g.SetAlpha(a); })
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  registry.Register<RectMask2D>();

  // The builder is kept in a variable because GraphicFields takes it by reference and returns
  // nothing to chain on.
  auto image = registry.Register<Image>();
  GraphicFields(image);
  image.Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)  // "type" names the component itself in files
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Setter<float>("fillAmount", [](Image& i, const float& f) { i.SetFillAmount(f); });
  LabelFields(registry.Register<Text>());
  LabelFields(registry.Register<RichText>());

  // A button adds no fields of its own, so the builder SelectableFields returns is not used.
  auto button = registry.Register<Button>();
  SelectableFields(button);
  auto field = registry.Register<InputField>();
  // The text goes in through SetTextWithoutNotify, so text from a file is not announced as a
  // change.
  SelectableFields(field)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Setter<std::string>(
          "text", [](InputField& f, const std::string& text) { f.SetTextWithoutNotify(text); });
  auto slider = registry.Register<Slider>();
  // Loading a value calls no onValueChanged handler. The value reads within the range whatever the
  // file holds: with the default range of 0 to 1, a stored 3 reads as 1.
  SelectableFields(slider)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Setter<float>("value", [](Slider& s, const float& v) { s.SetValueWithoutNotify(v); });

  // The scroll view and the grid below have plain members only, so no setter of theirs runs when a
  // file fills them in.
  registry.Register<ScrollRect>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical);
  registry.Register<GridLayoutGroup>()
      .Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount)
      .Field("childAlignment", &GridLayoutGroup::childAlignment);
}

}  // namespace engine
