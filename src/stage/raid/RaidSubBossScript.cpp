/*
 * Fills a raid boss cell from the step's data and passes its enter button on to the lobby. Make
 * builds the widgets; SetBossInfo or SetSubBossInfo then stores receiver, HP and status, and
 * SetBossStatus or SetStatus turns the status into a button face and a tint. A click only sends a
 * request: its answer reaches ProcessEnter, which gives it to the lobby before acting on the
 * status. The receiver is a plain pointer that the cell does not own, so the lobby must outlive
 * its use here.
 */
#include "stage/raid/RaidSubBossScript.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "net/CWWWConnect.h"
#include "net/commands/RaidMazeCommands.h"

using namespace engine;
using namespace engine::ui;

// Connect names its callback as a string, so "ProcessEnter" here must match the name passed in
// OnClickEnter.
void RaidSubBossScript::Bind(ClassBinder<RaidSubBossScript>& b) {
  b.Method("OnClickEnter", &RaidSubBossScript::OnClickEnter);
  b.Method("ProcessEnter", &RaidSubBossScript::ProcessEnter);
}

// The name must be the step id in digits, because ProcessEnter parses it back to tell the lobby
// which step to enter.
RaidSubBossScript* RaidSubBossScript::Make(GameObject& parent, const std::string& name) {
  GameObject* cell = GameObject::Create(name, &parent);
  auto* s = cell->AddComponent<RaidSubBossScript>();
  // The button's handler holds a Ref rather than the bare pointer, so a click after the component
  // is gone finds null and does nothing.
  Ref<RaidSubBossScript> self(s);
  s->i_objCharacter = layerui::MakeSprite("Character", cell, {0, 40, 0}, 160, 160, "boss", Color::White(), 30);
  s->i_labelName = layerui::MakeLabel("Name", cell, {0, 140, 0}, 260, 50, 20, 31);
  s->i_labelAttr = layerui::MakeLabel("Attr", cell, {0, -80, 0}, 260, 50, 16, 31);
  s->i_labelHP = layerui::MakeLabel("HP", cell, {0, -40, 0}, 260, 24, 16, 32);
  GameObject* bar = GameObject::Create("HPBar", cell);
  bar->transform().SetLocalPosition({0, -60, 0});
  // The bar's art has its own colours: a tint over them would darken the fill to the back's.
  layerui::MakeSprite("Back", bar, {0, 0, 0}, 240, 10, "hp_back", Color::White(), 31);
  Sprite* fore = layerui::MakeSprite("Fore", bar, {0, 0, 0}, 240, 10, "hp_fore", Color::White(), 32);
  s->i_sliderHP = bar->AddComponent<ProgressBar>();
  s->i_sliderHP->SetForeground(fore, 240);
  Button* enter = layerui::MakeButton(
      "Enter", cell, {0, -130, 0}, 200, 56, "",
      [self] {
        if (RaidSubBossScript* r = self.Get()) r->OnClickEnter();
      },
      &s->i_labelButton, 31);
  s->i_buttonEnter = enter->gameObject().GetComponent<Sprite>();
  return s;
}

// The casts come before the division: 300 of 1200 gives 0.25, where integer division would give 0.
// The result is not clamped.
float RaidSubBossScript::HPFraction(int current, int max) {
  // A boss without HP rows has an empty bar, never a division by zero.
  return max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
}

// "1200_2" gives {1200, 2}. Without an underscore the cut is npos, so the first substr takes the
// whole text and the phase is 0.
std::pair<int, int> RaidSubBossScript::ReadHPText(const std::string& text) {
  const std::size_t cut = text.find('_');
  const int left = CUtils::ParseInt(text.substr(0, cut));
  const int phase = cut == std::string::npos ? 0 : CUtils::ParseInt(text.substr(cut + 1));
  return {left, phase};
}

