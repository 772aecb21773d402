// The hero card's own server features: the like button (the hero's lock, stored with the
// hero lock command), the forum rating in its colour band with the grade popup (the forum
// list), and the two collection reward claims. A component on the card's object, so the answers and the
// popups' OK methods reach it by name; it reads the hero and the opener from the card.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class HeroCardHost;

class HeroCardLikes : public engine::Component {
  ENGINE_COMPONENT(HeroCardLikes, engine::Component)
 public:
  static constexpr const char* kLiked = "team_icon_like";
  static constexpr const char* kNotLiked = "team_icon_like_sel";
  static void Bind(engine::ClassBinder<HeroCardLikes>& b);

  // The card, its like mark and its rating text.
  void SetCard(HeroCardHost* card, engine::ui::Sprite* likeStatus, engine::ui::Label* gpa);

  void OnClickLike();
  void OnClickLikeTuto();
  void SaveLikeHero();
  void OnClickGPA();
  void GetGPA();
  void ShowGPAPopup(const std::string& answer);
  void ShowGPA(const std::string& answer);
  void RefreshGPA();
  void OnClickReward1();
  void OnClickReward2();
  void ResultReward(const std::string& answer);

  // The rating's colour band (the text's lower gradient colour).
  static engine::Color GPAColor(float g);
  engine::Color gpaColor() const { return m_gpaColor; }

 private:
  void Lock();
  void RatingRequest(const char* success);
  void Claim(bool fusion);
  // Stores the answer's average; the player's own grade, or -1 when the player has none.
  int StoreGrade(const std::string& answer);
  HeroCardHost* m_card = nullptr;
  engine::ui::Sprite* i_spriteLikeStatus = nullptr;
  engine::ui::Label* i_labelGPA = nullptr;
  engine::Color m_gpaColor = engine::Color::White();
};

}  // namespace heroes
