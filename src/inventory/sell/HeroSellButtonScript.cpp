#include "inventory/sell/HeroSellButtonScript.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "inventory/sell/SellLists.h"
#include "inventory/sell/TeamSellMode.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace inventory {

void HeroSellButtonScript::Bind(engine::ClassBinder<HeroSellButtonScript>& b) {
  b.Method("SetButtonTeamMode", &HeroSellButtonScript::SetButtonTeamMode);
  b.Method("SetBlank", &HeroSellButtonScript::SetBlank);
  b.Method("RefreshTeamHeroData", &HeroSellButtonScript::RefreshTeamHeroData);
  b.Method("RefreshTeamItemData", &HeroSellButtonScript::RefreshTeamItemData);
  b.Method("RefreshTeamOptionCardData", &HeroSellButtonScript::RefreshTeamOptionCardData);
}

GameObject* HeroSellButtonScript::MakeCell(GameObject& parent, GameObject* mode) {
  using layerui::MakeLabel;
  using layerui::MakeSprite;
  GameObject* root = GameObject::Create("HeroSellButton", &parent);
  auto* c = root->AddComponent<HeroSellButtonScript>();
  c->m_objTarget = engine::Ref<GameObject>(mode);
  // The touch area on the cell's own object: the faces above it take no touches.
  auto* area = root->AddComponent<engine::ui::Widget>();
  area->SetSize(120, 124);
  area->SetTouchable(true);
  c->i_spriteBG = MakeSprite("BG", root, {0, 0, 0}, 120, 124, "team_thumb_bg", Color{0.18f, 0.2f, 0.26f, 1}, 35);
  c->i_objBody = GameObject::Create("Body", root);
  c->i_spriteIcon = MakeSprite("Icon", c->i_objBody, {-5, 12, 0}, 90, 90, "", Color::White(), 36);
  c->i_labelOptionCnt = MakeLabel("Count", c->i_objBody, {30, -22, 0}, 56, 20, 15, 38);
  c->i_labelMileage = MakeLabel("Mileage", c->i_objBody, {-34, 46, 0}, 50, 20, 15, 38, Color{0.9f, 0.75f, 1, 1});
  c->i_labelDesc = MakeLabel("Desc", c->i_objBody, {0, -48, 0}, 116, 22, 16, 38);
  c->i_labelUse = MakeLabel("Use", c->i_objBody, {0, 12, 0}, 116, 26, 17, 39, Color{1, 0.85f, 0.3f, 1});
  c->i_objLock = &MakeSprite("Lock", c->i_objBody, {44, 46, 0}, 22, 22, "icon_lock", Color::White(), 39)->gameObject();
  c->i_objLock->SetActive(false);
  return root;
}

TeamSellMode* HeroSellButtonScript::Mode() const {
  GameObject* o = m_objTarget.Get();
  return o ? o->GetComponent<TeamSellMode>() : nullptr;
}

void HeroSellButtonScript::SetBlank() {
  if (i_objBody) i_objBody->SetActive(false);
  m_heroInfo = nullptr;
  m_CurrentMode = ButtonMode::NONE;
  m_touch.Cancel();
}

void HeroSellButtonScript::Dim(bool on, const std::string& key) {
  m_bDim = on;
  m_stateKey = key;
  i_labelUse->SetText(key.empty() ? "" : Localization::Get(key));
  i_spriteIcon->SetColor(on ? Color{0.45f, 0.45f, 0.45f, 1} : Color::White());
}

void HeroSellButtonScript::SetButtonTeamMode(const engine::Value& index) {
  TeamSellMode* mode = Mode();
  const SellRow* row = mode ? mode->RowAt(static_cast<int>(index.AsInt(-1))) : nullptr;
  m_nItemId = -1;
  m_heroInfo = nullptr;
  m_strOptionCardId.clear();
  m_strItemId.clear();
  m_isPiece = false;
  if (!row || row->kind == 4) {
    SetBlank();
    return;
  }
  i_objBody->SetActive(true);
  i_objLock->SetActive(false);
  Dim(false, "");
  const std::vector<EventInfo>& events = CUserData::Instance().userInfoData.eventList;
  if (row->kind == 1 && row->hero) {
    m_CurrentMode = ButtonMode::TEAM;
    m_heroInfo = row->hero;
    CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, m_heroInfo->nDesignId, m_heroInfo->nType);
    i_labelMileage->SetText(std::to_string(sell::HeroMileage(*m_heroInfo, events)));
    i_labelDesc->SetText(m_heroInfo->nId == 0 ? ""
                                              : Localization::Get("BASIC_LV") + "." + std::to_string(m_heroInfo->nLevel));
    i_labelOptionCnt->SetText("");
    const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(m_heroInfo->nId);
    i_objLock->SetActive(mine && mine->isLock);
    RefreshTeamHeroData();
  } else if (row->kind == 2 && row->code.size() >= 2 && (row->code[0] == 'P' || row->code[0] == 'J')) {
    m_isPiece = row->code[0] == 'J';
    m_CurrentMode = m_isPiece ? ButtonMode::PIECE_TEAM : ButtonMode::ITEM_TEAM;
    m_strItemId = row->Key();
    m_nItemId = CUtils::ParseInt(row->code.substr(1));
    m_nItemCount = row->count;
    if (m_isPiece) CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, m_nItemId, 1);
    else CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, m_nItemId);
    i_labelOptionCnt->SetText("x" + std::to_string(m_nItemCount));
    i_labelMileage->SetText("0");
    i_labelDesc->SetText("");
    RefreshTeamItemData();
  } else if (row->kind == 3) {
    m_CurrentMode = ButtonMode::OPTION_TEAM;
    m_strOptionCardId = row->code;
    m_nItemCount = sell::CardCountOf(row->code);
    CThumbnailManager::Instance().SetOptionThumb(i_spriteIcon, sell::CardIdOf(row->code));
    i_labelOptionCnt->SetText("x" + std::to_string(m_nItemCount));
    i_labelMileage->SetText(std::to_string(sell::OptionCardTotals({row->code}).mileage));
    i_labelDesc->SetText("");
    RefreshTeamOptionCardData();
  } else {
    // A code of another kind draws nothing new.
    m_CurrentMode = ButtonMode::NONE;
  }
}

