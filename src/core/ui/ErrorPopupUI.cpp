/*
 * Builds four panels (basic, mini shop, review, picture) under one zooming object and shows one of
 * them at a time. The plain Show methods go through Opening, which turns a request down while the
 * layer is visible; ShowForce skips that check. An accepted request closes the panels, stores the
 * caller's answer, then fills and switches on its own panel. The buttons pass Hide to
 * PopupAnswer's press methods, and Hide gives the screen back.
 */
#include "core/ui/ErrorPopupUI.h"

#include <memory>

#include "core/assets/CSoundManager.h"
#include "core/base/CoreHooks.h"
#include "core/ui/LayerWidgets.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/render/Picture.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

// The hook is read on each call, so a shop installed later is used from the next call on. Without
// one, a single static recorder serves all callers and its list of calls keeps growing.
IMiniShopDetail& ErrorPopupUI::miniShop() {
  if (IMiniShopDetail* shop = CoreHooks::Current().miniShop.get()) return *shop;
  static RecordingMiniShop standIn;
  return standIn;
}

void ErrorPopupUI::Awake() {
  GameObject::DontDestroyOnLoad(&gameObject());
  GameObject& layer = gameObject();
  UICamera* cam = layerui::MakeCamera(&layer, kDepth);
  GameObject* camObj = &cam->gameObject();
  // The shade hangs under the camera and not under Zoom, so the opening animation does not scale
  // it. It is touchable so that it takes touches that land beside the panel.
  Sprite* shade = layerui::MakeSprite("Shade", camObj, {0, 0, 0}, 2560, 2560, "popup_shade", {0, 0, 0, 0.6f}, 0);
  shade->SetType(SpriteType::Simple);
  shade->SetTouchable(true);
  // The four panels are children of this object, so one tween animates whichever of them is on.
  GameObject* zoom = GameObject::Create("Zoom", camObj);
  i_tweenCamera = zoom->AddComponent<TweenScale>();
  i_tweenCamera->from = {0.85f, 0.85f, 1.0f};
  i_tweenCamera->to = Vec3::One();
  i_tweenCamera->duration = 0.15f;

  Sprite* frame = layerui::MakeSprite("BasicPopup", zoom, {0, 0, 0}, 600, 420, "error_frame",
                                      Color::FromBytes(0x45, 0x22, 0x26), 10);
  i_objBasicPopup = &frame->gameObject();
  i_labelTitle = layerui::MakeLabel("Title", i_objBasicPopup, {0, 160, 0}, 520, 60, 36, 12,
                                    Color::FromBytes(0xff, 0x90, 0x80));
  i_labelDesc = layerui::MakeLabel("Desc", i_objBasicPopup, {0, 30, 0}, 520, 170, 30, 12);
  // The one-button and two-button rows are separate objects built in advance; FillBasic only
  // switches between them.
  i_objButtonType1 = GameObject::Create("ButtonType1", i_objBasicPopup);
  layerui::MakeButton("Ok", i_objButtonType1, {0, -140, 0}, 240, 80, Localization::Get("BASIC_OK"),
                      [this] { OnPressOk(); });
  i_objButtonType2 = GameObject::Create("ButtonType2", i_objBasicPopup);
  layerui::MakeButton("Ok", i_objButtonType2, {-135, -140, 0}, 240, 80, Localization::Get("BASIC_OK"),
                      [this] { OnPressOk(); });
  layerui::MakeButton("Cancel", i_objButtonType2, {135, -140, 0}, 240, 80, Localization::Get("BASIC_CANCEL"),
                      [this] { OnPressCancel(); });

  i_objMiniShopPopup = &layerui::MakeSprite("MiniShopPopup", zoom, {0, 0, 0}, 620, 700, "minishop_frame",
                                            Color::FromBytes(0x22, 0x3a, 0x45), 10)
                            ->gameObject();
  layerui::MakeButton("Close", i_objMiniShopPopup, {0, -300, 0}, 240, 80, Localization::Get("BASIC_CLOSE"),
                      [this] { OnPressClose(); });
  i_objReviewPopup = &layerui::MakeSprite("ReviewPopup", zoom, {0, 0, 0}, 600, 420, "review_frame",
                                          Color::FromBytes(0x22, 0x45, 0x2a), 10)
                          ->gameObject();
  // The store-review prompt asks in words what its OK does (it opens the store's page).
  i_labelReviewTitle = layerui::MakeLabel("Title", i_objReviewPopup, {0, 160, 0}, 520, 60, 36, 12,
                                          Color::FromBytes(0xb0, 0xf0, 0x90));
  i_labelReviewDesc = layerui::MakeLabel("Desc", i_objReviewPopup, {0, 30, 0}, 520, 170, 30, 12);
  layerui::MakeButton("Ok", i_objReviewPopup, {-135, -140, 0}, 240, 80, Localization::Get("BASIC_OK"),
                      [this] { OnPressOk(); });
  layerui::MakeButton("Cancel", i_objReviewPopup, {135, -140, 0}, 240, 80, Localization::Get("BASIC_CANCEL"),
                      [this] { OnPressCancel(); });
  i_objPicPopup = &layerui::MakeSprite("PicPopup", zoom, {0, 0, 0}, 620, 760, "pic_frame",
                                       Color::FromBytes(0x30, 0x30, 0x30), 10)
                       ->gameObject();
  i_labelPicTitle = layerui::MakeLabel("Title", i_objPicPopup, {0, 330, 0}, 560, 60, 34, 12);
  i_labelPicDesc = layerui::MakeLabel("Desc", i_objPicPopup, {0, -220, 0}, 560, 120, 28, 12);
  GameObject* pic = GameObject::Create("Picture", i_objPicPopup);
  pic->transform().SetLocalPosition({0, 60, 0});
  i_texturePic = pic->AddComponent<Texture>();
  i_texturePic->SetSize(400, 300);
  i_texturePic->SetDepth(11);
  layerui::MakeButton("Ok", i_objPicPopup, {0, -320, 0}, 240, 70, Localization::Get("BASIC_OK"),
                      [this] { OnPressOk(); });
}

