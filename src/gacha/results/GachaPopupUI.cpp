/*
 * Holds the whole gacha result popup: a stage with a box to tap, and six result pages of which one
 * is open at a time. A hero or option-box draw goes through ShowGachaResult, where taps open the
 * box, the box animation's event sends out the tokens, and WaitForResults leads on to a page or to
 * a single hero's card. The other draws open their page directly through OpenPage. Every start
 * stops the running routines and calls Init before it sets new data, because Init clears the
 * heroes. Hide ends it all, announces notable heroes and calls the receiver back.
 */
#include "gacha/results/GachaPopupUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/results/AwarGachaResultDetail.h"
#include "gacha/results/GachaOpResultDetail.h"
#include "gacha/results/GachaResultDetail.h"
#include "gacha/results/GachaTessar.h"
#include "gacha/results/ItemBoxResultDetail.h"
#include "gacha/results/JGachaResultDetail.h"
#include "gacha/results/OptionCardGachaResultDetail.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CMessageManager.h"
#include "net/services/HapticHandler.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
constexpr const char* kGachaPopupUIArea = "gacha result";
constexpr const char* kBoxFigure = "gacha_box";
// The box as the sample data draws it, for a client whose bundles lack the figure: the show
// must still open and go on to its results.
constexpr const char* kBoxFallback =
    R"({"skins":["normal","premium"],"animations":{"normal":{"duration":1.0,"events":[]},)"
    R"("normal_tch":{"duration":0.4,"events":[]},"open_a":{"duration":1.2,"events":[{"name":"efeect","time":0.8}]},)"
    R"("open_b":{"duration":1.0,"events":[]}}})";

// Falls back to the built-in skeleton when the figure cannot be loaded, so the event that starts
// the fly-out still comes. The parse error is not reported.
std::shared_ptr<const figure::SkeletonData> BoxSkeleton() {
  if (auto data = herofigure::LoadSkeleton(kBoxFigure, ASSETPATH::UI, kGachaPopupUIArea)) return data;
  std::string error;
  return figure::SkeletonData::Parse(kBoxFallback, &error);
}

void ShowAlertsAndRefreshHeader() {
  AlertUI::Instance().Show(true);
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}
}  // namespace

void GachaPopupUI::Bind(ClassBinder<GachaPopupUI>& b) {
  b.Method("TouchBox", &GachaPopupUI::TouchBox);
  b.Method("SoundOn", &GachaPopupUI::SoundOn);
  b.Method("Hide", &GachaPopupUI::Hide);
}

