/*
 * Runs the hero quiz from the server's yes or no to the caller's continuation. ShowQuizPopup
 * stores the receiver and method and asks the server; SetInfo then either continues at once or has
 * SetQuiz draw a deck and fill the cards. Picked ids gather in m_selectedList until SelectAnswer
 * has enough to judge: a right answer goes through the server to GetQuizReward and Continue, a
 * wrong one through a report back to SetQuiz. Server replies arrive by bound method name, and the
 * count of wrong answers lives in the stored settings.
 */
#include "modes/pve/QuizPopupUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "heroes/cell/HeroButtonScript.h"
#include "lobby/CLobbyUIManager.h"
#include "modes/pve/QuizNPCHeroScript.h"
#include "net/CWWWConnect.h"
#include "net/commands/QuizCommands.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {

constexpr const char* kArea = "quiz";

void Toast(const std::string& text) { ToastUI::Instance().Show(text); }

bool Candidate(const HeroBaseInfo& h) { return h.isCollection && h.nProperty != Properties::Z; }

StoredSettings& Settings() { return StoredSettings::Current(); }

}  // namespace

void QuizPopupUI::Bind(ClassBinder<QuizPopupUI>& b) {
  b.Method("SetInfo", &QuizPopupUI::SetInfo);
  // The name "SetQuiz" leads to SetQuizAnswer, the overload-free wrapper that takes the reply
  // text, and not to SetQuiz itself.
  b.Method("SetQuiz", &QuizPopupUI::SetQuizAnswer);
  b.Method("SelectAnswer", &QuizPopupUI::SelectAnswer);
  b.Method("UnSelectAnswer", &QuizPopupUI::UnSelectAnswer);
  b.Method("GetQuizReward", &QuizPopupUI::GetQuizReward);
  b.Method("Error", &QuizPopupUI::Error);
  b.Method("OnClickClose", &QuizPopupUI::OnClickClose);
}

// The deck keeps hero ids only, so the rows need to live no longer than the call.
std::optional<QuizPopupUI::Deck> QuizPopupUI::DrawDeck(const std::vector<const HeroBaseInfo*>& heroes, int cardCount) {
  // The pools are filtered first, so every pick is one draw and none can run forever.
  std::vector<const HeroBaseInfo*> candidates;
  for (const HeroBaseInfo* h : heroes)
    if (h && Candidate(*h)) candidates.push_back(h);
  if (candidates.empty()) return std::nullopt;
  const HeroBaseInfo& answer = *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  Deck deck;
  deck.answerId = answer.nHeroId;
  // Each draw gives 1 or 2, since the upper bound is excluded, so the answer is on 2, 3 or 4
  // cards, with 3 twice as likely as either other.
  deck.answerCount = Random::Range(1, 3) + Random::Range(1, 3);
  deck.answerCount = std::min(deck.answerCount, cardCount);
  deck.cards.assign(deck.answerCount, answer.nHeroId);
  std::vector<const HeroBaseInfo*> others, sameElement;
  // Heroes that share the answer's base id are left out, the answer's own row among them, so a
  // decoy can't be the answer.
  for (const HeroBaseInfo* h : candidates)
    if (h->nBaseHeroId != answer.nBaseHeroId) {
      others.push_back(h);
      if (h->nProperty == answer.nProperty) sameElement.push_back(h);
    }
  if (sameElement.empty()) sameElement = others;
  // The pool must not be empty; the test of others below ensures it for both pools, as sameElement
  // falls back to others.
  auto pick = [](const std::vector<const HeroBaseInfo*>& pool) {
    return pool[Random::Range(0, static_cast<int>(pool.size()))]->nHeroId;
  };
  // Without another base hero the deck stays shorter than cardCount and holds the answer's copies
  // alone.
  if (!others.empty()) {
    const int decoy = pick(others);
    // Two or three copies. With the answer's 2 to 4 and the single card below, that makes 5 to 8
    // cards, so a deck of eight is filled up but not cut. The picks are independent, so a filler
    // may repeat a decoy.
    const int copies = Random::Range(2, 4);
    for (int i = 0; i < copies; ++i) deck.cards.push_back(decoy);
    deck.cards.push_back(pick(sameElement));
    while (static_cast<int>(deck.cards.size()) < cardCount) deck.cards.push_back(pick(others));
  }
  // Only decoys and fillers are past the card count: the answer's copies come first.
  if (static_cast<int>(deck.cards.size()) > cardCount) deck.cards.resize(cardCount);
  // The shuffle has to come after the cut; done earlier, the cut could drop copies of the answer
  // and answerCount would no longer hold.
  Random::Shuffle(deck.cards);
  return deck;
}