void HeroSellButtonScript::RefreshTeamHeroData() {
  if (!i_objBody->activeSelf() || m_CurrentMode != ButtonMode::TEAM) return;
  const TeamSellMode* mode = Mode();
  if (!m_heroInfo) return Dim(true, "");
  const UserInfo& u = CUserData::Instance().userInfoData;
  const MyHeroInfo* mine = u.heroList.Find(m_heroInfo->nId);
  if (mine && mine->isTraining) return Dim(true, "SELL_TRAINING");
  if (mine && mine->isLock) return Dim(true, "SELL_LOCK");
  std::string key = sell::InKeptTeam(u, m_heroInfo->nId) ? "SELL_USE" : "";
  if (mode && mode->IsHeroChosen(m_heroInfo->nId)) key = "SELL_SELECT";
  Dim(!key.empty(), key);
}

void HeroSellButtonScript::RefreshTeamItemData() {
  if (!i_objBody->activeSelf() || (m_CurrentMode != ButtonMode::ITEM_TEAM && m_CurrentMode != ButtonMode::PIECE_TEAM))
    return;
  const TeamSellMode* mode = Mode();
  Dim(false, mode && mode->IsItemChosen(m_strItemId) ? "SELL_SELECT" : "");
}

void HeroSellButtonScript::RefreshTeamOptionCardData() {
  if (!i_objBody->activeSelf() || m_CurrentMode != ButtonMode::OPTION_TEAM) return;
  const TeamSellMode* mode = Mode();
  Dim(false, mode && mode->IsCardChosen(m_strOptionCardId) ? "SELL_SELECT" : "");
}

void HeroSellButtonScript::OnTouchPress(bool pressed) {
  if (pressed) m_touch.Press();
  else if (m_touch.Release()) ShortTouch();
}

bool HeroSellButtonScript::OnTouchDrag(engine::Vec2) {
  m_touch.Cancel();
  return false;
}

void HeroSellButtonScript::Update() {
  if (m_touch.Tick(engine::Time::deltaTime())) LongTouch();
}

void HeroSellButtonScript::ShortTouch() {
  if (!i_objBody->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  TeamSellMode* mode = Mode();
  if (!mode) return;
  switch (m_CurrentMode) {
    case ButtonMode::ITEM_TEAM:
    case ButtonMode::PIECE_TEAM: mode->SelectItem(m_strItemId, m_nItemCount); break;
    case ButtonMode::TEAM:
      if (!m_heroInfo) return;
      if (m_bDim && m_stateKey != "SELL_SELECT") {
        engine::log::Info("sell", "a " + m_stateKey + " hero is not offered for sale");
        return;
      }
      mode->SelectHero(*m_heroInfo);
      break;
    case ButtonMode::OPTION_TEAM: mode->SelectOptionCard(m_strOptionCardId); break;
    case ButtonMode::NONE: break;
  }
}

void HeroSellButtonScript::LongTouch() {
  if (!i_objBody->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  lobby::IHeroCellScreens& screens = LobbyHooks::Current().neighbours.HeroCellScreens();
  switch (m_CurrentMode) {
    case ButtonMode::ITEM_TEAM:
    case ButtonMode::PIECE_TEAM: screens.ItemShowMode(m_nItemId, m_nItemCount, m_isPiece); break;
    case ButtonMode::TEAM:
      if (m_heroInfo) screens.ShowMode(m_heroInfo, m_objTarget.Get(), true);
      break;
    case ButtonMode::OPTION_TEAM: screens.ShowCardInfo(m_strOptionCardId, false, m_nItemCount, m_objTarget.Get()); break;
    case ButtonMode::NONE: break;
  }
}

}  // namespace inventory