// Builds the stage and each page once; later shows only switch and refill them. Init at the end
// leaves everything hidden until an entry point is called. Handlers go through a Ref, so an event
// that finds no popup is dropped.
void GachaPopupUI::Awake() {
  auto* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  Ref<GachaPopupUI> self(this);

  // The box stage: a dark room, the box to tap, its guide, the opening glows and the tokens.
  i_objGachaMachine = GameObject::Create("GachaMachine", page);
  Sprite* room = layerui::MakeSprite("Room", i_objGachaMachine, {0, 0, 0}, 760, 1320, "gacha_machine_bg",
                                     Color::FromBytes(0x16, 0x14, 0x2a), 1);
  room->SetTouchable(true);  // the room holds the taps the box does not take
  GameObject* boxObject = GameObject::Create("CatBox", i_objGachaMachine);
  boxObject->transform().SetLocalPosition({0, -120, 0});
  // The figure runs the box's animations and events; the box itself is drawn by its picture
  // (a figure draws as a hero's token, which is no box).
  i_catBox = boxObject->AddComponent<figure::Figure>();
  i_catBox->radius = 150.0f;
  i_catBox->alpha = 0.0f;
  i_catBox->SetSkeleton(BoxSkeleton(), "normal");
  i_spriteBox = layerui::MakeSprite("BoxArt", boxObject, {0, 0, 0}, 300, 300, "gacha_box_normal", Color::White(), 3);
  i_catBox->AddEventHandler([self](figure::TrackEntry&, int, const figure::EventData& e) {
    if (GachaPopupUI* p = self.Get()) p->UserTrigger(e.name);
  });
  // The touch plate hangs on the box object and not on its picture, so the shake of the picture
  // does not move the area to tap.
  Sprite* touch = layerui::MakeSprite("Box", boxObject, {0, 0, 0}, 320, 320, "gacha_box_touch", Color{1, 1, 1, 0.02f},
                                      3);
  touch->gameObject().AddComponent<Button>()->AddOnClick([self] {
    if (GachaPopupUI* p = self.Get()) p->TouchBox();
  });
  i_objOpenEffect = GameObject::Create("OpenEffect", i_objGachaMachine);
  i_objOpenEffect->transform().SetLocalPosition({0, -120, 0});
  layerui::MakeSprite("Glow", i_objOpenEffect, {0, 0, 0}, 460, 460, "gacha_open_effect", Color{1, 1, 1, 0.3f}, 2);
  i_objSOpenEffect = GameObject::Create("SOpenEffect", i_objGachaMachine);
  i_objSOpenEffect->transform().SetLocalPosition({0, -120, 0});
  layerui::MakeSprite("Glow", i_objSOpenEffect, {0, 0, 0}, 560, 560, "gacha_open_effect_s",
                      Color{1, 0.85f, 0.3f, 0.45f}, 2);
  i_objGuide = GameObject::Create("Guide", i_objGachaMachine);
  i_objGuide->transform().SetLocalPosition({0, -400, 0});
  i_labelGuide = layerui::MakeLabel("Text", i_objGuide, {0, 0, 0}, 600, 60, 28, 5, Color::FromBytes(0xff, 0xf0, 0xc0));
  GameObject* tokens = GameObject::Create("Tessars", i_objGachaMachine);
  tokens->transform().SetLocalPosition({0, -120, 0});
  for (int i = 0; i < kSlots; ++i) i_gachaTessar.push_back(GachaTessar::Create(*tokens, i));

  // The pages.
  GachaResultDetail* result = GachaResultDetail::Create(*page);
  m_result = result;
  i_objResult = &result->gameObject();
  m_optionCard = OptionCardGachaResultDetail::Create(*page);
  i_objOptionCardResult = &m_optionCard->gameObject();
  m_opResult = GachaOpResultDetail::Create(*page);
  i_objOpResult = &m_opResult->gameObject();
  m_piece = JGachaResultDetail::Create(*page);
  i_objPieceGachaResult = &m_piece->gameObject();
  m_awar = AwarGachaResultDetail::Create(*page);
  i_objItemGachaResult = &m_awar->gameObject();
  m_itemBox = ItemBoxResultDetail::Create(*page);
  i_objItemBoxGachaResult = &m_itemBox->gameObject();
  Init();
}

// Returns the popup to an empty state. It leaves m_objReceiver alone, because Hide calls Init
// first and still has to notify the receiver afterwards.
void GachaPopupUI::Init() {
  i_objGachaMachine->SetActive(false);
  i_objOpenEffect->SetActive(false);
  i_objSOpenEffect->SetActive(false);
  for (GameObject* g : {i_objResult, i_objOpResult, i_objOptionCardResult, i_objPieceGachaResult, i_objItemGachaResult,
                        i_objItemBoxGachaResult})
    g->SetActive(false);
  m_isEnd = false;
  m_heroInfos.clear();
  m_hasHeroShow = false;
}

void GachaPopupUI::BringUp() {
  // Acts only when the camera is off. A page opened over a visible popup thus keeps its place and
  // does not call EnableCollision(false) a second time, which Hide answers with a single
  // EnableCollision(true).
  if (auto* cam = RootCamera(); cam && !cam->gameObject().activeSelf()) {
    ShowCamera(true);
    ModalLayerRules::SetCameraToTop(cam);
    EnableCollision(false);
  }
}

// Stops the popup's routines first, or a box show still waiting could open its results over this
// page. Init switches all pages off before the wanted one goes on, so a page that was already open
// gets OnDisable and OnEnable again and starts afresh. The caller fills the page afterwards.
void GachaPopupUI::OpenPage(GameObject* page) {
  gameObject().SetActive(true);
  StopAllRoutines();
  Init();
  page->SetActive(true);
  BringUp();
}

// --- Entry points ---