void QuizPopupUI::Awake() {
  // The list shares ownership of the rows, so the raw pointers SetQuiz takes from it stay valid
  // while it draws.
  for (const auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc)
    if (row) m_heroBaseList.push_back(row);
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.7f);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Frame", zoom, {0, 40, 0}, 680, 900, "popup_bg", Color::FromBytes(0x28, 0x2e, 0x48), 2);
  layerui::MakeLabel("Title", zoom, {0, 440, 0}, 480, 44, 30, 6)->SetText(Localization::Get("QUIZ_POPUP_TITLE"));
  GameObject* stage = GameObject::Create("Stage", zoom);
  stage->transform().SetLocalPosition({0, 0, 0});
  layerui::MakeSprite("Walk", zoom, {0, 270, 0}, 560, 170, "quiz_walk_bg", Color::FromBytes(0x1c, 0x22, 0x36), 3);
  // The stage sits at the layer's origin, so the figure's own height of 270 puts it on the walk
  // strip's centre line.
  m_npc = QuizNPCHeroScript::Make(*stage);
  i_labelDesc = layerui::MakeLabel("Desc", zoom, {0, 140, 0}, 600, 70, 22, 6);
  i_labelDesc->SetOverflow(Overflow::ShrinkContent);
  for (int i = 0; i < kCards; ++i) {
    GameObject* slot = GameObject::Create("Card" + std::to_string(i), zoom);
    // Two rows of four, 150 apart: card 5 is second in the lower row, at x -75 and y -170.
    slot->transform().SetLocalPosition({-225.0f + 150.0f * static_cast<float>(i % 4), i < 4 ? 0.0f : -170.0f, 0});
    i_cards[i] = heroes::HeroButtonScript::MakeCell(*slot);
  }
  layerui::MakeButton("CloseButton", zoom, {0, -330, 0}, 220, 64, Localization::Get("BUTTON_CLOSE"),
                      [this] { OnClickClose(); });
  SetFrameParts(i_tweenCamera, {});
}

// Opens nothing yet; the frame appears in SetQuiz, once the server has asked for a quiz. A later
// call replaces the stored receiver, method and type.
void QuizPopupUI::ShowQuizPopup(GameObject* receiver, const std::string& method, int type) {
  m_objReceiver = receiver;
  m_strCancelFunction = method;
  m_nType = type;
  CWWWConnect::Instance().Connect(net::quiz::GetText(type), &gameObject(), "SetInfo", "Error");
}

void QuizPopupUI::Continue() {
  log::Trace(kArea, "the quiz lets " + m_strCancelFunction + " go on");
  // Copied first, because the called method may ask for another quiz and overwrite the members
  // during the call.
  const Ref<GameObject> receiver = m_objReceiver;
  const std::string method = m_strCancelFunction;
  ModalLayerRules::CallByName(receiver, method, Value());
}

void QuizPopupUI::SetInfo(const std::string& answer) {
  // Status 0 means no quiz is due, and the interrupted action goes on.
  if (net::quiz::ReadStatus(answer) == 0) {
    Hide();
    Continue();
    return;
  }
  // Cleared before SetQuiz reads it, so a newly issued quiz starts without the line about wrong
  // answers.
  Settings().SetInt("quiz_wrong_count", 0);
  SetQuiz();
}

// The reply isn't read: whether the report succeeded or failed, the player gets a new quiz.
void QuizPopupUI::SetQuizAnswer(const std::string&) { SetQuiz(); }

