/*
 * Builds a quest tile from a background, an icon and a status text, then repaints it from the
 * quest handed to SetQuest. Make comes first, since it fills the sprite and label pointers and
 * hangs two stopped tweens on the background. SetQuest finds those tweens by group number, so the
 * numbers given in Make and the ones played there have to agree. The icon is picked separately
 * from the status, through IconOf.
 */
#include "lobby/main/MainQuestButton.h"

#include "core/ui/LayerWidgets.h"
#include "data/tables/QuestInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

using namespace engine;
using namespace engine::ui;

MainQuestButton* MainQuestButton::Make(GameObject& parent, Vec3 position) {
  GameObject* tile = GameObject::Create("MainQuestButton", &parent);
  tile->transform().SetLocalPosition(position);
  auto* self = tile->AddComponent<MainQuestButton>();
  self->i_spriteBG = layerui::MakeSprite("BG", tile, {0, 0, 0}, 120, 120, "menu_quest_ing",
                                         Color::FromBytes(0x46, 0x5a, 0x82), 40);
  // The tweens sit on the background rather than the tile, so the icon and the status text, which
  // are its siblings, stay still while it bounces.
  GameObject& bg = self->i_spriteBG->gameObject();
  auto* bounce = bg.AddComponent<TweenPosition>();
  bounce->from = Vec3{0, 0, 0};
  bounce->to = Vec3{0, 8, 0};
  bounce->duration = 0.5f;
  bounce->style = TweenStyle::PingPong;
  bounce->tweenGroup = 0;
  // Both tweens start disabled: a fresh tile rests until SetQuest plays a group.
  bounce->SetEnabled(false);
  auto* glow = bg.AddComponent<TweenAlpha>();
  glow->from = 1.0f;
  glow->to = 0.6f;
  glow->duration = 0.8f;
  glow->style = TweenStyle::PingPong;
  glow->tweenGroup = 1;
  glow->SetEnabled(false);
  self->i_spriteIcon = layerui::MakeSprite("Icon", tile, {0, 10, 0}, 64, 64, "menu_questicon_home",
                                           Color::FromBytes(0xe8, 0xd0, 0x90), 41);
  self->i_labelStatus = layerui::MakeLabel("Status", tile, {0, -45, 0}, 120, 26, 18, 42);
  return self;
}

// Kinds named in the switch are settled first; the rest are tested against two ranges of enum
// values. A named kind therefore keeps its own answer even if its number lies inside a range.
std::string MainQuestButton::IconOf(QuestType kind) {
  switch (kind) {
    case QuestType::COLLECTION_CHECK:
    case QuestType::COLLECTION_REWARD: return "menu_questicon_collection";
    case QuestType::GUILD_JOIN: return "menu_questicon_guild";
    case QuestType::MAIL_CHECK:
    case QuestType::PVP_REVENGE: return "menu_questicon_letter";
    case QuestType::GACHA: return "menu_questicon_store";
    case QuestType::LIKE_HERO:
    case QuestType::PARTY_HERO_4:
    case QuestType::SELL_HERO:
    case QuestType::USE_OPTIONCARD: return "menu_questicon_team";
    case QuestType::RANKING_CHECK: return "menu_questicon_rank";
    case QuestType::PRO_F_LEADER_PARTY:
    case QuestType::PRO_T_LEADER_PARTY:
    case QuestType::PRO_W_LEADER_PARTY:
    case QuestType::UNIT_P_LEADER_PARTY:
    case QuestType::UNIT_P_PARTY_CLEAR:
    case QuestType::USE_UNIT_P_HELPER:
    case QuestType::SANC_WIN:
    case QuestType::SANC_PLAY: return {};
    default: break;
  }
  // The ranges include both ends and rest on the declared order of QuestType: a kind inserted
  // between two ends takes that icon without a change here.
  const int k = static_cast<int>(kind);
  if (k >= static_cast<int>(QuestType::GET_TRAINING_ROOM) && k <= static_cast<int>(QuestType::PRO_F_HERO_TRAINING_EXP))
    return "menu_questicon_training";
  if (k >= static_cast<int>(QuestType::STAGE_CLEAR) && k <= static_cast<int>(QuestType::ARENA_WIN_CON))
    return "menu_questicon_home";
  return {};  // the tutorial, the end quest and every kind from the guild war on
}

void MainQuestButton::SetQuest(const UserQuest& quest) {
  m_userQuest = quest;
  GameObject* bg = i_spriteBG ? &i_spriteBG->gameObject() : nullptr;
  const auto playGroups = [bg](std::initializer_list<int> groups) {
    if (!bg) return;
    for (int g : groups)
      for (UITweener* t : UITweener::Under(bg, g, true)) {
        t->ResetToBeginning();
        t->PlayForward();
      }
  };
  switch (quest.nStatus) {
    case QuestStatus::COMPLETE:
      playGroups({0});
      if (i_spriteBG) i_spriteBG->SetSpriteName("menu_quest_complete");
      if (i_labelStatus) i_labelStatus->SetText(Localization::Get("COMPLETE_QUEST"));
      break;
    case QuestStatus::PROGRESS:
      if (bg) {
        // Stopping a tween leaves the background wherever the bounce had carried it, up to 8 units
        // high, so it is put back at the bounce's starting point.
        for (UITweener* t : UITweener::Under(bg, std::nullopt, true)) t->SetEnabled(false);
        bg->transform().SetLocalPosition({0, 0, 0});
      }
      if (i_spriteBG) i_spriteBG->SetSpriteName("menu_quest_ing");
      if (i_labelStatus) i_labelStatus->SetText(Localization::Get("PROGRESS_QUEST"));
      break;
    case QuestStatus::NEW:
      playGroups({0, 1});
      if (i_spriteBG) i_spriteBG->SetSpriteName("menu_quest_new");
      if (i_labelStatus) i_labelStatus->SetText(Localization::Get("NEW_QUEST"));
      break;
    // These two leave background, text and tweens as they were; the icon is still updated below.
    case QuestStatus::PENDING:
    case QuestStatus::NONE: break;
  }
  if (!quest.questInfo || !i_spriteIcon) return;
  const std::string icon = IconOf(quest.questInfo->nQuestType);
  // An empty name keeps the icon already on the tile, be it the one from Make or one set by an
  // earlier quest.
  if (!icon.empty()) i_spriteIcon->SetSpriteName(icon);
  i_spriteIcon->MakePixelPerfect();
}