void GachaPopupUI::ShowGachaResult(const lobby::GachaShow& show) {
  m_objReceiver = show.receiver;
  gameObject().SetActive(true);
  StopAllRoutines();
  Init();
  // The heroes and m_hasHeroShow are set after Init, which would clear them.
  m_heroInfos = show.heroes;
  m_hasHeroShow = true;
  m_isOptionBox = show.optionBox;
  m_nHeroId = show.specialHeroId;
  // The first match wins, and SendAllMessage reads the result. A draw that is both superRare and
  // infinity gets 2 and is announced, while infinity alone gets -1 and sends nothing.
  m_nMessageType = show.superRare ? 2 : show.beginner ? 3 : show.optionBox ? 4 : show.infinity ? -1 : 1;
  m_strOptions.clear();
  m_strPieces.clear();
  // The show's `pieces` list carries option card ids for a box and pieces for any other draw, so
  // just one of the two lists is filled.
  if (show.optionBox) m_strOptions = show.pieces;
  else m_strPieces = show.pieces;
  m_nTokens = 0;
  SetCatBox(show.goldGacha);
  for (GachaTessar* t : i_gachaTessar) t->gameObject().SetActive(false);
  BringUp();
  CSoundManager::Instance().PlayBGM("Gacha_Bgm", true);
}

void GachaPopupUI::ShowOptionCardGachaResult(const std::vector<int>& cards, int nGachaType, GameObject* shopPanel) {
  OpenPage(i_objOptionCardResult);
  m_optionCard->SetOptionCards(cards, nGachaType, shopPanel);
}

void GachaPopupUI::ShowJGachaResult(int nId, int nCount, lobby::JGachaType nType) {
  OpenPage(i_objPieceGachaResult);
  m_piece->SetInfo(nId, nCount, static_cast<int>(nType));
}

void GachaPopupUI::ShowItemGachaResult(const std::vector<std::string>& nItemId, int nBonus, int nNextPrice,
                                       GameObject* awarInfoPanel) {
  // Activating the page starts its reveal routine, which waits for the data SetItems brings.
  // Drawing again from the open page works the same way, since the page is switched off and on in
  // between.
  OpenPage(i_objItemGachaResult);
  m_awar->SetItems(nItemId, nBonus, nNextPrice, awarInfoPanel);
}

void GachaPopupUI::ShowItemBoxGachaResult(const std::string& strItem, int nCount, const net::box::BoxDraw& draw,
                                          std::function<void(const net::box::BoxDraw&)> then) {
  OpenPage(i_objItemBoxGachaResult);
  m_itemBox->SetInfo(strItem, nCount, draw, std::move(then));
}

void GachaPopupUI::UnlockRetry() {
  if (OptionCardGachaResultDetail* page = m_optionCard.Get()) page->UnlockRetry();
}

// --- The box ---

void GachaPopupUI::SetCatBox(bool bPremium) {
  // Sets up a closed box with a random guide text and a random number of taps to open it.
  i_objGachaMachine->SetActive(true);
  i_labelGuide->SetText(Localization::Get(Format("GACHA_GUIDE_{0}", Random::Range(1, 13))));
  i_objGuide->SetActive(true);
  m_nTouchCount = Random::Range(3, 7);
  m_strSkin = bPremium ? "premium" : "normal";
  i_catBox->SetSkin(m_strSkin);
  i_spriteBox->SetSpriteName("gacha_box_" + m_strSkin);
  // Drops whatever an earlier opening left on the tracks, such as the looping open_b, before the
  // idle animation starts.
  i_catBox->ClearTracks();
  i_catBox->SetAnimation(0, "normal", true);
}

void GachaPopupUI::TouchBox() {
  // WaitForResults raises m_isEnd once the tokens have been out for 1.5 s; from then on a tap goes
  // straight to the results.
  if (m_isEnd) {
    StartResults();
    return;
  }
  HapticHandler::Instance().OnClickWarnFeedback();
  // The box is already open here, so taps during the fly-out give a haptic tick and nothing else.
  if (m_nTouchCount <= 0) return;
  // With a count of 3, two taps shake the box and the third opens it.
  if (--m_nTouchCount == 0) {
    OpenBox();
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::GACHA_TOUCH);
  // The picture shakes with the figure's touch animation, so each tap is seen to land.
  tween::Tweens::Stop(&i_spriteBox->gameObject());
  // Stopping a shake midway can leave the picture off its place. Without this reset, quick taps
  // would make it wander away from the box.
  i_spriteBox->transform().SetLocalPosition({0, 0, 0});
  tween::Tweens::ShakePosition(&i_spriteBox->gameObject(), {14, 10, 0},
                               {.name = "BoxShake", .time = 0.3f, .isLocal = true});
  i_catBox->SetAnimation(0, "normal_tch", false);
  i_catBox->AddAnimation(0, "normal", true);
}

// Plays open_a once and then loops open_b for as long as the stage stands. The tokens do not start
// here: they wait for the animation's event, which reaches UserTrigger.
void GachaPopupUI::OpenBox() {
  i_objGuide->SetActive(false);
  CSoundManager::Instance().PlayUISound(UISound::GACHA_RESULT);
  i_catBox->SetAnimation(0, "open_a", false);
  i_catBox->AddAnimation(0, "open_b", true);
}

