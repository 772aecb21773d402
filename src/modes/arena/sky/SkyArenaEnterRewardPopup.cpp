/*
 * Builds the result popup's widgets in code once and refills them each time a result is to be
 * shown. Make creates the object, has Build add the widgets and returns it hidden. The caller
 * switches the object on and calls SetGradeInfo, which sorts the rewards, notes the experience
 * before the reward and the amount gained, and restarts the ShowUserInfo routine. That routine
 * counts up frame by frame through ShowExp. Closing hides the object again and then sends the
 * stored callback name to the stored receiver.
 */
#include "modes/arena/sky/SkyArenaEnterRewardPopup.h"

#include <algorithm>

#include "battle/hud/results/ArenaGradeBlock.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

namespace {
constexpr int kDepth = 40;
}

void SkyArenaEnterRewardPopup::Bind(engine::ClassBinder<SkyArenaEnterRewardPopup>& b) {
  b.Method("OnClickClose", &SkyArenaEnterRewardPopup::OnClickClose);
}

SkyArenaEnterRewardPopup* SkyArenaEnterRewardPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("SkyArenaEnterRewardPopup", &parent);
  auto* p = o->AddComponent<SkyArenaEnterRewardPopup>();
  // Build sets the label and sprite pointers before the caller receives the popup. The other
  // methods use those pointers without a null check, so a popup must come from here.
  p->Build();
  o->SetActive(false);
  return p;
}

// Keys are compared whole, and a key that is not listed gets the plain card pack, so the result is
// never empty. "OP_13" and "OP_101" share one icon.
std::string SkyArenaEnterRewardPopup::ItemIcon(const std::string& key) {
  if (key == "OP_102") return "item_cardpack_p";
  if (key == "OP_103") return "item_cardpack_p56";
  if (key == "OP_13" || key == "OP_101") return "item_cardpack46";
  if (key == "OP_19") return "item_cardpack15";
  return "item_cardpack";
}

void SkyArenaEnterRewardPopup::Build() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Frame", self, {0, 0, 0}, 640, 760, "popup_frame", Color::FromBytes(0x1c, 0x22, 0x34), kDepth);
  i_labelArenaType = layerui::MakeLabel("ArenaType", self, {0, 320, 0}, 500, 40, 28, kDepth + 2);
  // The grade icon and number are children of this group, so their positions are relative to it:
  // the icon at 40 inside a group at 120 stands at 160 in the popup.
  i_objGrade = GameObject::Create("Grade", self);
  i_objGrade->transform().SetLocalPosition({0, 120, 0});
  i_spriteGrade = layerui::MakeSprite("GradeIcon", i_objGrade, {0, 40, 0}, 140, 140, "", Color::White(), kDepth + 1);
  i_labelGrade = layerui::MakeLabel("GradeLabel", i_objGrade, {0, 98, 0}, 140, 40, 30, kDepth + 3);
  i_labelDesc = layerui::MakeLabel("Desc", self, {0, 60, 0}, 580, 60, 22, kDepth + 2);
  i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelUserName = layerui::MakeLabel("UserName", self, {-120, 0, 0}, 300, 34, 22, kDepth + 2);
  i_labelUserLevel = layerui::MakeLabel("UserLevel", self, {160, 0, 0}, 160, 34, 22, kDepth + 2);
  i_labelUserExpWithMax = layerui::MakeLabel("UserExpWithMax", self, {0, -45, 0}, 500, 30, 20, kDepth + 2);
  i_labelUserExp = layerui::MakeLabel("UserExp", self, {0, -80, 0}, 300, 30, 20, kDepth + 2);
  GameObject* grid = GameObject::Create("RewardGrid", self);
  grid->transform().SetLocalPosition({0, -170, 0});
  layerui::MakeSprite("GemIcon", grid, {-200, 0, 0}, 70, 70, "icon_gem", Color::White(), kDepth + 1);
  i_labelReward = layerui::MakeLabel("GemCount", grid, {-200, -55, 0}, 140, 30, 22, kDepth + 2);
  layerui::MakeSprite("ExpIcon", grid, {0, 0, 0}, 70, 70, "icon_exp", Color::White(), kDepth + 1);
  i_labelExp = layerui::MakeLabel("ExpCount", grid, {0, -55, 0}, 140, 30, 22, kDepth + 2);
  i_spriteItemIcon = layerui::MakeSprite("ItemIcon", grid, {200, 0, 0}, 70, 70, "item_cardpack", Color::White(),
                                         kDepth + 1);
  // The count hangs under the item's icon, so switching the icon off in SetGradeInfo hides both.
  // Its offset is therefore measured from the icon and not from the grid.
  i_labelItemCount = layerui::MakeLabel("ItemCount", &i_spriteItemIcon->gameObject(), {0, -55, 0}, 140, 30, 22,
                                        kDepth + 2);
  // The button keeps a Ref and not a pointer, so a tap that arrives after the popup is gone finds
  // null and does nothing.
  engine::Ref<GameObject> me(self);
  layerui::MakeButton(
      "Close", self, {0, -310, 0}, 220, 70, Localization::Get("BASIC_CLOSE"),
      [me] {
        if (GameObject* o = me.Get()) o->SendMessage("OnClickClose");
      },
      nullptr, kDepth + 4);
  i_objGrade->SetActive(false);
}

bool SkyArenaEnterRewardPopup::itemShown() const { return i_spriteItemIcon->gameObject().activeSelf(); }