// A refresh of the step already loaded returns before touching the sprite or the render queue.
void RaidSubBossScript::LoadFigure(int stepId, const HeroInfo& hero, int renderQueue) {
  if (stepId == m_nStepId) return;
  if (i_objCharacter) i_objCharacter->SetSpriteName(std::to_string(hero.nHeroId));
  m_nRenderQueue = renderQueue;
  m_nStepId = stepId;
}

void RaidSubBossScript::Face(const char* sprite, const char* key) {
  if (i_buttonEnter) i_buttonEnter->SetSpriteName(sprite);
  if (i_labelButton) i_labelButton->SetText(Localization::Get(key));
}

void RaidSubBossScript::SetBossInfo(int stepId, int level, const std::vector<HeroInfo>& phases, int phase, bool isLock,
                                    int status, bool isHide, int hpLeft, int attr1, int attr2, bool isGroggy,
                                    IRaidLobby* receiver) {
  m_objReceiver = receiver;
  m_bIsGroggy = isGroggy;
  // Keeps the phase inside the list: phase 5 of three phases shows the last one, a negative phase
  // the first. An empty list shows a blank HeroInfo with a maximum of 0.
  const int index = phases.empty() ? 0 : std::clamp(phase, 0, static_cast<int>(phases.size()) - 1);
  const HeroInfo shown = phases.empty() ? HeroInfo{} : phases[index];
  LoadFigure(stepId, shown, kBossRenderQueue);
  // The HP spans all phases. With phases of 100, 200 and 300, phase index 1 and hpLeft 50, the
  // maximum is 600 and the current HP is 50 + 300 = 350. An hpLeft of 0 counts as full, giving
  // 600.
  m_nMaxHP = 0;
  int later = 0;
  for (int i = 0; i < static_cast<int>(phases.size()); ++i) {
    m_nMaxHP += phases[i].nHP;
    if (i > index) later += phases[i].nHP;
  }
  m_nCurHP = hpLeft != 0 ? hpLeft + later : m_nMaxHP;
  // A locked boss is finished even if it is also hidden. The status must be set before the texts
  // below, since END zeroes m_nCurHP, which they and the bar read.
  if (isLock) SetBossStatus(SubBossStatus::END);
  else if (isHide) SetBossStatus(status == 1 ? SubBossStatus::HIDE_PLAYING : SubBossStatus::HIDE);
  else SetBossStatus(status == 1 ? SubBossStatus::PLAYING : SubBossStatus::WAIT);
  if (!isHide) {
    i_labelHP->SetText(Format(Localization::Get("RAID_BOSS_HP"), m_nCurHP, m_nMaxHP));
    i_labelName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), level, shown.strName));
    // Each attribute has its own text, keyed by the attribute's id.
    i_labelAttr->SetText(Format("{0}\n{1}", Localization::Get(Format("RAID_BOSS_ATTR1_{0}", attr1)),
                                Localization::Get(Format("RAID_BOSS_ATTR2_{0}", attr2))));
    i_sliderHP->SetValue(HPFraction(m_nCurHP, m_nMaxHP));
  } else {
    i_labelHP->SetText(
        "??????"
        "/"
        "??????");
    i_labelName->SetText(Format("{0}.{1} ??????", Localization::Get("BASIC_LV"), level));
    i_labelAttr->SetText("??????\n??????");
    // A full bar gives away nothing about the hidden HP.
    i_sliderHP->SetValue(1.0f);
  }
  m_strIdle = isLock ? std::string() : (m_bIsGroggy ? "groggy_normal" : "normal");
}

void RaidSubBossScript::SetSubBossInfo(int stepId, int level, const HeroInfo& boss, bool isClear, int status,
                                       int hpLeft, IRaidLobby* receiver) {
  m_objReceiver = receiver;
  LoadFigure(stepId, boss, kSubBossRenderQueue);
  m_nMaxHP = boss.nHP;
  m_nCurHP = hpLeft != 0 ? hpLeft : boss.nHP;
  // Cleared before SetStatus, because its END case writes "stun" here; clearing afterwards would
  // lose that.
  m_strIdle.clear();
  // As with the main boss, this precedes the HP text and bar so that a cleared sub-boss shows 0.
  SetStatus(isClear ? SubBossStatus::END : status == 1 ? SubBossStatus::PLAYING : SubBossStatus::WAIT);
  i_labelHP->SetText(Format(Localization::Get("RAID_BOSS_HP"), m_nCurHP, m_nMaxHP));
  i_sliderHP->SetValue(HPFraction(m_nCurHP, m_nMaxHP));
  i_labelName->SetText(Format("{0}.{1}\n{2}", Localization::Get("BASIC_LV"), level, boss.strName));
}

