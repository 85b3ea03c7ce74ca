#pragma once
// The demo scene's own components: a click counter on a button and a plug
// that can be dragged into a socket. They exist to exercise the engine end to
// end (pointer, physics triggers, tweens, interface, prefs) until the game's
// scene takes over.

namespace engine {
class ComponentRegistry;
}

namespace app {

/// Registers the demo components for scene files.
void RegisterDemoComponents(engine::ComponentRegistry& registry);

}  // namespace app
