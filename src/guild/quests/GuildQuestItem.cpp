/*
 * Builds one quest row entirely in code and forwards a tap on it to the start popup. Make creates
 * the button, its labels and the two reward cells; SetGuildQuestData then fills them and stores
 * the quest and the receiver. It has to run before a tap means anything, because OnClickSelect
 * passes on just those two stored values. The popup later answers the receiver by the method name
 * "SetGuildQuestInfo", so the row takes no part in the result.
 */
#include "guild/quests/GuildQuestItem.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/quests/GuildQuestPopupDetail.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

void GuildQuestItem::Bind(engine::ClassBinder<GuildQuestItem>& b) {
  b.Method("OnClickSelect", &GuildQuestItem::OnClickSelect);
}

GuildQuestItem* GuildQuestItem::Make(const char* name, GameObject& parent, engine::Vec3 pos, int depth) {
  engine::ui::Button* button = layerui::MakeButton(
      name, &parent, pos, 560, 108, "", [] {}, nullptr, depth);
  GameObject* o = &button->gameObject();
  button->onClick.clear();
  // The row component is added only after the button exists, so the handler captures the game
  // object and looks the component up at click time.
  button->AddOnClick([o] {
    if (auto* r = o->GetComponent<GuildQuestItem>()) r->OnClickSelect();
  });
  auto* row = o->AddComponent<GuildQuestItem>();
  auto text = [&](const char* n, GameObject* in, engine::Vec3 p, int w, int h, int size) {
    engine::ui::Label* l = layerui::MakeLabel(n, in, p, w, h, size, depth + 3);
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
    return l;
  };
  row->i_labelTitle = text("Title", o, {60, 30, 0}, 400, 34, 20);
  row->m_rewardNormal = GuildQuestReward::Make("NormalReward", o, {-225, 0, 0}, depth + 1);
  row->m_rewardPlay = GuildQuestReward::Make("PlayReward", o, {-135, 0, 0}, depth + 1);
  // A cell is about 110 wide, so at 0.7 it takes 77; with centres 90 apart (-225 and -135) the two
  // cells keep a gap of 13.
  for (GuildQuestReward* r : {&row->m_rewardNormal, &row->m_rewardPlay})
    r->root->transform().SetLocalScale({0.7f, 0.7f, 1.0f});
  row->i_objTop = GameObject::Create("Top", o);
  row->i_labelTopTitle = text("TopTitle", row->i_objTop, {100, -6, 0}, 300, 28, 17);
  row->i_spriteTopIcon = layerui::MakeSprite("TopIcon", row->i_objTop, {40, -37, 0}, 30, 30, "00_gem_icon",
                                             Color::White(), depth + 3);
  row->i_labelTopValue = text("TopValue", row->i_objTop, {150, -37, 0}, 160, 28, 18);
  return row;
}

void GuildQuestItem::SetGuildQuestData(const GuildQuest& quest, GameObject* receiver) {
  m_questInfo = quest;
  m_objReceiver = receiver;
  // The kind picks the text and the goal fills it: kind 3 reads the key "GUILD_QUEST_TITLE_3", and
  // nGoal goes into that text's placeholder.
  i_labelTitle->SetText(Format(Localization::Get(Format("GUILD_QUEST_TITLE_{0}", quest.nType)), quest.nGoal));
  m_rewardNormal.Set(quest.strRewardNormal);
  m_rewardPlay.Set(quest.strRewardParticipation);
  const int top = CUtils::GetPrice(quest.strRewardTop);
  i_objTop->SetActive(top >= 1);
  // The top labels and icon keep their earlier content here, which stays out of sight because they
  // all hang under the part just hidden.
  if (top < 1) return;
  i_labelTopTitle->SetText(Format(Localization::Get("GUILD_QUEST_CONTRIBUTE_REWARD_DESC"),
                                  CUtils::GetGuildQuestRewardLimit(quest.nType)));
  i_labelTopValue->SetText(Format(Localization::Get("GUILD_QUEST_CONTRIBUTE_REWARD_VALUE"), top));
  CThumbnailManager::Instance().SetEtcThumb(i_spriteTopIcon, CUtils::GetPriceIconName(quest.strRewardTop));
  i_spriteTopIcon->MakePixelPerfect();
}

void GuildQuestItem::OnClickSelect() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowGuildQuestInfo(m_questInfo, m_objReceiver.Get(), "SetGuildQuestInfo", false);
}

}  // namespace guild
