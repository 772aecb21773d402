// Cost of the battle HUD's counting texts in undrawn frames: an HP text and a mana text whose
// numbers change every frame, laid out and fit-checked with a bar of other labels beside
// them (the frame the app's battle makes most). Beside it, the same frame with the texts
// unchanged (the reference: what a frame costs when no label changed).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/application/Engine.h"
#include "engine/render/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct Hud {
  Label* hp = nullptr;
  Label* mana = nullptr;
  GameObject* slide = nullptr;
};

Label* MakeLabel(const char* name, GameObject* parent, Vec3 pos, int w, int h, int size, const std::string& text) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  auto* l = o->AddComponent<Label>();
  l->SetSize(w, h);
  l->SetFontSize(size);
  l->SetText(text);
  return l;
}

Hud BuildHud() {
  GameObject* root = GameObject::Create("UIManager");
  root->AddComponent<UICamera>();
  GameObject* bottom = GameObject::Create("Bottom", root);
  Hud hud;
  for (int i = 0; i < 4; ++i) {
    GameObject* slot = GameObject::Create("HeroSlot", bottom);
    slot->transform().SetLocalPosition({-270.0f + 180.0f * static_cast<float>(i), -560, 0});
    GameObject* body = GameObject::Create("Body", slot);
    Label* hp = MakeLabel("HPText", body, {0, 20, 0}, 128, 22, 16, "HP  1094 / 1094");
    MakeLabel("Name", body, {0, 50, 0}, 128, 22, 16, "Hero " + std::to_string(i));
    if (i == 0) hud.hp = hp;
  }
  hud.mana = MakeLabel("ManaText", root, {0, -600, 0}, 300, 30, 22, "[5AAAFE]150[-] / 300");
  MakeLabel("Wave", root, {0, 600, 0}, 200, 30, 22, "Wave 1/3");
  // The notice bar's message sliding under its clip, alone in its group.
  GameObject* message = GameObject::Create("Message", root);
  message->transform().SetLocalPosition({0, 620, 0});
  auto* clip = message->AddComponent<Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 500, 26);
  hud.slide = GameObject::Create("Slide", message);
  Label* desc = MakeLabel("Desc", hud.slide, {0, 0, 0}, 1400, 24, 20, "A new adventurer has arrived: Rowan!");
  desc->SetOverflow(Overflow::ClampContent);
  desc->SetMaxLineCount(1);
  return hud;
}

render::DisplayOptions Headless() {
  render::DisplayOptions options;
  options.headless = true;
  return options;
}

// An engine with a headless display and the HUD built in it.
struct HeadlessHud {
  Engine engine;
  render::Platform platform{engine, Headless()};
  Hud hud = BuildHud();
};

// Range 0: the numbers and the message move every frame; range 1: nothing changes.
void BM_CountingHudFrame(benchmark::State& state) {
  HeadlessHud h;
  Engine& engine = h.engine;
  const Hud& hud = h.hud;
  engine.Step(1.0 / 60);
  const bool counting = state.range(0) == 0;
  int n = 0;
  for (auto _ : state) {
    if (counting) {
      ++n;
      hud.hp->SetText("HP  " + std::to_string(1094 - n % 900) + " / 1094");
      hud.mana->SetText("[5AAAFE]" + std::to_string(n % 300) + "[-] / 300");
      hud.slide->transform().SetLocalPosition({700.0f - static_cast<float>(n % 1400), 0, 0});
    }
    engine.Step(1.0 / 60);
  }
  state.SetLabel(counting ? "numbers counting, message sliding" : "nothing changed (reference)");
}
BENCHMARK(BM_CountingHudFrame)->Arg(0)->Arg(1);

// One counting HP text laid out alone, every call a new number.
void BM_CountingLabelLayout(benchmark::State& state) {
  HeadlessHud h;
  const Hud& hud = h.hud;
  int n = 0;
  std::string text;
  for (auto _ : state) {
    ++n;
    text = "HP  ";
    text += std::to_string(1094 - n % 900);
    text += " / 1094";
    hud.hp->SetText(text);
    benchmark::DoNotOptimize(hud.hp->Layout().size());
  }
}
BENCHMARK(BM_CountingLabelLayout);

}  // namespace