// The hidden states use the same button faces as their visible counterparts and differ only in the
// silhouette. END falls to the default case, which also zeroes the current HP.
void RaidSubBossScript::SetBossStatus(SubBossStatus status) {
  m_status = status;
  m_isGrey = false;
  switch (status) {
    case SubBossStatus::WAIT:
      m_isSilhouette = false;
      Face("00_button_gold_blue_s", "RAID_ENTER_BUTTON_PLAYABLE");
      break;
    case SubBossStatus::PLAYING:
      m_isSilhouette = false;
      Face("00_button_gold_red", "RAID_ENTER_BUTTON_PLAYING");
      break;
    case SubBossStatus::HIDE:
      m_isSilhouette = true;
      Face("00_button_gold_blue_s", "RAID_ENTER_BUTTON_PLAYABLE");
      break;
    case SubBossStatus::HIDE_PLAYING:
      m_isSilhouette = true;
      Face("00_button_gold_red", "RAID_ENTER_BUTTON_PLAYING");
      break;
    default:
      m_isSilhouette = true;
      Face("00_button_gold_gray_s", "RAID_ENTER_BUTTON_END");
      m_nCurHP = 0;
      break;
  }
  if (i_objCharacter) i_objCharacter->SetColor(m_isSilhouette ? Color::Black() : Color::White());
}

// Only PLAYING and WAIT have their own case here; any other value, the hidden ones included, is
// treated as finished.
void RaidSubBossScript::SetStatus(SubBossStatus status) {
  m_status = status;
  m_isSilhouette = false;
  switch (status) {
    case SubBossStatus::PLAYING:
      m_isGrey = false;
      Face("00_button_gold_red_s", "RAID_ENTER_BUTTON_PLAYING");
      break;
    case SubBossStatus::WAIT:
      m_isGrey = false;
      Face("00_button_gold_blue_s", "RAID_ENTER_BUTTON_PLAYABLE");
      break;
    default:
      m_isGrey = true;
      m_strIdle = "stun";
      Face("00_button_gold_gray_s", "RAID_ENTER_BUTTON_END");
      m_nCurHP = 0;
      break;
  }
  if (i_objCharacter) i_objCharacter->SetColor(m_isGrey ? Color::FromBytes(0x80, 0x80, 0x80) : Color::White());
}

// Nothing is entered yet: the cell's status may have aged since it was filled, so the raid state
// is fetched first.
void RaidSubBossScript::OnClickEnter() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::raidmaze::RaidMainText(), &gameObject(), "ProcessEnter", "ErrorGetData");
}

void RaidSubBossScript::ProcessEnter(const std::string& answer) {
  IRaidLobby* lobby = m_objReceiver;
  if (!lobby) return;
  lobby->SetInfo(answer);
  // Read after SetInfo, so if the lobby refills this cell from the answer, the new status decides.
  switch (m_status) {
    case SubBossStatus::WAIT:
    case SubBossStatus::HIDE: lobby->OnClickEnter(CUtils::ParseInt(gameObject().name())); break;
    case SubBossStatus::PLAYING:
    case SubBossStatus::HIDE_PLAYING:
      ToastUI::Instance().Show(Localization::Get("RAID_BOSS_PLAYING"));
      // A boss that is taken or finished is not entered; the lobby fetches its data again instead.
      lobby->GetServerData();
      break;
    default:
      ToastUI::Instance().Show(Localization::Get("RAID_BOSS_END"));
      lobby->GetServerData();
      break;
  }
}
