/*
 * Sends the hero card's like, rating and collection reward requests and handles their answers.
 * Requests name their answer method as a string, so those strings must match the names registered
 * in Bind. SetCard has to come first: until then the handlers return without doing anything. The
 * hero is read from the card at each call and is not kept here.
 */
#include "heroes/card/HeroCardLikes.h"

#include "battle/controller/CGameController.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "heroes/card/HeroCardHost.h"
#include "net/CWWWConnect.h"
#include "net/commands/HeroCommands.h"
#include "net/commands/QuestCommands.h"
#include "net/services/CSDKManager.h"

namespace heroes {
namespace {
constexpr const char* kArea = "herocard";

// Gives null both for an unknown id and for an id whose row is empty, so callers need a single
// check.
HeroBaseInfo* Design(int heroId) {
  auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? row->get() : nullptr;
}

void SaveQuests(engine::GameObject* receiver, const std::string& okMethod) {
  CWWWConnect::Instance().Connect(net::quest::SaveText("", CGameController::QuestDataText()), receiver, okMethod, "");
}
}  // namespace

void HeroCardLikes::Bind(engine::ClassBinder<HeroCardLikes>& b) {
  b.Method("OnClickLike", &HeroCardLikes::OnClickLike);
  b.Method("OnClickLikeTuto", &HeroCardLikes::OnClickLikeTuto);
  b.Method("SaveLikeHero", &HeroCardLikes::SaveLikeHero);
  b.Method("OnClickGPA", &HeroCardLikes::OnClickGPA);
  b.Method("GetGPA", &HeroCardLikes::GetGPA);
  b.Method("ShowGPAPopup", &HeroCardLikes::ShowGPAPopup);
  b.Method("ShowGPA", &HeroCardLikes::ShowGPA);
  b.Method("RefreshGPA", &HeroCardLikes::RefreshGPA);
  b.Method("OnClickReward1", &HeroCardLikes::OnClickReward1);
  b.Method("OnClickReward2", &HeroCardLikes::OnClickReward2);
  b.Method("ResultReward", &HeroCardLikes::ResultReward);
}

// Both widgets may be null, as the code that draws them tests them first. The card is held by a
// plain pointer and has to live as long as this component can be called.
void HeroCardLikes::SetCard(HeroCardHost* card, engine::ui::Sprite* likeStatus, engine::ui::Label* gpa) {
  m_card = card;
  i_spriteLikeStatus = likeStatus;
  i_labelGPA = gpa;
}

void HeroCardLikes::OnClickLike() {
  if (!m_card) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const HeroInfo& hero = m_card->CardHero();
  // The lock is read before it is changed, so each tap toggles it. Unlocking is stored at once,
  // while locking goes through Lock, which may save a quest first.
  if (CUtils::IsHeroLock(hero.nId)) {
    if (MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(hero.nId)) mine->isLock = false;
    if (i_spriteLikeStatus) i_spriteLikeStatus->SetSpriteName(kNotLiked);
    SaveLikeHero();
  } else {
    Lock();
  }
  if (engine::GameObject* r = m_card->Receiver()) r->SendMessage("RefreshTeamHero", engine::Value(hero.nId));
}

void HeroCardLikes::OnClickLikeTuto() {
  if (!m_card) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Locks without looking at the present state, so a second tap through this handler does not
  // unlock the hero.
  Lock();
  if (engine::GameObject* r = m_card->Receiver())
    r->SendMessage("RefreshTeamHero", engine::Value(m_card->CardHero().nId));
}

// The locking branch: the local flag first, then the quest save (whose OK stores the lock) or
// the lock at once.
void HeroCardLikes::Lock() {
  // m_card is used unchecked here; both callers have tested it.
  const HeroInfo& hero = m_card->CardHero();
  if (MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(hero.nId)) mine->isLock = true;
  if (i_spriteLikeStatus) i_spriteLikeStatus->SetSpriteName(kLiked);
  if (CUtils::CheckQuest(static_cast<int>(QuestType::LIKE_HERO), 1, 0, 0)) SaveQuests(&gameObject(), "SaveLikeHero");
  else SaveLikeHero();
}

void HeroCardLikes::SaveLikeHero() {
  if (!m_card) return;
  const int id = m_card->CardHero().nId;
  // Sends the flag as it now stands in the player's data, so it must be changed before this call.
  // That lets one method store a lock and an unlock, and also serve as the OK method of the quest
  // save.
  CWWWConnect::Instance().Connect(net::hero::LockText(id, CUtils::IsHeroLock(id)), &gameObject(), "", "");
  AlertUI::Instance().Show(false);
}

void HeroCardLikes::RatingRequest(const char* success) {
  CWWWConnect::Instance().Connect(net::hero::ForumListText(m_card->CardHero().nBaseHeroId), &gameObject(), success, "");
}

void HeroCardLikes::OnClickGPA() {
  if (m_card) RatingRequest("ShowGPA");
}

void HeroCardLikes::GetGPA() {
  if (m_card) RatingRequest("ShowGPAPopup");
}

// The result is -1 in two cases: an answer that cannot be read, and one without a grade of the
// player's own. A readable answer also stores the average and redraws the rating. Callers test
// m_card first.
int HeroCardLikes::StoreGrade(const std::string& answer) {
  const auto a = net::hero::ReadForumList(answer);
  if (!a) {
    engine::log::Warning(kArea, "a rating answer that cannot be read: " + a.error());
    return -1;
  }
  CUtils::SetGPA(m_card->CardHero().nBaseHeroId, a->grade);
  RefreshGPA();
  return a->ownGrade.value_or(-1);
}

void HeroCardLikes::ShowGPAPopup(const std::string& answer) {
  if (!m_card) return;
  // A grade of the player's own, 0 included, ends the chain here. Otherwise the popup opens with
  // GetGPA as its method, and the answer to that request comes back to this function; once it
  // carries the player's grade, no further popup opens.
  if (StoreGrade(answer) >= 0) return;
  PopupUI::Instance().ShowForumGradePopup(m_card->CardHero().nBaseHeroId, 0, &gameObject(), "GetGPA");
}

void HeroCardLikes::ShowGPA(const std::string& answer) {
  if (!m_card) return;
  const int grade = StoreGrade(answer);
  // On this path the popup opens even for a player who has graded before and starts from that
  // grade; -1 becomes 0.
  PopupUI::Instance().ShowForumGradePopup(m_card->CardHero().nBaseHeroId, grade < 0 ? 0 : grade, &gameObject(),
                                          "GetGPA");
}

// Each band includes its lower limit: 3.0 gets the second colour, 2.99 the third.
engine::Color HeroCardLikes::GPAColor(float g) {
  if (g >= 4.0f) return {0.145f, 0.98f, 0.173f, 1};
  if (g >= 3.0f) return {0.996f, 1.0f, 0.216f, 1};
  if (g >= 2.0f) return {0.98f, 0.451f, 0.169f, 1};
  return {0.976f, 0.133f, 0.145f, 1};
}

void HeroCardLikes::RefreshGPA() {
  if (!m_card) return;
  const float g = CUtils::GetGPAByHeroBaseId(m_card->CardHero().nBaseHeroId);
  m_gpaColor = GPAColor(g);
  if (i_labelGPA) {
    // Below 1 the text is a dash, still in the lowest band's colour. A rating of 3.5 reads 3.50 in
    // the colour of the band from 3.
    i_labelGPA->SetText(g < 1.0f ? std::string("-") : engine::ui::Format("{0:F2}", g));
    i_labelGPA->SetColor(m_gpaColor);
  }
  if (engine::GameObject* r = m_card->Receiver())
    r->SendMessage("RefreshTeamHero", engine::Value(m_card->CardHero().nId));
}

void HeroCardLikes::Claim(bool fusion) {
  if (!m_card) return;
  const HeroInfo& hero = m_card->CardHero();
  const HeroBaseInfo* row = Design(hero.nHeroId);
  // Status 1 is the one that can be claimed, and fusion picks which of the two fields is tested. A
  // hero without a design row counts as nothing to claim.
  if (!row || (fusion ? row->nFusionStatus : row->nGetStatus) != 1) return;  // nothing to claim: no sound
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The rating is asked for as well when the other reward's status is 2. With nGetStatus 1 and
  // nFusionStatus 2, OnClickReward1 sends the rating request and then the claim; with
  // nFusionStatus 1 it sends just the claim.
  if ((fusion ? row->nGetStatus : row->nFusionStatus) == 2) RatingRequest("ShowGPAPopup");
  CWWWConnect::Instance().Connect(net::hero::CollectionRewardText(hero.nHeroId, fusion), &gameObject(), "ResultReward",
                                  "");
}

void HeroCardLikes::OnClickReward1() { Claim(false); }
void HeroCardLikes::OnClickReward2() { Claim(true); }

void HeroCardLikes::ResultReward(const std::string&) {
  if (!m_card) return;
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_GEM, "COLLECTION_GEM");
  if (engine::GameObject* r = m_card->Receiver()) r->SendMessage("RefreshCollection");
  m_card->SetRewardStatus();
  if (CUtils::CheckQuest(static_cast<int>(QuestType::COLLECTION_REWARD), 1, 0, 0)) SaveQuests(&gameObject(), "");
  AlertUI::Instance().Show(false);
}

}  // namespace heroes
