// The result view of a finished guild war inside the guild-war panel: both guilds with their
// crowns, rank line, ribbon and server, the win, draw or loss, the guild's and the member's gem
// and coin rewards, and the log button that opens the war's battle log. The panel's back key
// closes it first (GuildWarInfoPanel::CheckPopup).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "guild/war/GuildWarScreens.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildWarResultDetailPopup;

class GuildWarResult : public engine::Component, public IGuildWarResult {
  ENGINE_COMPONENT(GuildWarResult, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarResult>& b);
  static GuildWarResult* Make(engine::GameObject& parent, GuildWarInfoPanel& panel);
  // The view under parent sending its buttons to `panel` (none: the buttons do nothing).
  static GuildWarResult* Make(engine::GameObject& parent, engine::GameObject* panel);

  // The crown labels "{0:D3}" coloured by the outcome: the winner blue, the loser red, a draw plain.
  static std::pair<std::string, std::string> CrownTexts(int own, int enemy);

  void SetInfo(const net::guildwar::ResultAnswer& result) override;
  engine::GameObject& ViewObject() override { return gameObject(); }
  bool CloseInnerPopup() override;
  void OnClickLog();
  void OnClickClose();
  // Opens the member's war detail over the view.
  void OnClickDetail();

  std::int64_t myGuildId() const { return m_nMyGuildId; }
  std::int64_t enemyGuildId() const { return m_nEnemyGuildId; }
  const std::string& battleIndex() const { return m_nBattleIndex; }
  engine::ui::Label* resultLabel() const { return i_labelResult; }
  engine::ui::Label* rewardTitle() const { return i_labelRewardTitle; }
  engine::ui::Label* crownLabel(bool own) const { return own ? i_labelCrown : i_labelEnemyCrown; }
  engine::ui::Label* rewardLabel(int i) const { return i >= 0 && i < 4 ? i_labelRewards[i] : nullptr; }
  engine::ui::Label* descLabel(bool own) const { return own ? i_labelDesc : i_labelEnemyDesc; }
  engine::ui::Label* nameLabel(bool own) const { return own ? i_labelName : i_labelEnemyName; }
  GuildWarResultDetailPopup* detailPopup() const { return i_detailPopup; }
  // 0 victory, 1 draw, 2 loss; -1 none shown.
  int outcomeShown() const;

 protected:
  void Awake() override;

 private:
  std::int64_t m_nMyGuildId = 0;
  std::int64_t m_nEnemyGuildId = 0;
  std::string m_nBattleIndex;
  engine::Ref<engine::GameObject> m_GuildWarInfoPanel;
  engine::GameObject* i_objOutcome[3] = {};
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Sprite* i_spriteEnemyRibbon = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelEnemyName = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelEnemyDesc = nullptr;
  engine::ui::Label* i_labelCrown = nullptr;
  engine::ui::Label* i_labelEnemyCrown = nullptr;
  engine::ui::Label* i_labelResult = nullptr;
  engine::ui::Label* i_labelRewardTitle = nullptr;
  engine::ui::Label* i_labelRewards[4] = {};
  engine::ui::Button* i_buttonDetail = nullptr;
  GuildWarResultDetailPopup* i_detailPopup = nullptr;
  std::optional<net::guildwar::ResultDetail> m_detail;
};

}  // namespace guild
