// The detail popup of one member's finished guild war: attack and defence counts with wins and
// losses, stars, and the rewards per enemy camp attacked and per own camp defended, with the
// guild's and the member's totals. `isGameResult` turns untouched camps into failures (a
// finished result); otherwise they show as not yet played.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "net/commands/GuildWarCommands.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildWarResultDetailPopup : public engine::Component {
  ENGINE_COMPONENT(GuildWarResultDetailPopup, engine::Component)
 public:
  static constexpr int kCamps = 3;
  static constexpr int kStars = 6;
  static void Bind(engine::ClassBinder<GuildWarResultDetailPopup>& b);
  static GuildWarResultDetailPopup* Make(engine::GameObject& parent, bool isGameResult);

  void SetInfo(const std::string& answer, int resultStatus);
  // Fills the popup from a read detail and shows it.
  void Show(const net::guildwar::ResultDetail& detail);
  // The reward parts of a war detail ("user_reward_data").
  void SetRewardData(const net::guildwar::ResultDetail& rewards);
  void Init();
  void OnClickClose();

  // The camp reward by key: icon sprite and label of the table; other keys empty the label.
  void SetRewardVal(int campType, const std::string& key, std::int64_t value, bool attack);

  bool i_isGameResult = false;

  engine::ui::Label* attackRecord() const { return i_labelAttackRecord; }
  engine::ui::Label* defenseRecord() const { return i_labelDefenseRecord; }
  engine::ui::Label* starRecord() const { return i_labelStarRecord; }
  engine::ui::Sprite* star(int i) const { return i_spriteStars[static_cast<std::size_t>(i)]; }
  engine::ui::Label* total(const std::string& key) const;   // "COIN", "GEM", "P7", "P3", "P2", "P14", "BOX"
  engine::ui::Label* member(const std::string& key) const;  // "P7", "P14", "COIN"
  engine::ui::Label* campTitle(int i, bool attack) const {
    return (attack ? i_attackTitle : i_defenseTitle)[static_cast<std::size_t>(i)];
  }
  engine::ui::Label* campRecord(int i, bool attack) const {
    return (attack ? i_attackRecord : i_defenseRecord)[static_cast<std::size_t>(i)];
  }
  engine::ui::Label* campValue(int i, bool attack) const {
    return (attack ? i_attackValue : i_defenseValue)[static_cast<std::size_t>(i)];
  }
  engine::ui::Sprite* campIcon(int i, bool attack) const {
    return (attack ? i_attackIcon : i_defenseIcon)[static_cast<std::size_t>(i)];
  }

 protected:
  void Awake() override;

 private:
  engine::ui::Label* i_labelAttackRecord = nullptr;
  engine::ui::Label* i_labelDefenseRecord = nullptr;
  engine::ui::Label* i_labelStarRecord = nullptr;
  std::array<engine::ui::Sprite*, kStars> i_spriteStars{};
  std::vector<std::pair<std::string, engine::ui::Label*>> i_totals;
  std::vector<std::pair<std::string, engine::ui::Label*>> i_members;
  std::array<engine::ui::Label*, kCamps> i_attackTitle{}, i_attackRecord{}, i_attackValue{};
  std::array<engine::ui::Label*, kCamps> i_defenseTitle{}, i_defenseRecord{}, i_defenseValue{};
  std::array<engine::ui::Sprite*, kCamps> i_attackIcon{}, i_defenseIcon{};
};

}  // namespace guild
