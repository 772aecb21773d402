/*
 * Start requests the scene while Update raises alpha; the loaded event, whichever scene it names,
 * sets isFadeIn, which turns alpha back down until the object destroys itself.
 */
#include "core/fade/Fader.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Display.h"
#include "engine/time/Time.h"

void Fader::OnEnable() {
  engine::Ref<Fader> self(this);
  subscription_ = engine::SceneManager::Current().SubscribeLoaded([self](const std::string&) {
    if (Fader* f = self.Get()) f->isFadeIn = true;
  });
}

void Fader::OnDisable() {
  if (subscription_) engine::SceneManager::Current().UnsubscribeLoaded(subscription_);
  subscription_ = 0;
}

void Fader::Start() {
  if (isFadeIn) return;
  // Must precede the load, or the scene change would take this object and its subscription away.
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  engine::SceneManager::Current().LoadSceneAsync(fadeScene);
}

void Fader::Update() {
  // With damping 2 and a 0.1 s frame, alpha 0 rises to 0.22.
  const float target = isFadeIn ? -0.1f : 1.1f;
  const float damping = isFadeIn ? fadeInDamp : fadeOutDamp;
  // The clamped linear interpolation on real frame time; the targets beyond 0 and 1 make the
  // cover reach full and zero opacity in finite time.
  alpha = alpha + (target - alpha) * std::min(1.0f, damping * engine::Time::unscaledDeltaTime());
  if (isFadeIn && alpha <= 0.0f) engine::GameObject::Destroy(&gameObject());
}

void Fader::OnOverlay() {
  if (!start) return;
  engine::Color c = fadeColor;
  // Alpha can pass 1 or drop below 0.
  c.a = std::clamp(alpha, 0.0f, 1.0f);
  engine::render::Display::FillScreen(c);
}