void QuizPopupUI::SetQuiz() {
  std::vector<const HeroBaseInfo*> pool;
  pool.reserve(m_heroBaseList.size());
  for (const auto& h : m_heroBaseList) pool.push_back(h.get());
  const std::optional<Deck> deck = DrawDeck(pool, kCards);
  if (!deck) {
    // No hero can be asked about: the quiz gives way to what it interrupted.
    log::Info(kArea, "no hero of the table can be asked about; the quiz lets the action go on");
    Hide();
    Continue();
    return;
  }
  // After a wrong answer the frame is already open and only its content is replaced.
  if (!IsVisible()) OpenFrame();
  m_deck = *deck;
  // Old picks belong to the previous deck and would count towards the new one.
  m_selectedList.clear();
  CGameManager& gm = CGameManager::Instance();
  m_answerHero = gm.GenerateHeroInfoData(m_deck.answerId, 1, 1, 1, 1, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
  m_npc->SetHeroInfo(m_answerHero);
  m_npc->SetPath(0, Random::Range(0.0f, 1.0f), 0.0f, 0.3f);
  // At least 1 only on a redraw after a wrong answer; the description then gets a second line with
  // the number.
  const int wrong = Settings().GetInt("quiz_wrong_count", 0);
  const std::string desc = Localization::Get("QUIZ_POPUP_DESC2");
  i_labelDesc->SetText(wrong >= 1 ? Format("{0}\n{1}", desc, Format(Localization::Get("QUIZ_POPUP_DESC3"), wrong))
                                  : desc);
  for (int i = 0; i < kCards; ++i) {
    auto* cell = i_cards[i]->GetComponent<heroes::HeroButtonScript>();
    if (i < static_cast<int>(m_deck.cards.size())) {
      m_cardHeroes[i] = gm.GenerateHeroInfoData(m_deck.cards[i], 1, 1, 1, 1, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
      i_cards[i]->SetActive(true);
      // The cell is handed a pointer, so the record lives in the member array and not in a local.
      cell->SetButtonHeroQuiz(&m_cardHeroes[i], &gameObject());
      const float scale = Random::Range(0.9f, 1.0f);
      i_cards[i]->transform().SetLocalScale({scale, scale, 1.0f});
      i_cards[i]->transform().SetLocalEulerAngles({0, 0, Random::Range(-20.0f, 20.0f)});
    } else {
      // Reached when the deck is short, which happens if no other base hero was available.
      cell->SetButtonHeroQuiz(nullptr, &gameObject());
    }
  }
  log::Trace(kArea, "a quiz of hero " + std::to_string(m_deck.answerId) + " on " + std::to_string(m_deck.answerCount) +
                        " cards");
}

// The same id arrives once for each matching card, so duplicates are expected. With an answerCount
// of 3 the first two picks just return and the third is judged.
void QuizPopupUI::SelectAnswer(const Value& heroId) {
  m_selectedList.push_back(static_cast<int>(heroId.AsInt()));
  if (static_cast<int>(m_selectedList.size()) < m_deck.answerCount) return;
  const bool correct = static_cast<int>(m_selectedList.size()) == m_deck.answerCount &&
                       std::all_of(m_selectedList.begin(), m_selectedList.end(),
                                   [this](int id) { return id == m_deck.answerId; });
  if (correct) {
    Settings().SetInt("quiz_wrong_count", 0);
    // Type 2 stores a count from 20 to 29; other types store the current minute stamp and set
    // their count back to 0.
    if (m_nType == 2) {
      Settings().SetInt("quiz_cool_count_time", Random::Range(20, 30));
    } else {
      Settings().SetInt("quiz_cool_time", CUtils::GetQuizMinuteStamp());
      Settings().SetInt("quiz_cool_count", 0);
    }
    // The continuation waits for GetQuizReward; a failed command goes to Error and doesn't run it.
    CWWWConnect::Instance().Connect(net::quiz::SetText(m_nType), &gameObject(), "GetQuizReward", "Error");
    return;
  }
  // The value read is the count before this miss. A stored 3 shows the ban alert and becomes 4; a
  // stored 4 becomes 5, which sends report 4 and starts again from 0. Other misses send report 3.
  int wrong = Settings().GetInt("quiz_wrong_count", 0);
  if (wrong == 3) ErrorPopupUI::Instance().Show("", Localization::Get("QUIZ_POPUP_BAN_ALERT"), 1);
  else Toast(Localization::Get("QUIZ_POPUP_RESULT_X"));
  ++wrong;
  int data = 3;
  if (wrong > 4) {
    data = 4;
    wrong = 0;
  }
  Settings().SetInt("quiz_wrong_count", wrong);
  m_selectedList.clear();
  // Both outcomes name the same handler, so a failed report can't keep the next quiz from being
  // drawn.
  CWWWConnect::Instance().Connect(net::quiz::LogText(data), &gameObject(), "SetQuiz", "SetQuiz");
}

// Removes one entry only, so with the same hero picked twice the other pick stays. An id that
// isn't in the list is ignored.
void QuizPopupUI::UnSelectAnswer(const Value& heroId) {
  const auto it = std::find(m_selectedList.begin(), m_selectedList.end(), static_cast<int>(heroId.AsInt()));
  if (it != m_selectedList.end()) m_selectedList.erase(it);
}

void QuizPopupUI::GetQuizReward(const std::string&) {
  Toast(Localization::Get("QUIZ_POPUP_RESULT_O"));
  // The lobby manager may be absent, in which case there is no panel to refresh.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
  Hide();
  Continue();
}

// Reports the failure and stops there: a frame that is open stays open, and the caller's action
// isn't continued.
void QuizPopupUI::Error(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  log::Info(kArea, "a quiz command failed: " + (reason.empty() ? std::string("no reason") : reason));
}

void QuizPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  log::Info(kArea, "the quiz was closed; " + m_strCancelFunction + " does not go on");
  Hide();
}

void QuizPopupUI::Hide() { HideFrame(); }

}  // namespace modes
