/*
 * Plays the prologue as one timed routine over widgets built in code. Awake builds the layout with
 * the four pictures hidden; Start fills them, starts the music and launches CO_Play, which
 * switches them on in turn. The fast-forward button changes only the global time scale, and the
 * routine's waits follow it, so the sequence has no speed logic of its own. The end of the routine
 * and the skip button both go through OnFinishIntroScene, where m_isFinished lets one scene change
 * through.
 */
#include "startup/CIntroManager.h"

#include <string>
#include <vector>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/widgets/UIFowardTouchEvent.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace {

Texture* MakePicture(const char* name, GameObject* parent, int depth) {
  GameObject* o = GameObject::Create(name, parent);
  auto* t = o->AddComponent<Texture>();
  t->SetSize(720, 1280);
  t->SetDepth(depth);
  // Stays off until CO_Play shows it, so the filling of the pictures in Start is not visible.
  o->SetActive(false);
  return t;
}

// Puts the picture asset on the widget; without it the widget keeps a shape named after it.
void SetPicture(Texture* widget, const std::string& name) {
  // Set before the load, so both early returns below leave the widget with its fallback.
  widget->SetTextureName(name);
  auto asset = CAssetBundleManager::Instance().Load(name, assets::AssetKind::Image, ASSETPATH::TEXTURE);
  if (!asset) {
    log::Warning("prologue", "no picture '" + name + "'");
    return;
  }
  std::string error;
  auto picture = render::Picture::Decode(std::vector<unsigned char>(asset->bytes.begin(), asset->bytes.end()), &error);
  if (!picture) {
    log::Warning("prologue", "picture '" + name + "' is unreadable: " + error);
    return;
  }
  widget->SetPicture(std::move(picture));
}

}  // namespace

void CIntroManager::Awake() { BuildLayout(); }

void CIntroManager::Start() {
  SetPicture(i_texture_1, "prologue_01");
  SetPicture(i_texture_2, "prologue_02");
  SetPicture(i_texture_3, "prologue_03");
  SetPicture(i_texture_up, "prologue_up");
  CSoundManager::Instance().PlayBGM(kMusic, true);
  CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, kFunnelStep);
  StartRoutine(CO_Play());
}

void CIntroManager::OnDisable() {
  // A fast-forward still held when the scene goes must not carry its speed into the next one.
  if (m_isFast) Time::SetTimeScale(1.0f);
  m_isFast = false;
}

// Four waits of kPictureSeconds make 16 s of game time; with the fast-forward held throughout,
// they pass in 3.2 s of real time.
Routine CIntroManager::CO_Play() {
  Texture* pictures[] = {i_texture_1, i_texture_2, i_texture_3};
  GameObject* previous = nullptr;
  for (Texture* picture : pictures) {
    // The next picture goes on before the previous one goes off, so the black backdrop does not
    // show between them.
    ShowIntroScene(&picture->gameObject());
    if (previous) CloseIntroScene(previous);
    previous = &picture->gameObject();
    co_await WaitSeconds(kPictureSeconds);
  }
  // The top picture comes over the last one before the end.
  ShowIntroScene(&i_texture_up->gameObject());
  co_await WaitSeconds(kPictureSeconds);
  OnFinishIntroScene();
}

void CIntroManager::OnPressSkip() {
  m_isFast = true;
  Time::SetTimeScale(kFastTimeScale);
}

void CIntroManager::OnReleaseSkip() {
  m_isFast = false;
  Time::SetTimeScale(1.0f);
}

// Reached by name through the touch forwarder set up in BuildLayout, so a rename must also change
// the Bind entry and m_strPress.
void CIntroManager::OnPressFastForward(bool pressed) {
  if (pressed) {
    OnPressSkip();
  } else {
    OnReleaseSkip();
  }
}

void CIntroManager::OnClickSkipAll() { OnFinishIntroScene(); }

void CIntroManager::OnFinishIntroScene() {
  // A skip can come while CO_Play is still waiting, and a second tap can follow the first; later
  // calls stop here.
  if (m_isFinished) return;
  m_isFinished = true;
  SceneManager::Current().LoadScene(kNextScene);
}

void CIntroManager::ShowIntroScene(GameObject* obj) {
  if (obj) obj->SetActive(true);
}

void CIntroManager::CloseIntroScene(GameObject* obj) {
  if (obj) obj->SetActive(false);
}

// An index outside 0 to 3 gives null.
Texture* CIntroManager::texture(int i) const {
  switch (i) {
    case 0: return i_texture_1;
    case 1: return i_texture_2;
    case 2: return i_texture_3;
    case 3: return i_texture_up;
    default: return nullptr;
  }
}

void CIntroManager::BuildLayout() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), 0.0f);
  GameObject* root = &cam->gameObject();
  Sprite* backdrop = layerui::MakeSprite("Backdrop", root, {0, 0, 0}, 2560, 2560, "intro_bg", Color::Black(), 0);
  backdrop->SetType(SpriteType::Simple);
  // Depths 1 to 4 rise in showing order, so each new picture covers the one before it, and stay
  // under the buttons at 20.
  i_texture_1 = MakePicture("Picture1", root, 1);
  i_texture_2 = MakePicture("Picture2", root, 2);
  i_texture_3 = MakePicture("Picture3", root, 3);
  i_texture_up = MakePicture("PictureUp", root, 4);

  // Fast-forward while held (bottom left), skip everything (top right).
  Sprite* fast = layerui::MakeSprite("FastForward", root, {-250, -560, 0}, 180, 80, "btn_common", Color::White(), 20);
  fast->SetTouchable(true);
  Label* fastCaption = layerui::MakeLabel("Caption", &fast->gameObject(), {0, 0, 0}, 160, 64, 30, 21);
  fastCaption->SetText(Localization::Get("INTRO_FAST"));
  auto* forward = fast->gameObject().AddComponent<UIFowardTouchEvent>();
  forward->objTarget = &gameObject();
  forward->m_strPress = "OnPressFastForward";
  m_objFast = &fast->gameObject();
  // The click handler holds this Ref and checks it, so a click after the component is gone does
  // nothing.
  engine::Ref<CIntroManager> self(this);

  Button* skip = layerui::MakeButton("SkipAll", root, {250, 560, 0}, 180, 80, Localization::Get("INTRO_SKIP"), [self] {
    if (CIntroManager* m = self.Get()) m->OnClickSkipAll();
  });
  m_objSkip = &skip->gameObject();
}

void RegisterIntroScene(SceneManager& scenes) {
  scenes.Register(CIntroManager::kSceneName, [] { GameObject::Create("IntroManager")->AddComponent<CIntroManager>(); });
}
