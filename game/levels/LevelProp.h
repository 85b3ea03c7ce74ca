#pragma once
// A prop a level template lists with how often it may be used; nothing reads it.

#include <cstdint>

namespace game {

enum class Prop : std::int32_t { None = 0 };

struct LevelProp {
  Prop prop = Prop::None;
  std::int32_t times = 0;

  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("prop", &LevelProp::prop).Field("times", &LevelProp::times);
  }
};

}  // namespace game
