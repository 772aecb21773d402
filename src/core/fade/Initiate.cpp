/*
 * Creates the fader and returns it, leaving the scene load to the fader's own Start.
 */
#include "core/fade/Initiate.h"

#include "core/fade/Fader.h"
#include "engine/objects/GameObject.h"

Fader* Initiate::Fade(const std::string& scene, engine::Color col, float dampin, float dampout) {
  engine::GameObject* object = engine::GameObject::Create("Fader");
  Fader* fader = object->AddComponent<Fader>();
  fader->fadeInDamp = dampin;
  fader->fadeOutDamp = dampout;
  // Must be set before Start reads it.
  fader->fadeScene = scene;
  fader->fadeColor = col;
  fader->start = true;
  return fader;
}