// Grade 0 stands for the master tier, and only then is the rank shown. League 1 is gold and 2 is
// silver; any other value leaves the league line blank. There is room for one item: if several
// keys other than GEM and EXP arrive, the last one is shown.
void SkyArenaEnterRewardPopup::SetGradeInfo(int grade, int rank, int league,
                                            const std::vector<std::pair<std::string, int>>& rewards,
                                            GameObject* receiver, const std::string& callback) {
  m_objReceiver = receiver;
  m_strCallbackFunc = callback;
  i_labelArenaType->SetText(league == 1   ? Format("[{0}]", Localization::Get("ARENA_LEVEL_GOLD"))
                            : league == 2 ? Format("[{0}]", Localization::Get("ARENA_LEVEL_SILVER"))
                                          : std::string());
  i_objGrade->SetActive(true);
  int gems = 0, exp = 0, count = 0;
  std::string item;
  for (const auto& [key, value] : rewards) {
    if (key == "GEM") gems = value;
    else if (key == "EXP") exp = value;
    else {
      item = key;
      count = value;
    }
  }
  // The player's stored experience is taken to include the reward already, so the start of the
  // count is found by subtracting. With 1500 stored and 200 won, the bar runs from 1300 to 1500.
  m_nPrevUserExp = CUserData::Instance().userInfoData.nExp - exp;
  m_nGetUserExp = exp;
  // A count still running from an earlier call would write to the same labels, so it is stopped
  // first. The two experience fields must be set by now because the routine reads them.
  StopAllRoutines();
  StartRoutine(ShowUserInfo());
  i_labelExp->SetText(Format("+{0}", exp));
  i_labelReward->SetText(Format("x{0}", gems));
  i_spriteItemIcon->gameObject().SetActive(count >= 1);
  // Cleared even when no item was won, so that itemIcon() does not report the item of an earlier
  // result.
  m_strItemIcon.clear();
  if (count >= 1) {
    i_labelItemCount->SetText(Format("x{0}", count));
    m_strItemIcon = ItemIcon(item);
    CThumbnailManager::Instance().SetEtcThumb(i_spriteItemIcon, m_strItemIcon);
  }
  if (grade != 0) {
    i_labelGrade->transform().SetLocalPosition(ArenaGradeBlock::kGradeLabelPos);
    m_gradeOutline = ArenaGradeBlock::GradeOutline();
    i_labelGrade->SetText(std::to_string(grade));
    i_labelDesc->SetText(Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_DESC"), grade));
  } else {
    i_labelGrade->transform().SetLocalPosition(ArenaGradeBlock::kRankLabelPos);
    m_gradeOutline = ArenaGradeBlock::RankOutline();
    i_labelGrade->SetText(std::to_string(rank));
    i_labelDesc->SetText(Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_MASTER_DESC"), rank));
  }
  i_spriteGrade->SetSpriteName(CUtils::GetSkyAreanaGradeIcon(grade));
}

// Takes total experience and shows the progress inside the level it falls in. If a level starts at
// 1000 and the next at 1400, a total of 1100 reads "100/400". The maximum level returns early
// because there is no next level to measure against.
void SkyArenaEnterRewardPopup::ShowExp(int exp) {
  const int level = CUtils::GetUserLevelByExp(exp);
  i_labelUserLevel->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), level));
  if (level >= CGameManager::Instance().Setting("MAX_LEVEL", INT32_MAX)) {
    i_labelUserExpWithMax->SetText(Localization::Get("BASIC_MAX"));
    return;
  }
  const int low = CUtils::GetUserExpByLevel(level);
  const int high = CUtils::GetUserExpByLevel(level + 1);
  i_labelUserExpWithMax->SetText(Format("{0}/{1}", exp - low, high - low));
}

engine::Routine SkyArenaEnterRewardPopup::ShowUserInfo() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  i_labelUserName->SetText(u.strName);
  // A player at the maximum level gets fixed texts and no count-up.
  if (u.nLevel >= CGameManager::Instance().Setting("MAX_LEVEL", INT32_MAX)) {
    i_labelUserExpWithMax->SetText(Localization::Get("BASIC_MAX"));
    i_labelUserLevel->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), u.nLevel));
    co_return;
  }
  ShowExp(m_nPrevUserExp);
  // Holds the old values for at least half a second before the count begins, by adding up frame
  // times.
  for (float waited = 0; waited < 0.5f; waited += engine::Time::deltaTime()) co_await engine::NextFrame{};
  for (float t = 0;;) {
    // The factor of 0.5 makes the count last about two seconds. After one second the share is 0.5,
    // so 200 gained experience reads 100.
    t += engine::Time::deltaTime() * 0.5f;
    // The cap makes the last pass show exactly the full gain, even when a long frame carries t
    // past 1. The end test comes after the labels are written for the same reason.
    const float share = std::min(t, 1.0f);
    const int gained = static_cast<int>(static_cast<float>(m_nGetUserExp) * share);
    i_labelUserExp->SetText(Format("{0:N0}", gained));
    ShowExp(m_nPrevUserExp + gained);
    CSoundManager::Instance().PlayUISound(UISound::POINT);
    if (t > 1.0f) co_return;
    co_await engine::NextFrame{};
  }
}

void SkyArenaEnterRewardPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Hidden before the receiver is told, so whatever the receiver opens does not share the screen
  // with this popup. A receiver that is gone or an empty callback name just closes it.
  gameObject().SetActive(false);
  if (GameObject* r = m_objReceiver.Get(); r && !m_strCallbackFunc.empty()) r->SendMessage(m_strCallbackFunc);
}

}  // namespace modes