// Switches off the panels but not the two button rows inside the basic one, whose own active flags
// keep their last values. OnPressClose has to allow for that.
void ErrorPopupUI::CloseAll() {
  i_objBasicPopup->SetActive(false);
  i_objMiniShopPopup->SetActive(false);
  i_objReviewPopup->SetActive(false);
  i_objPicPopup->SetActive(false);
  i_tweenCamera->ResetToBeginning();
}

// The callers switch their panel on right after starting this routine, so they count on CloseAll
// having run by then; run later, it would hide the new panel. The zoom starts a frame after that,
// from the scale CloseAll rewound it to.
Routine ErrorPopupUI::CO_CloseAll() {
  CloseAll();
  co_await NextFrame();
  i_tweenCamera->PlayForward();
}

// Returns false when the layer already shows. The request is then dropped, not queued, and callers
// must return before they touch the stored answer or the texts, which still belong to the open
// popup.
bool ErrorPopupUI::Opening() {
  if (IsVisible()) return false;
  // Hide leaves the object inactive, so it is switched on before a routine is started on it.
  gameObject().SetActive(true);
  EnableCollision(false);
  ShowCamera(true);
  StartRoutine(CO_CloseAll());
  return true;
}

// One or two buttons show the matching row; any other count shows neither. An empty title falls
// back to the localized ALERT text.
void ErrorPopupUI::FillBasic(const std::string& title, const std::string& desc, int nButtonCount) {
  i_objBasicPopup->SetActive(true);
  i_objButtonType1->SetActive(nButtonCount == 1);
  i_objButtonType2->SetActive(nButtonCount == 2);
  i_labelTitle->SetText(title.empty() ? Localization::Get("ALERT") : title);
  i_labelDesc->SetText(desc);
}

void ErrorPopupUI::Show(const std::string& strTItle, const std::string& strDesc, int nButtonCount,
                        GameObject* objReceiver, const std::string& strOkFunction, const std::string& strCancelFunction,
                        const Value& objParameter) {
  if (!Opening()) return;
  StoreAnswer(objReceiver, strOkFunction, strCancelFunction, objParameter);
  FillBasic(strTItle, strDesc, nButtonCount);
}

// Takes over an open layer as well: the panels are closed, the new answer is stored and the basic
// panel is filled again, whatever panel was on before.
void ErrorPopupUI::ShowForce(const std::string& strTItle, const std::string& strDesc, int nButtonCount,
                             GameObject* objReceiver, const std::string& strOkFunction,
                             const std::string& strCancelFunction, const Value& objParameter) {
  gameObject().SetActive(true);
  // When the layer already shows, the cameras of the earlier opening stay recorded.
  if (!IsVisible()) {
    EnableCollision(false);
    ShowCamera(true);
  }
  StartRoutine(CO_CloseAll());
  StoreAnswer(objReceiver, strOkFunction, strCancelFunction, objParameter);
  FillBasic(strTItle, strDesc, nButtonCount);
}

