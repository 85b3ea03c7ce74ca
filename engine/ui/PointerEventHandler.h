#pragma once
// The pointer notices the interface sends to widgets. A component that wants
// them also derives from this class and overrides what it needs. A press goes
// to the nearest enabled handler on the pressed picture's node or above it; the
// release always goes to the handler that got the press; a click follows when
// the release lands on the same handler and the press was not turned into a
// drag by another handler.
//
// Drags go to the nearest handler at or above the pressed picture that wants
// them (scroll views, sliders), once the pointer has moved beyond the event
// system's drag threshold.

#include "engine/ui/PointerEvent.h"

namespace engine {

class PointerEventHandler {
 public:
  virtual ~PointerEventHandler() = default;

  /// The primary button went down over this widget.
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// The press this widget got ended, wherever the pointer is now.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// Press and release both happened on this widget.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  /// Whether a press that moves should turn into a drag of this widget.
  virtual bool WantsDrag() const { return false; }
  /// The press started moving this widget.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// Every frame of a drag while the button is held.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  /// The drag ended with the release.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
