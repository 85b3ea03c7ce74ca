#pragma once
// A place for the callback names character clips fire, kept with the animation
// helpers; it holds none yet and has no behaviour.

namespace game {

class AniEventCode {};

}  // namespace game