void GachaPopupUI::UserTrigger(const std::string& eventName) {
  // The event name must match the animation data letter for letter, as in the built-in fallback.
  // Events that arrive after Init has ended the hero show are ignored.
  if (eventName != "efeect" || !m_hasHeroShow) return;
  StartRoutine(m_isOptionBox ? ShowOPTessars() : ShowTessars());
  (m_nHeroId != 0 ? i_objSOpenEffect : i_objOpenEffect)->SetActive(true);
}

// --- The fly-out ---

Routine GachaPopupUI::ShowTessars() {
  // Sends out one token per hero and then one per piece, up to kSlots in all. Draws beyond that
  // are logged and still appear on the result page, which gets the full lists.
  const int heroes = static_cast<int>(m_heroInfos.size());
  const int pieces = static_cast<int>(m_strPieces.size());
  if (heroes + pieces > kSlots)
    log::Info(kGachaPopupUIArea, Format("{0} heroes and {1} pieces drawn; the first {2} fly out, the rest is logged",
                                        heroes, pieces, kSlots));
  int used = 0;
  // Starts one token towards a slot; a null hero stands for a piece. `used` ends as the highest
  // started token plus one.
  auto launch = [&](int token, int slot, const HeroInfo* hero, bool isSuper) {
    if (token >= kSlots || slot >= kSlots) {
      log::Info(kGachaPopupUIArea,
                hero ? Format("hero {0} has no token slot", hero->nHeroId) : std::string("a piece has no slot"));
      return;
    }
    GachaTessar* t = i_gachaTessar[token];
    t->gameObject().SetActive(true);
    t->SetInfo(hero != nullptr, kSlotX[slot], hero, isSuper);
    used = std::max(used, token + 1);
  };
  if (m_nHeroId == 0) {
    for (int i = 0; i < heroes; ++i) launch(i, i, &m_heroInfos[i], false);
  } else if (heroes > 0) {
    const HeroInfo* special = &m_heroInfos.front();
    for (const HeroInfo& h : m_heroInfos)
      if (h.nHeroId == m_nHeroId) special = &h;
    // The special hero always flies first. With heroes A, B and C and B as the special one, B
    // takes token 0, A token 1 and C token 2.
    launch(0, 0, special, true);
    int token = 1;
    for (const HeroInfo& h : m_heroInfos)
      if (h.nHeroId != m_nHeroId) launch(token, token, &h, false), ++token;
  }
  // Pieces begin behind the heroes: three heroes and two pieces use tokens 3 and 4 for the pieces.
  for (int j = heroes; j < heroes + pieces; ++j) launch(j, j, nullptr, false);
  m_nTokens = used;
  co_await WaitForResults();
}

Routine GachaPopupUI::ShowOPTessars() {
  const int cards = static_cast<int>(m_strOptions.size());
  if (cards > kSlots)
    log::Info(kGachaPopupUIArea, Format("{0} cards in the box; the first {1} fly out", cards, kSlots));
  int used = 0;
  auto launch = [&](int token, int slot, int id, bool isSuper) {
    if (token >= kSlots || slot >= kSlots) return;
    GachaTessar* t = i_gachaTessar[token];
    t->gameObject().SetActive(true);
    t->SetOptionInfo(id, kSlotX[slot], isSuper);
    used = std::max(used, token + 1);
  };
  // The ids come as text and are parsed up front. In an option box m_nHeroId is compared with
  // them, so it holds a card id here and not a hero's.
  std::vector<int> ids;
  for (const std::string& s : m_strOptions) ids.push_back(CUtils::ParseInt(s));
  if (m_nHeroId == 0) {
    for (int i = 0; i < cards; ++i) launch(i, i, ids[i], false);
  } else if (cards > 0) {
    launch(0, 0, m_nHeroId, true);
    int token = 1;
    for (int i = 0; i < cards; ++i)
      if (ids[i] != m_nHeroId) launch(token++, i, ids[i], false);
  }
  m_nTokens = used;
  co_await WaitForResults();
}

