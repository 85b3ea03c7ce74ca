#pragma once
// A particle effect (the spark on a plug's "Electric" child, rainbows, star
// bursts, coin sparkles). It is simulated headless, frame by frame, by the
// render service, with a random sequence of its own (seeded by `randomSeed`,
// so effects never disturb the game's random numbers and replays stay equal).
//
// Life of a system: Play starts emission at time 0 (after `main.startDelay`);
// a looping system emits until Stop; a non-looping one emits for
// `main.duration` seconds and keeps playing until its last particle has died,
// so IsPlaying turns false at most duration + startLifetime after Play. Stop
// ends emission and playing at once; particles already out live on (IsAlive)
// unless cleared. Deactivating the node stops and clears the system; with
// `main.playOnAwake` it plays again whenever it is enabled.

#include <cstdint>
#include <vector>

#include "engine/core/ResetOnCopy.h"
#include "engine/fields/EnumNames.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Particles kept in the node's space (they move with it) or left in the world.
enum class ParticleSimulationSpace { Local, World };

/// What Stop does with particles already out.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// Where particles start and which way they fly.
enum class ParticleShapeType { Sphere, Cone };

/// The settings every particle starts with.
struct ParticleSystemMain {
  /// Seconds of one emission cycle.
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  /// Seconds each particle lives.
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor{1.0f};
  /// Multiplies world gravity (0, -9.81, 0).
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  bool playOnAwake = true;
  /// Runs on real time, ignoring the time scale.
  bool useUnscaledTime = false;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("duration", &ParticleSystemMain::duration).Field("loop", &ParticleSystemMain::loop);
    f.Field("startDelay", &ParticleSystemMain::startDelay);
    f.Field("startLifetime", &ParticleSystemMain::startLifetime);
    f.Field("startSpeed", &ParticleSystemMain::startSpeed)
        .Field("startSize", &ParticleSystemMain::startSize);
    f.Field("startColor", &ParticleSystemMain::startColor);
    f.Field("gravityModifier", &ParticleSystemMain::gravityModifier);
    f.Field("maxParticles", &ParticleSystemMain::maxParticles);
    f.Field("playOnAwake", &ParticleSystemMain::playOnAwake);
    f.Field("useUnscaledTime", &ParticleSystemMain::useUnscaledTime);
    f.Field("simulationSpace", &ParticleSystemMain::simulationSpace);
  }
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 30;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  }
};

/// How many particles come out over time.
struct ParticleEmission {
  bool enabled = true;
  /// Particles per second.
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("enabled", &ParticleEmission::enabled)
        .Field("rateOverTime", &ParticleEmission::rateOverTime);
    f.Field("bursts", &ParticleEmission::bursts);
  }
};

/// The emitter's shape: a sphere, or a cone opening along the node's +Z.
struct ParticleShape {
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  /// Half the opening of the cone, degrees.
  float angle = 25.0f;
  float radius = 1.0f;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("shapeType", &ParticleShape::shapeType).Field("angle", &ParticleShape::angle);
    f.Field("radius", &ParticleShape::radius);
  }
};

/// A colour ramp multiplied into each particle over its life.
struct ParticleColorOverLifetime {
  bool enabled = false;
  Gradient color;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("enabled", &ParticleColorOverLifetime::enabled)
        .Field("color", &ParticleColorOverLifetime::color);
  }
};

class ParticleSystem : public Renderer {
  COMPONENT_TYPE(ParticleSystem)
 public:
  ParticleSystemMain main;
  ParticleEmission emission;
  ParticleShape shape;
  ParticleColorOverLifetime colorOverLifetime;
  std::uint32_t randomSeed = 1;

  /// Starts (or resumes when paused) this system and, by default, every system below it.
  void Play(bool withChildren = true);
  /// Ends emission; particles already out live on unless told to clear.
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  /// Freezes the system where it is.
  void Pause(bool withChildren = true);
  /// Removes every particle now.
  void Clear(bool withChildren = true);

  /// Emitting, or (non-looping) waiting for its last particles to die; false when paused or
  /// stopped.
  bool IsPlaying() const { return state_->playing && !state_->paused; }
  /// Whether Pause holds it.
  bool IsPaused() const { return state_->paused; }
  /// Whether new particles still come out.
  bool IsEmitting() const { return state_->emitting && !state_->paused; }
  /// Not playing and no particle left.
  bool IsStopped() const { return !state_->playing && state_->particles.empty(); }
  /// Playing or still showing particles.
  bool IsAlive() const { return state_->playing || !state_->particles.empty(); }
  /// Seconds since Play, delay included.
  float Time() const { return state_->time; }
  /// Number of live particles.
  int ParticleCount() const { return static_cast<int>(state_->particles.size()); }

  /// Calls `visit(position, size, color)` for each live particle, oldest first: the
  /// position in the system's simulation space, the colour as drawn.
  template <class Visit>
  void ForEachParticle(Visit&& visit) const {
    for (const Particle& p : state_->particles) {
      Color color = p.color;
      if (colorOverLifetime.enabled) color *= colorOverLifetime.color.Evaluate(p.age / p.lifetime);
      visit(p.position, p.size, color);
    }
  }

  /// Ages, moves and emits particles for one frame.
  void Simulate(const FrameTime& frameTime) override;
  /// The live particles as world-space points.
  void Gather(RenderFrame& frame) const override;

 protected:
  void OnRendererEnable() override;
  void OnRendererDisable() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color{1.0f};
  };
  struct State {
    bool playing = false;
    bool paused = false;
    bool emitting = false;
    float time = 0.0f;
    float carry = 0.0f;  // fraction of a particle owed by the rate
    std::uint32_t rng = 1;
    std::vector<Particle> particles;
  };

  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& action);
  void PlaySelf();
  void Emit(float ageAtFrameEnd);
  void EmitOver(float from, float to, float frameEnd);
  float Random01();

  ResetOnCopy<State> state_;
};

}  // namespace engine

ENUM_NAMES(engine::ParticleSimulationSpace, {engine::ParticleSimulationSpace::Local, "Local"},
           {engine::ParticleSimulationSpace::World, "World"})
ENUM_NAMES(engine::ParticleShapeType, {engine::ParticleShapeType::Sphere, "Sphere"},
           {engine::ParticleShapeType::Cone, "Cone"})
