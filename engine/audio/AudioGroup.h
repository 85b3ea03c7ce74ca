#pragma once
// The mixer group a sound source plays in. Each group has one volume on the
// audio service, laid over every voice of its sources, so a player's music and
// effects volumes reach the device without the game touching each source.

namespace engine {

enum class AudioGroup { Effects = 0, Music = 1 };

}  // namespace engine
