/*
 * Runs a particle simulation and hands its living particles to the frame. Starting a run resets
 * the clock and random state; Simulate then moves the particles, drops the dead ones and emits
 * over the stretch of time the frame covered, and Gather turns the survivors into world-space
 * points. These steps share one State whose flags differ: emitting can end while playing holds
 * until the last particle dies, and paused freezes both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {

const Vec3 kGravity(0.0f, -9.81f, 0.0f);

// A seed of 0 would stall xorshift; spread every seed over the state bits.
std::uint32_t MixSeed(std::uint32_t seed) {
  std::uint32_t z = seed + 0x9E3779B9u;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  z ^= z >> 16;
  // The mixing is one-to-one, so exactly one seed lands on 0 and takes 1 instead.
  return z == 0 ? 1u : z;
}

}  // namespace

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  // Systems on this node and below, in hierarchy order (this one among them).
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>())
    action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
  // An inactive system is never simulated: playing it would never end.
  if (!GetNode().ActiveInHierarchy()) return;
  State& s = *state_;
  // Resuming keeps the clock, the carry and the random state, so the run goes on where it froze.
  if (s.paused) {
    s.paused = false;
    return;
  }
  if (s.playing) return;
  s.playing = true;
  s.emitting = true;
  s.time = 0.0f;
  s.carry = 0.0f;
  // Reseeding on each start repeats the same random draws for the same randomSeed.
  s.rng = MixSeed(randomSeed);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& sys) {
    State& s = *sys.state_;
    s.playing = false;
    s.emitting = false;
    // A pause left set would freeze the remaining particles and make the next Play resume instead
    // of restart.
    s.paused = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& sys) {
    // Pausing a system that is not alive would make its next Play only lift the pause and start
    // nothing.
    if (sys.IsAlive()) sys.state_->paused = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& sys) { sys.state_->particles.clear(); });
}

void ParticleSystem::OnRendererEnable() {
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnRendererDisable() {
  Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

float ParticleSystem::Random01() {
  std::uint32_t& x = state_->rng;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(float ageAtFrameEnd) {
  State& s = *state_;
  if (static_cast<int>(s.particles.size()) >= main.maxParticles) return;
  // Such a particle would have been born and died within this frame.
  if (ageAtFrameEnd >= main.startLifetime) return;
  Vec3 position(0.0f), direction(0.0f, 0.0f, 1.0f);
  if (shape.shapeType == ParticleShapeType::Sphere) {
    const float z = 2.0f * Random01() - 1.0f, around = 2.0f * kPi * Random01();
    // A uniform z with its matching ring radius spreads directions evenly over the sphere: z = 0.6
    // gives ring 0.8.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    direction = Vec3(ring * std::cos(around), ring * std::sin(around), z);
    position = direction * (shape.radius * Random01());
  } else {
    // A point on the base disc; the farther out, the more its path leans outwards.
    const float out = std::sqrt(Random01()), around = 2.0f * kPi * Random01();
    // The square root in `out` spreads points evenly over the disc: a draw of 0.25 gives out =
    // 0.5, and an angle of 30 then leans the path by 15 degrees.
    const float lean = shape.angle * kDegToRad * out;
    position = Vec3(std::cos(around), std::sin(around), 0.0f) * (shape.radius * out);
    direction =
        Vec3(std::sin(lean) * std::cos(around), std::sin(lean) * std::sin(around), std::cos(lean));
  }
  Particle p;
  p.velocity = direction * main.startSpeed;
  p.position = position;
  // World particles take the node's transform once, at birth, so later node movement does not
  // carry them along.
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    p.position = GetNode().TransformPoint(position);
    p.velocity = GetNode().TransformDirection(direction) * main.startSpeed;
  }
  p.position += p.velocity * ageAtFrameEnd;
  p.age = ageAtFrameEnd;
  // Copied per particle, so changing the main settings affects only later births.
  p.lifetime = main.startLifetime;
  p.size = main.startSize;
  p.color = main.startColor;
  s.particles.push_back(p);
}

// Emits over emission time [from, to), cycle by cycle; `frameEnd` is the
// emission time at the end of this frame, so each particle starts as old as the
// part of the frame it has already lived.
void ParticleSystem::EmitOver(float from, float to, float frameEnd) {
  if (!emission.enabled) return;
  State& s = *state_;
  const float cycle = std::max(main.duration, 1e-4f);
  // Looping starts at the cycle holding `from`: with a 2 second cycle, from = 5 gives index 2,
  // which starts at 4.
  auto index = static_cast<std::int64_t>(main.loop ? std::floor(from / cycle) : 0.0f);
  // The guard bounds the work when one long frame spans a huge number of very short cycles.
  for (int guard = 0; guard < 10000; ++guard, ++index) {
    const float cycleStart = static_cast<float>(index) * cycle;
    const float cycleEnd = cycleStart + cycle;
    const float a = std::max(from, cycleStart);
    const float b = main.loop ? std::min(to, cycleEnd) : to;
    if (b > a) {
      if (emission.rateOverTime > 0.0f) {
        const float owed = s.carry + emission.rateOverTime * (b - a);
        const auto count = static_cast<int>(std::floor(owed));
        for (int k = 0; k < count; ++k) {
          // The carry is the fraction of a particle already owed, which brings the first birth
          // forward. At rate 10 with carry 0.5 over 0.2 seconds, owed is 2.5: two births, 0.05 and
          // 0.15 after a, and 0.5 carried on.
          const float at = a + (static_cast<float>(k + 1) - s.carry) / emission.rateOverTime;
          Emit(frameEnd - at);
        }
        s.carry = owed - static_cast<float>(count);
      }
      for (const ParticleBurst& burst : emission.bursts) {
        const float at = cycleStart + burst.time;
        // The half-open range leaves a burst due exactly at `to` for the range that starts there,
        // so it does not fire twice.
        if (at >= a && at < b)
          for (int k = 0; k < burst.count; ++k) Emit(frameEnd - at);
      }
    }
    if (!main.loop || to <= cycleEnd) break;
  }
}

void ParticleSystem::Simulate(const FrameTime& frameTime) {
  State& s = *state_;
  // A stopped system still runs while particles remain, so they can live out their time.
  if (s.paused || (!s.playing && s.particles.empty())) return;
  const float dt = main.useUnscaledTime ? frameTime.unscaledDeltaTime : frameTime.deltaTime;
  if (dt <= 0.0f) return;

  Vec3 gravity = kGravity * main.gravityModifier;
  if (main.simulationSpace == ParticleSimulationSpace::Local)
    gravity = GetNode().InverseTransformDirection(gravity);
  // Living particles move before new ones are emitted, because Emit already places a newborn where
  // it should be at the frame's end.
  for (Particle& p : s.particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  s.particles.erase(std::remove_if(s.particles.begin(), s.particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    s.particles.end());

  const float before = s.time;
  s.time += dt;
  if (s.emitting) {
    const float from = std::max(0.0f, before - main.startDelay);
    // Emission time starts after the delay: with a delay of 1, a frame from 0.9 to 1.1 emits over
    // 0 to 0.1.
    const float frameEnd = s.time - main.startDelay;
    float to = std::max(0.0f, frameEnd);
    // Only `to` is capped; frameEnd stays whole so that the last births get their true age.
    if (!main.loop) to = std::min(to, main.duration);
    if (to > from) EmitOver(from, to, frameEnd);
    if (!main.loop && frameEnd >= main.duration) s.emitting = false;
  }
  if (!s.emitting && s.particles.empty()) s.playing = false;
}

void ParticleSystem::Gather(RenderFrame& frame) const {
  const State& s = *state_;
  if (s.particles.empty()) return;
  // The record comes with last frame's storage for its points.
  ParticleDraw& draw = frame.AddParticles();
  draw.particles.clear();
  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  const Mat4 toWorld = local ? GetNode().LocalToWorldMatrix() : Mat4(1.0f);
  for (const Particle& p : s.particles) {
    ParticlePoint point;
    point.position = local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
    point.size = p.size;
    point.color = p.color;
    // Particles at or past their lifetime are never kept, so the ratio stays below 1 and the
    // divisor is above zero.
    if (colorOverLifetime.enabled)
      point.color *= colorOverLifetime.color.Evaluate(p.age / p.lifetime);
    draw.particles.push_back(point);
  }
  draw.material = DrawMaterial();
  draw.layer = GetNode().Layer();
  draw.sortingOrder = sortingOrder;
  // The record holds the node's address, so the node must outlive its use.
  draw.node = &GetNode();
}

}  // namespace engine
