#pragma once
// Insets of a layout from the four edges of its rectangle, in canvas units.

namespace engine {

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("left", &RectOffset::left).Field("right", &RectOffset::right);
    f.Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
  }
};

}  // namespace engine