// Gives the tokens 1.5 s in which taps do not lead on, then another 1.5 s in which a tap may.
// Untouched, the results come after about 3 s.
Routine GachaPopupUI::WaitForResults() {
  // Real time, counted frame by frame: a skip left over elsewhere never hurries the show.
  float waited = 0.0f;
  while (waited < 1.5f) {
    co_await NextFrame();
    waited += Time::unscaledDeltaTime();
  }
  m_isEnd = true;
  waited = 0.0f;
  while (waited < 1.5f) {
    co_await NextFrame();
    waited += Time::unscaledDeltaTime();
  }
  // A tap that has already moved on lowered m_isEnd in StartResults, so this test keeps the
  // results from starting twice.
  if (m_isEnd) StartResults();
}

int GachaPopupUI::UsedTokens() const { return m_nTokens; }

void GachaPopupUI::StartResults() {
  m_isEnd = false;
  StartRoutine(ShowResultRoutine());
}

Routine GachaPopupUI::ShowResultRoutine() {
  for (GachaTessar* t : i_gachaTessar) t->MoveToTop();
  co_await WaitSeconds(1.0f);
  CSoundManager::Instance().StopBGM();
  // A lone hero skips the result list and is shown on the card screen; an option box or any piece
  // goes to a list page instead.
  if (!m_isOptionBox && m_heroInfos.size() == 1 && m_strPieces.empty()) {
    // One hero: its card opens on the box stage; the card's close calls SoundOn.
    LobbyHooks::Current().neighbours.HeroCellScreens().ShowGachaResult(&m_heroInfos.front(), &gameObject(), "SoundOn");
    // If the card is closed within these 2 s, Hide stops this routine, and SoundOn has then done
    // the refresh itself.
    co_await WaitSeconds(2.0f);
    ShowAlertsAndRefreshHeader();
    co_return;
  }
  ShowTessarList();
}

// Switches from the stage to the list page that fits the draw. The page is activated before
// ShowResult, which starts its routine.
void GachaPopupUI::ShowTessarList() {
  i_objGachaMachine->SetActive(false);
  if (m_isOptionBox) {
    i_objOpResult->SetActive(true);
    m_opResult->ShowResult(m_strOptions, m_objReceiver.Get());
    return;
  }
  i_objResult->SetActive(true);
  m_result->ShowResult(m_heroInfos, m_strPieces, m_objReceiver.Get());
}

// Called by name when the hero card closes, so the name given in ShowResultRoutine and the one in
// Bind must stay the same.
void GachaPopupUI::SoundOn() {
  CSoundManager::Instance().PlayBGM("Main_Bgm", true);
  ShowAlertsAndRefreshHeader();
  Hide();
}

// --- Closing ---

void GachaPopupUI::SendAllMessage() {
  if (!m_hasHeroShow || m_nMessageType == -1) return;
  const std::string& name = CUserData::Instance().userInfoData.strName;
  for (const HeroInfo& h : m_heroInfos) {
    ALARM_MESSAGE_TYPE type;
    // The special hero is judged by the message type alone: types 3 and 4 send nothing for it,
    // even at rarity 5. Each other hero is announced from rarity 5 up.
    if (m_nHeroId != 0 && h.nHeroId == m_nHeroId) {
      if (m_nMessageType == 1) type = ALARM_MESSAGE_TYPE::TESSAR_BOX;
      else if (m_nMessageType == 2) type = ALARM_MESSAGE_TYPE::SUPER_RAIR;
      else continue;
    } else if (h.nRarity >= 5) {
      type = ALARM_MESSAGE_TYPE::STAR_5;
    } else {
      continue;
    }
    // The parts are joined by "@@", so hero 1203 of rarity 5 drawn by Player gives
    // "Player@@1203@@5".
    CMessageManager::SendMessageToServer(Format("{0}@@{1}@@{2}", name, h.nHeroId, h.nRarity), type);
  }
}

void GachaPopupUI::Hide() {
  // The messages must go out before Init, which empties the hero list and clears the flag they
  // depend on.
  SendAllMessage();
  // Whoever closes the popup (a page, the item detail, the hero card) leaves the game at its
  // own speed, even in the middle of a skip.
  Time::SetTimeScale(1.0f);
  StopAllRoutines();
  Init();
  // A second call on a closed popup ends here, so collision is given back and the receiver told
  // once per showing.
  if (!IsVisible()) return;
  EnableCollision(true);
  ShowCamera(false);
  gameObject().SetActive(false);
  // Comes last, when the popup is fully closed, so a receiver that opens a new show in
  // FinishedGacha does not have it hidden again.
  ModalLayerRules::CallByName(m_objReceiver, "FinishedGacha", {});
}

}  // namespace gacha
