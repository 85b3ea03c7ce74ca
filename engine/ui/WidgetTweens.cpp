/*
 * Builds tweens that move one property of a widget from its current value to an end value. Each
 * function wraps its widget in a handle and gives the tween engine a getter, a setter, the end,
 * the duration and the widget's node; nothing is stored here.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/core/Node.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The getters and setters hold handles, not pointers: a widget component removed
// on its own (its node living on) must not be written after it is gone.

TweenHandle WidgetTweens::Color(Graphic& graphic, const engine::Color& end, float duration) {
  // The lambdas copy the handle, as they outlive this call and its parameters.
  Ref<Graphic> g(&graphic);
  // Inside this class plain Color names the method, so the type needs its namespace.
  return TweenEngine::Instance().To<engine::Color>(
      [g] { return g ? g->GetColor() : engine::Color(0.0f); },
      [g](engine::Color c) {
        if (g) g->SetColor(c);
      },
      end, duration, graphic.NodePtr());
}

TweenHandle WidgetTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  Ref<Graphic> g(&graphic);
  // The zero only gives the getter something to return once the picture is gone; the setter then
  // writes nothing, so it never shows.
  return TweenEngine::Instance().To<float>([g] { return g ? g->GetAlpha() : 0.0f; },
                                           [g](float a) {
                                             if (g) g->SetAlpha(a);
                                           },
                                           endAlpha, duration, graphic.NodePtr());
}

// This changes the group's own alpha and leaves the alpha of the pictures under it as set.
TweenHandle WidgetTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  Ref<CanvasGroup> g(&group);
  return TweenEngine::Instance().To<float>([g] { return g ? g->GetAlpha() : 0.0f; },
                                           [g](float a) {
                                             if (g) g->SetAlpha(a);
                                           },
                                           endAlpha, duration, group.NodePtr());
}

TweenHandle WidgetTweens::AnchorPos(RectTransform& rect, const Vec2& end, float duration) {
  Ref<RectTransform> r(&rect);
  return TweenEngine::Instance().To<Vec2>([r] { return r ? r->AnchoredPosition() : Vec2(0.0f); },
                                          [r](Vec2 p) {
                                            if (r) r->SetAnchoredPosition(p);
                                          },
                                          end, duration, rect.NodePtr());
}

TweenHandle WidgetTweens::AnchorPosX(RectTransform& rect, float endX, float duration) {
  Ref<RectTransform> r(&rect);
  return TweenEngine::Instance().To<float>(
      [r] { return r ? r->AnchoredPosition().x : 0.0f; },
      [r](float x) {
        // The other axis is read at each write, not captured at the start, so an X and a Y tween
        // can share a rectangle. From (10, 50), X writes 12 to give (12, 50), then Y writes 48 to
        // give (12, 48); a captured y would put 50 back at the next X step.
        if (r) r->SetAnchoredPosition(Vec2(x, r->AnchoredPosition().y));
      },
      endX, duration, rect.NodePtr());
}

TweenHandle WidgetTweens::AnchorPosY(RectTransform& rect, float endY, float duration) {
  Ref<RectTransform> r(&rect);
  return TweenEngine::Instance().To<float>(
      [r] { return r ? r->AnchoredPosition().y : 0.0f; },
      [r](float y) {
        // The current x is kept in the same way, so a running AnchorPosX is not undone.
        if (r) r->SetAnchoredPosition(Vec2(r->AnchoredPosition().x, y));
      },
      endY, duration, rect.NodePtr());
}

TweenHandle WidgetTweens::AnchorPos3D(RectTransform& rect, const Vec3& end, float duration) {
  Ref<RectTransform> r(&rect);
  return TweenEngine::Instance().To<Vec3>([r] { return r ? r->AnchoredPosition3D() : Vec3(0.0f); },
                                          [r](Vec3 p) {
                                            // All three axes are written at once, so a single-axis
                                            // tween running on the same rectangle would compete
                                            // with this one, the later write standing.
                                            if (r) r->SetAnchoredPosition3D(p);
                                          },
                                          end, duration, rect.NodePtr());
}

}  // namespace engine
