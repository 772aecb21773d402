/*
 * Shows a season's result and rewards, then animates the player's experience from the old total to
 * the new one. Awake builds the widgets, SetGradeInfo fills them and starts the ShowUserInfo
 * routine, and that routine calls DrawExp for each step of the count. The popup grants nothing:
 * the account must already hold the gained experience when SetGradeInfo is called. Closing hides
 * the popup and calls the receiver by method name.
 */
#include "modes/popups/ArenaEnterRewardPopup.h"

#include <algorithm>
#include <climits>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "modes/popups/ArenaRankBonusPopup.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {
constexpr float kWait = 0.5f;  // before the count-up starts
const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);

// With INT_MAX as the answer no real level counts as the last one, and DrawExp then relies on its
// span check to notice the end of the level table.
int MaxLevel() { return CGameManager::Instance().Setting("MAX_LEVEL", INT_MAX); }
}  // namespace

void ArenaEnterRewardPopup::Bind(ClassBinder<ArenaEnterRewardPopup>& b) {
  b.Method("OnClickClose", &ArenaEnterRewardPopup::OnClickClose);
}

ArenaEnterRewardPopup* ArenaEnterRewardPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("ArenaEnterRewardPopup", &parent);
  return o->AddComponent<ArenaEnterRewardPopup>();
}

// Everything is created here once, and SetGradeInfo uses the widgets without null checks, so it
// must not be called before this has run.
void ArenaEnterRewardPopup::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Blocker", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, 20)
      ->SetTouchable(true);
  // The board sits a little low in the panel, so that its top edge stays clear of the lobby's
  // header and its bottom of the menu row.
  root->transform().SetLocalPosition({0, -60, 0});
  // Positions are relative to the lowered root, so the board's 30 comes to -30 in the parent's
  // space.
  layerui::MakeSprite("Board", root, {0, 30, 0}, 620, 880, "popup_bg", Color::FromBytes(0x2a, 0x2e, 0x44), 21);
  i_labelArenaType = layerui::MakeLabel("ArenaType", root, {0, 420, 0}, 500, 44, 30, 27);
  i_objGradeBlock = GameObject::Create("Grade", root);
  i_objGradeBlock->transform().SetLocalPosition({0, 200, 0});
  m_grade = ArenaGradeBlock::Make(i_objGradeBlock, 150, 48, 25);
  i_labelDesc = layerui::MakeLabel("Desc", root, {0, 150, 0}, 540, 60, 24, 27, kText);
  // The player's line: name, level and the experience bar.
  i_labelUserName = layerui::MakeLabel("UserName", root, {-120, 90, 0}, 300, 36, 24, 27);
  i_labelUserLevel = layerui::MakeLabel("UserLevel", root, {180, 90, 0}, 160, 36, 24, 27);
  Sprite* bar = layerui::MakeSprite("ExpBar", root, {0, 40, 0}, 500, 26, "training_bar_a",
                                    Color::FromBytes(0x10, 0x10, 0x10), 25);
  Sprite* front = layerui::MakeSprite("Front", &bar->gameObject(), {0, 0, 0}, 500, 26, "training_bar_front",
                                      Color::FromBytes(0x60, 0xb0, 0xff), 26);
  i_sliderUserExp = bar->gameObject().AddComponent<ProgressBar>();
  i_sliderUserExp->SetForeground(front, 500);
  i_labelUserExpWithMax = layerui::MakeLabel("ExpWithMax", root, {0, 40, 0}, 480, 26, 20, 28);
  i_labelUserExp = layerui::MakeLabel("ExpCount", root, {0, 0, 0}, 300, 30, 22, 27, Color::FromBytes(0x80, 0xff, 0x80));
  // The reward boxes: coins, experience and a hero's pieces.
  GameObject* grid = GameObject::Create("Rewards", root);
  grid->transform().SetLocalPosition({-130, -150, 0});
  i_gridReward = grid->AddComponent<Grid>();
  i_gridReward->cellWidth = 130;
  i_gridReward->cellHeight = 130;
  // Each box is an object with background, icon and count label, and the label hangs directly
  // under the box, which pieceBox() relies on. The icon and label are returned so the caller can
  // keep whichever it has to change later.
  auto box = [&](const char* name, const char* icon) {
    GameObject* b = GameObject::Create(name, grid);
    layerui::MakeSprite("BG", b, {0, 0, 0}, 110, 110, "slot_bg", Color::FromBytes(0x22, 0x24, 0x33), 24);
    Sprite* s = layerui::MakeSprite("Icon", b, {0, 10, 0}, 64, 64, icon, Color::White(), 25);
    Label* l = layerui::MakeLabel("Count", b, {0, -40, 0}, 110, 28, 22, 27);
    return std::pair{s, l};
  };
  i_labelReward = box("Coin", "item_thumbnail_17").second;
  i_labelExp = box("Exp", "00_exp_icon").second;
  auto piece = box("Piece", "");
  i_spritePieceIcon = piece.first;
  i_labelPieceCount = piece.second;
  layerui::MakeButton(
      "Close", root, {0, -340, 0}, 200, 60, Localization::Get("BASIC_OK"), [this] { OnClickClose(); }, nullptr, 29);
  // The block stays hidden until SetGradeInfo has a grade to draw.
  i_objGradeBlock->SetActive(false);
}

