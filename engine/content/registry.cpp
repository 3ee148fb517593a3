/*
 * Maps the name that a content file writes to the factory that makes the component. The
 * constructor enters the engine's own components, then the interface's; TreeBuilder looks them up
 * by key.
 */
#include "engine/content/registry.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/text.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/touch/collider.h"
#include "engine/ui/register.h"

Registry::Registry() {
  Add<Animator>();
  Add<BoxCollider>();
  Add<Camera>();
  Add<CircleCollider>();
  Add<Particles>();
  Add<PolygonCollider>();
  Add<SoundSource>();
  Add<Sprite>();
  RegisterInterface(*this);
}

Component::Factory Registry::Find(const std::string& name) const {
  const auto found = _factories.find(name);
  return found == _factories.end() ? nullptr : found->second;
}

void Registry::Add(const std::type_info& type, Component::Factory factory) {
  const std::string name = Text::Split(Text::TypeName(type), ':').back();
  // emplace keeps an entry that is there, so adding one component twice changes nothing, and a
  // different one under its name throws.
  if (_factories.emplace(name, factory).first->second != factory) {
    throw std::logic_error("two components are called " + name);
  }
}