void ErrorPopupUI::ShowPic(const std::string& strTItle, const std::string& strDesc, const std::string& strTexture,
                           GameObject* objReceiver, const std::string& strOkFunction,
                           const std::string& strCancelFunction, const Value& objParameter) {
  if (!Opening()) return;
  i_objPicPopup->SetActive(true);
  StoreAnswer(objReceiver, strOkFunction, strCancelFunction, objParameter);
  i_labelPicTitle->SetText(strTItle.empty() ? Localization::Get("ALERT") : strTItle);
  i_labelPicDesc->SetText(strDesc);
  // A built-in picture by name, at its own pixel size; a name that would leave the picture
  // folder, or a picture that is missing or unreadable, leaves a shape named after it.
  i_texturePic->SetTextureName("Texture/" + strTexture);
  // The picture of an earlier call is dropped first, so it cannot stay behind when the new one
  // fails to load.
  i_texturePic->SetPicture(nullptr);
  const std::string path = "Texture/" + strTexture;
  // The slash test also rules out subfolders: "a.png" is looked up as "Texture/a.png", while
  // "sub/a.png" is not read at all.
  if (!strTexture.empty() && strTexture.find('/') == std::string::npos &&
      engine::assets::BuiltinResources::IsSafeRelativePath(path)) {
    static const engine::assets::BuiltinResources resources(engine::assets::BuiltinResources::DefaultRoot());
    if (auto bytes = resources.Read(path)) {
      const std::string& b = bytes.value();
      if (auto picture = render::Picture::Decode(std::vector<unsigned char>(b.begin(), b.end()))) {
        i_texturePic->SetPicture(picture);
        // Has to follow SetPicture, because the size is taken from the picture just set.
        i_texturePic->MakePixelPerfect();
      }
    }
  }
}

// nSubData reaches the shop in INVENTORY mode alone; the other modes ignore it. The mode is kept
// in m_mode because Hide needs it when the shop closes.
void ErrorPopupUI::ShowMiniShopPopup(MiniShopMode mode, int nData, int nSubData) {
  if (!Opening()) return;
  i_objMiniShopPopup->SetActive(true);
  m_mode = mode;
  switch (mode) {
    case MiniShopMode::INVENTORY: miniShop().ShowInvenPopup(nData, nSubData); break;
    case MiniShopMode::STAMINA: miniShop().ShowStaminaPopup(nData); break;
    case MiniShopMode::GEMS: miniShop().ShowGemPopup(nData); break;
    case MiniShopMode::COINS: miniShop().ShowCoinPopup(nData); break;
    case MiniShopMode::FRIEND: break;  // the frame shows unfilled
  }
  // Stores an empty answer, so that the receiver of an earlier popup is not left in place for this
  // one.
  StoreAnswer(nullptr, {}, {}, {});
}

void ErrorPopupUI::ShowReviewPopup(GameObject* objReceiver, const std::string& strOkFunction,
                                   const std::string& strCancelFunction, const Value& objParameter) {
  if (!Opening()) return;
  // Both texts are looked up at each showing, unlike the button captions, which are fetched once
  // in Awake.
  i_labelReviewTitle->SetText(Localization::Get("REVIEW_POPUP_TITLE"));
  i_labelReviewDesc->SetText(Localization::Get("REVIEW_POPUP_DESC"));
  i_objReviewPopup->SetActive(true);
  StoreAnswer(objReceiver, strOkFunction, strCancelFunction, objParameter);
}

void ErrorPopupUI::Hide() {
  const auto& requestPlacement = CoreHooks::Current().requestPlacement;
  // m_mode keeps its value after the shop has closed, so the panel is checked too: a basic popup
  // shown after a gem shop still finds GEMS here, but its closing asks for no placement.
  if (i_objMiniShopPopup->activeSelf() && m_mode == MiniShopMode::GEMS && requestPlacement)
    requestPlacement("GEM_SHOP_CLOSED");
  // Undoes the two steps of Opening. The guard keeps a call on a hidden layer from undoing them
  // twice.
  if (IsVisible()) {
    EnableCollision(true);
    ShowCamera(false);
    // A mark left set would make Update ignore the back key at the next opening.
    m_isBackPending = false;
    gameObject().SetActive(false);
  }
}

void ErrorPopupUI::OnPressOk() {
  PressOk([this] { Hide(); });
}

void ErrorPopupUI::OnPressCancel() {
  PressCancel([this] { Hide(); });
}

// Closing a two-button popup counts as cancel, closing the mini shop gives no answer, and a
// one-button popup counts as OK.
void ErrorPopupUI::OnPressClose() {
  // Both flags are needed, since the row stays active inside a switched-off panel. After a
  // two-button error, a mini shop finds the row's flag still true but the basic panel off, and so
  // goes on to Hide.
  if (i_objButtonType2->activeSelf() && i_objBasicPopup->activeSelf()) OnPressCancel();
  else if (i_objMiniShopPopup->activeSelf()) Hide();
  else OnPressOk();
}

// Only clears the panels and rewinds the zoom; the layer's visibility and the stored answer stay
// as they are.
void ErrorPopupUI::Init() { CloseAll(); }

void ErrorPopupUI::Update() {
  // Only the basic panel answers the back key here, and only while no earlier press is being
  // handled.
  if (m_isBackPending || !BackKeyIsMine() || !i_objBasicPopup->activeSelf()) return;
  if (Time::timeScale() == 0.0f) {
    OnPressClose();  // paused game: answer at once
    return;
  }
  // Set before the routine starts, so the following frames do not start a second one for the same
  // popup.
  m_isBackPending = true;
  StartRoutine(CO_CloseByBackKey(gameObject(), m_isBackPending));
}
