// One row of the guild list (a cell of its recycling grid): a guild's ribbon, coloured name,
// join type, member count and title; a tap opens that guild through the list panel.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "guild/GuildInfo.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildSubListPanel;

class GuildButton : public engine::Component {
  ENGINE_COMPONENT(GuildButton, engine::Component)
 public:
  static constexpr int kWidth = 640, kHeight = 104;
  // The list's guild of a row index, null past its end.
  using RowSource = std::function<const GuildInfo*(int index)>;
  static void Bind(engine::ClassBinder<GuildButton>& b);
  static engine::GameObject* Make(engine::GameObject& parent, GuildSubListPanel* list, RowSource rows);

  // The grid's method "SetGuildData": the row index into the list.
  void SetGuildRow(const engine::Value& index);
  void SetGuildData(const GuildInfo& guild, GuildSubListPanel* list);
  void SetBlank();
  void OnClick();

  const GuildInfo& guildInfo() const { return m_guildInfo; }

 private:
  GuildInfo m_guildInfo;
  GuildSubListPanel* m_listPanel = nullptr;
  RowSource m_rows;
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelType = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
};

}  // namespace guild
