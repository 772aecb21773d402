/*
 * Builds a fixed tree of UI objects under one root and returns pointers to the parts a caller may
 * want to reach. Make creates an object, places it and attaches its widget; BuildDemoLayout then
 * sets the look of each one, with depths from 0 for the background up to 5 for the title. Parents
 * have to exist before their children, so the button comes before its caption, the bar's track
 * before its fill, and the cells before the grid is laid out.
 */
#include "engine/ui/DemoLayout.h"

namespace engine::ui {
namespace {
template <class W>
W* Make(const char* name, GameObject* parent, Vec3 pos, int w, int h) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  W* widget = o->AddComponent<W>();
  widget->SetSize(w, h);
  return widget;
}

const char* kFigureData = R"({"skins": ["default"],
  "animations": {"idle": {"duration": 1.0}, "attack": {"duration": 0.6, "events": [{"name": "attack", "time": 0.3}]}}})";
}  // namespace

DemoLayout BuildDemoLayout(const std::string& rootName) {
  DemoLayout d;
  d.root = GameObject::Create(rootName);
  d.camera = d.root->AddComponent<UICamera>();

  d.background = Make<Sprite>("Background", d.root, {0, 0, 0}, 640, 1180);
  d.background->SetSpriteName("bg_panel");
  d.background->SetType(SpriteType::Sliced);
  d.background->SetColor({0.35f, 0.35f, 0.45f, 1.0f});
  d.background->SetDepth(0);

  d.title = Make<Label>("Title", d.root, {0, 470, 0}, 600, 90);
  d.title->SetText("TESSAR [ffd040]Heroes[-]");
  d.title->SetFontSize(64);
  d.title->SetAlignment(TextAlign::Center);
  d.title->SetDepth(5);

  d.button = Make<Sprite>("StartButton", d.root, {0, -360, 0}, 360, 110);
  d.button->SetSpriteName("btn_start");
  d.button->SetType(SpriteType::Sliced);
  d.button->SetDepth(3);
  d.button->gameObject().AddComponent<Button>();
  // Hangs under the button's object, so it moves with the button; depth 4 puts it just above the
  // button's 3.
  d.caption = Make<Label>("Caption", &d.button->gameObject(), {0, 0, 0}, 340, 80);
  d.caption->SetText("Start");
  d.caption->SetFontSize(48);
  d.caption->SetAlignment(TextAlign::Center);
  d.caption->SetColor(Color::Black());
  d.caption->SetDepth(4);

  d.korean = Make<Label>("Korean", d.root, {0, -490, 0}, 600, 60);
  d.korean->SetText("영웅을 모아 모험을 떠나세요");
  d.korean->SetFontSize(36);
  d.korean->SetAlignment(TextAlign::Center);
  d.korean->SetColor({0.75f, 0.95f, 1.0f, 1.0f});
  d.korean->SetDepth(5);

  GameObject* gridObject = GameObject::Create("HeroGrid", d.root);
  gridObject->transform().SetLocalPosition({-200, 260, 0});
  d.grid = gridObject->AddComponent<Grid>();
  d.grid->cellWidth = 200;
  d.grid->cellHeight = 140;
  d.grid->maxPerLine = 3;
  const char* names[] = {"hero_fire", "hero_ice", "hero_wood"};
  for (const char* n : names) {
    Sprite* s = Make<Sprite>(n, gridObject, {0, 0, 0}, 160, 110);
    s->SetSpriteName(n);
    s->SetDepth(2);
    d.cells.push_back(s);
  }
  d.grid->Reposition();

  Sprite* track = Make<Sprite>("BarTrack", d.root, {0, -180, 0}, 500, 36);
  track->SetSpriteName("bar_track");
  track->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
  track->SetDepth(2);
  d.bar = track->gameObject().AddComponent<ProgressBar>();
  // x -250 is half of the 500 width, and the left pivot keeps the fill's left edge there whatever
  // its width.
  Sprite* fill = Make<Sprite>("BarFill", &track->gameObject(), {-250, 0, 0}, 500, 36);
  fill->SetPivot(Pivot::Left);
  fill->SetSpriteName("bar_fill");
  fill->SetDepth(3);
  d.bar->SetForeground(fill, 500);
  d.bar->SetValue(0.65f);

  auto data = figure::SkeletonData::Parse(kFigureData);
  const char* figureNames[][2] = {{"Aria", "F"}, {"Bram", "W"}};
  // Two figures 260 apart, starting at -130, stand at -130 and 130, evenly about the root's
  // middle.
  float x = -130;
  for (auto& fn : figureNames) {
    GameObject* o = GameObject::Create(fn[0], d.root);
    o->transform().SetLocalPosition({x, 20, 0});
    auto* f = o->AddComponent<figure::Figure>();
    f->SetSkeleton(data);
    f->SetAnimation(0, "idle", true);
    f->shortName = fn[0];
    f->element = fn[1];
    f->radius = 80;
    d.figures.push_back(f);
    x += 260;
  }
  return d;
}

}  // namespace engine::ui