// Finds the box as the parent of its count label instead of keeping a pointer; null until Awake
// has made the label.
GameObject* ArenaEnterRewardPopup::pieceBox() const {
  Transform* p = i_labelPieceCount ? i_labelPieceCount->transform().parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

void ArenaEnterRewardPopup::SetGradeInfo(int grade, int stars, int rank, int rewardCount, int gainedExp, int pieceCount,
                                         int pieceHero, int league, GameObject* receiver, const std::string& callback) {
  m_objReceiver = receiver;
  m_strCallbackFunc = callback;
  // Leagues other than 1, 2 and 4 get no name, and the label is then left empty instead of showing
  // "[]".
  const std::string name = league == 1 || league == 2 || league == 4 ? ArenaLeagueName(league) : std::string();
  i_labelArenaType->SetText(name.empty() ? std::string() : Format("[{0}]", name));
  i_objGradeBlock->SetActive(true);
  // With 1500 on the account and 200 gained, the count starts from 1300. Both fields must be set
  // before StartRoutine, because the routine reads them.
  m_nPrevUserExp = CUserData::Instance().userInfoData.nExp - gainedExp;  // the account holds the new total
  m_nGetUserExp = gainedExp;
  StartRoutine(ShowUserInfo());
  i_labelExp->SetText(Format("+{0}", gainedExp));
  i_labelReward->SetText(Format("x{0}", rewardCount));
  // The box is switched on or off before the row is counted below, since the count goes by the
  // active boxes.
  if (pieceCount < 1) {
    pieceBox()->SetActive(false);
  } else {
    pieceBox()->SetActive(true);
    i_labelPieceCount->SetText(Format("x{0}", pieceCount));
    CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(pieceHero), 1);
  }
  i_gridReward->Reposition();
  // The row of boxes shown is centred on the board, two boxes as well as three.
  int shown = 0;
  for (const GameObject* c : i_gridReward->transform().children())
    if (c->activeSelf()) ++shown;
  // The grid's origin is the centre of its first cell, so it moves left by half the distance
  // between first and last: three boxes give -130, two give -65, one gives 0. The max keeps an
  // empty row at 0, where -1 would push it to +65.
  i_gridReward->transform().SetLocalPosition(
      {-i_gridReward->cellWidth * static_cast<float>(std::max(shown - 1, 0)) / 2.0f, -150, 0});
  // A grade shows its number and stars; the master grade (0) its rank in bronze, no stars.
  if (grade != 0) {
    m_grade.ShowGrade(grade, stars);
  } else {
    m_grade.ShowRank(grade, rank);
    m_grade.DrawStars(grade, stars);
  }
  // The master text takes the rank as its argument, the other the grade.
  i_labelDesc->SetText(grade != 0 ? Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_DESC"), grade)
                                  : Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_MASTER_DESC"), rank));
}

// Takes a total, not the progress within a level. If a level starts at 1000 and the next at 1500,
// a total of 1200 reads "200/500" and fills the bar to 0.4.
void ArenaEnterRewardPopup::DrawExp(int exp) {
  const int level = CUtils::GetUserLevelByExp(exp);
  i_labelUserLevel->SetText(std::to_string(level));
  const int base = CUtils::GetUserExpByLevel(level);
  const int span = CUtils::GetUserExpByLevel(level + 1) - base;
  // A level table that ends before the next level has no step to show: the bar reads full.
  if (level >= MaxLevel() || span <= 0) {
    i_labelUserExpWithMax->SetText(Localization::Get("BASIC_MAX"));
    i_sliderUserExp->SetValue(1.0f);
    return;
  }
  i_labelUserExpWithMax->SetText(Format("{0}/{1}", exp - base, span));
  i_sliderUserExp->SetValue(static_cast<float>(exp - base) / static_cast<float>(span));
}

// Runs as a routine across frames: a short pause on the old values, then the count-up. It reads
// the user's name and level from the account, but the gain from the fields SetGradeInfo has set.
Routine ArenaEnterRewardPopup::ShowUserInfo() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  i_labelUserName->SetText(u.strName);
  // At the last level there is nothing to count towards, so the full bar is drawn once and the
  // routine ends without the count-up.
  if (u.nLevel >= MaxLevel()) {
    i_labelUserExpWithMax->SetText(Localization::Get("BASIC_MAX"));
    i_sliderUserExp->SetValue(1.0f);
    i_labelUserLevel->SetText(std::to_string(u.nLevel));
    co_return;
  }
  m_counting = true;
  // The level is derived from the old total and not taken from the account, which may already be a
  // level higher; it can therefore rise on screen during the count.
  DrawExp(m_nPrevUserExp);
  for (float waited = 0.0f; waited < kWait;) {
    co_await NextFrame();
    waited += Time::deltaTime();
  }
  // At half speed t needs about two seconds to reach 1: after half a second it is 0.25, and a gain
  // of 200 shows 50. The loop ends only once t has passed 1, and the min caps the share, so the
  // last step drawn is the full gain and not more.
  for (float t = 0.0f;;) {
    co_await NextFrame();
    if (t > 1.0f) break;
    t += Time::deltaTime() * 0.5f;
    const float share = static_cast<float>(m_nGetUserExp) * std::min(t, 1.0f);
    i_labelUserExp->SetText(Format("{0:N0}", static_cast<int>(share)));
    DrawExp(m_nPrevUserExp + static_cast<int>(share));
    // Played on each frame of the count, which makes a running tick.
    CSoundManager::Instance().PlayUISound(UISound::POINT);
  }
  m_counting = false;
}

// The popup is switched off before the call, so it is already inactive when the receiver hears of
// it. An empty method name means nobody is called.
void ArenaEnterRewardPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  gameObject().SetActive(false);
  if (!m_strCallbackFunc.empty()) ModalLayerRules::CallByName(m_objReceiver, m_strCallbackFunc, Value());
}

}  // namespace modes
