// Particle systems as pooled effects use them: a one-shot play ends after its duration, a
// pause holds it (with the systems under it) and play goes on from there, and a system set to
// play when switched on restarts each time its object comes back.
#include "UiFixture.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Effects.h"
#include "engine/render/ParticleRenderer.h"

namespace engine::render {
namespace {

using ui::testing::UiTest;

class ParticleLifeTest : public UiTest {};

TEST_F(ParticleLifeTest, OneShotPlayEndsAfterItsDurationAndPauseHoldsIt) {
  GameObject* o = GameObject::Create("fx");
  auto* p = o->AddComponent<ParticleSystem>();
  auto* child = GameObject::Create("sparks", o)->AddComponent<ParticleSystem>();
  p->loop = false;
  p->duration = 0.5f;
  child->loop = false;
  child->duration = 0.5f;
  p->Play();
  Frames(15, 0.02);
  EXPECT_TRUE(p->IsAlive());
  p->Pause();
  EXPECT_TRUE(p->isPaused() && child->isPaused());
  EXPECT_FALSE(p->isPlaying());
  Frames(100, 0.02);
  EXPECT_TRUE(p->IsAlive());
  EXPECT_NEAR(p->time(), 0.3f, 0.03f);
  p->Play();
  EXPECT_FALSE(p->isPaused());
  Frames(15, 0.02);
  EXPECT_FALSE(p->IsAlive());
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleLifeTest, LoopingPlaysOnAndPlayOnEnableRestarts) {
  GameObject* o = GameObject::Create("fx");
  auto* p = o->AddComponent<ParticleSystem>();
  EXPECT_TRUE(p->loop);  // the default keeps a system playing until it is stopped
  EXPECT_FALSE(p->isPlaying());
  p->playOnEnable = true;
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  Frames(60, 0.1);
  EXPECT_TRUE(p->IsAlive());
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_FLOAT_EQ(p->time(), 0.0f);
  EXPECT_EQ(p->playCount(), 2);
  // A particle renderer is a renderer with its queues.
  auto* r = o->AddComponent<ParticleRenderer>();
  EXPECT_EQ(o->GetComponent<Renderer>(), r);
  EXPECT_EQ(r->renderQueue, ParticleRenderer::kTransparentQueue);
}

}  // namespace
}  // namespace engine::render
