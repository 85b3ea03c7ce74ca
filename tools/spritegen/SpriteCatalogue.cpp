#include "tools/spritegen/SpriteCatalogue.h"

#include "tools/spritegen/IconArt.h"
#include "tools/spritegen/WidgetArt.h"

namespace spritegen {

const std::vector<SpriteRecipe>& SpriteCatalogue::All() {
  // Borders cover the rounded corners and the shadow, so slicing stretches only
  // straight edges. Pills keep their round caps: left and right borders reach
  // the cap ends, top and bottom leave a sliver of straight side to stretch.
  static const std::vector<SpriteRecipe> defs{
      {"Coin", 128, 128, {}, &WidgetArt::Coin},
      {"Button", 128, 128, {52, 56, 52, 48}, &WidgetArt::Button},
      {"Panel", 128, 128, {50, 54, 50, 48}, &WidgetArt::Panel},
      {"BarBackground", 128, 72, {36, 34, 36, 34}, &WidgetArt::BarBackground},
      {"BarFill", 128, 72, {36, 34, 36, 34}, &WidgetArt::BarFill},
      {"TutorialHand", 160, 200, {}, &WidgetArt::TutorialHand},
      {"IconSettings", 128, 128, {}, &IconArt::Settings},
      {"IconRestart", 128, 128, {}, &IconArt::Restart},
      {"IconHome", 128, 128, {}, &IconArt::Home},
      {"IconSkip", 128, 128, {}, &IconArt::Skip},
      {"IconSoundOn", 128, 128, {}, &IconArt::SoundOn},
      {"IconSoundOff", 128, 128, {}, &IconArt::SoundOff},
      {"IconVibrationOn", 128, 128, {}, &IconArt::VibrationOn},
      {"IconVibrationOff", 128, 128, {}, &IconArt::VibrationOff},
      {"IconLock", 128, 128, {}, &IconArt::Lock},
      {"IconHeart", 128, 128, {}, &IconArt::Heart},
      {"IconStar", 128, 128, {}, &IconArt::Star},
      {"IconCheck", 128, 128, {}, &IconArt::Check},
      {"IconLevels", 128, 128, {}, &IconArt::Levels},
      {"RedDot", 48, 48, {}, &WidgetArt::RedDot},
      {"GlowCircle", 64, 64, {}, &WidgetArt::GlowCircle},
      {"CursorFrame", 96, 96, {34, 34, 34, 34}, &WidgetArt::CursorFrame},
      {"RainbowGlow", 128, 128, {}, &WidgetArt::RainbowGlow},
  };
  return defs;
}

Canvas SpriteCatalogue::Paint(const SpriteRecipe& def) {
  Canvas canvas(def.width, def.height);
  def.paint(canvas);
  return canvas;
}

}  // namespace spritegen
