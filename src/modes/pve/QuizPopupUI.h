// The hero quiz: an overlay with its own UI camera, over the lobby, asked before some battle
// starts (type 1) and the shop's normal option-card draw (type 2). When the server issues a
// quiz, a hero walks across the top (QuizNPCHeroScript) and the player taps every card of the
// eight below that shows the same hero; a correct answer is rewarded by the server and sends
// the caller's continuation by name; a wrong one is reported (the fourth in a row brings the
// ban warning, the fifth is the stronger report) and a new quiz is drawn. The close button
// ends the quiz without the continuation; the back key does nothing here.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/Ref.h"

class HeroBaseInfo;

namespace engine::ui {
class Label;
}

namespace modes {

class QuizNPCHeroScript;

class QuizPopupUI : public OverlayPopupFrame<QuizPopupUI> {
  ENGINE_COMPONENT(QuizPopupUI, OverlayPopupFrame<QuizPopupUI>)
 public:
  static constexpr const char* kMember = "QuizPopupUI";
  static constexpr const char* kLayout = "UI/CommonQuizUIPrefab";
  static constexpr float kDepth = 9.6f;
  static constexpr int kCards = 8;
  static void Bind(engine::ClassBinder<QuizPopupUI>& b);

  // One drawn quiz: the answer's hero, how many cards show it and the cards in their order.
  struct Deck {
    int answerId = 0;
    int answerCount = 0;
    std::vector<int> cards;
  };
  // Draws a quiz from the hero table's rows on the shared random source: the answer and every
  // decoy come from the collection heroes outside element Z; decoy one of another base hero,
  // decoy two of the answer's element too (else from decoy one's heroes); fillers up to the
  // card count; the answer's cards are never cut; a proper shuffle. None without a candidate.
  static std::optional<Deck> DrawDeck(const std::vector<const HeroBaseInfo*>& heroes, int cardCount);

  void ShowQuizPopup(engine::GameObject* receiver, const std::string& method, int type);
  void SetInfo(const std::string& answer);
  void SetQuiz();
  void SetQuizAnswer(const std::string& answer);  // the wrong-answer report's answer or failure
  void SelectAnswer(const engine::Value& heroId);
  void UnSelectAnswer(const engine::Value& heroId);
  void GetQuizReward(const std::string& answer);
  void Error(const std::string& answer);
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  // Read by tests and screenshots.
  const Deck& deck() const { return m_deck; }
  const std::vector<int>& selected() const { return m_selectedList; }
  engine::GameObject* card(int i) const { return i_cards[i]; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  QuizNPCHeroScript* figure() const { return m_npc; }
  int type() const { return m_nType; }

 protected:
  void Awake() override;
  friend class OverlayPopupFrame<QuizPopupUI>;

 private:
  void Continue();

  std::vector<std::shared_ptr<const HeroBaseInfo>> m_heroBaseList;  // the hero table, copied once
  Deck m_deck;
  std::vector<int> m_selectedList;
  int m_nType = 1;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strCancelFunction;
  std::array<HeroInfo, kCards> m_cardHeroes;  // the records the cards show
  HeroInfo m_answerHero;
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  QuizNPCHeroScript* m_npc = nullptr;
  std::array<engine::GameObject*, kCards> i_cards{};
};

}  // namespace modes
