// One row of the stage information panel's helper list: the lender's name and kind, the
// reward for taking the helper, and the helper hero's icon, stars, element, unit type,
// potential, level and power. The row draws itself picked while its lender is the panel's
// chosen helper. A tap on the row picks the helper, or drops it when it is already picked; a
// tap on the hero icon opens the helper's hero card, whose select button picks it too.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class StageInfoPanel;
struct UserInfo;

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class HelperButton : public engine::Component {
  ENGINE_COMPONENT(HelperButton, engine::Component)
 public:
  static constexpr int kStars = 6;
  static constexpr int kWidth = 640;
  // Three rows fill the panel's helper view (300 high) inside its frame.
  static constexpr int kHeight = 100;

  static void Bind(engine::ClassBinder<HelperButton>& b);
  // Builds one row under parent (the panel's helper grid) for the given panel, blank.
  static engine::GameObject* MakeListCell(engine::GameObject& parent, engine::GameObject* panel);

  // The grid's set method: the row shows the panel's helper at this list index.
  void SetHelperData(int index);
  // Fills the row from one helper (SetHelperData reads the panel's list into it).
  void SetHelper(const HelperHeroInfo& helper);
  void SetBlank();
  // Kept for the raid list's grid contract: the raid rows are filled by SetHelperData too.
  void SetRaidHelperData() {}
  void RefreshStatus();
  void OnClick();
  void OnClickHero();
  // Sent by the hero card's select button: picks this row's helper.
  void OnClickHelperSelect();
  void OnSelectOK();

  // The kind label of a helper for this account: the mentor text, or the yellow kind text.
  static std::string TypeText(const HelperHeroInfo& helper, const UserInfo& account);
  // The reward icon and text by reward kind; nullopt for a kind the row does not know.
  struct Reward {
    std::string icon;
    std::string text;
    int width = 0;  // 0: the icon's natural size
  };
  static std::optional<Reward> RewardOf(const HelperHeroInfo& helper);
  // The level text of a helper: "Lv." and the record's level (the maximum-level text at the
  // hero's highest level).
  static std::string LevelText(const HelperHeroInfo& helper);

  const HelperHeroInfo* helper() const { return m_hasHelper ? &m_helperInfo : nullptr; }
  const HeroInfo& record() const { return m_record; }
  bool isPicked() const { return m_isPicked; }

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteNamePlate = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelType = nullptr;
  engine::ui::Label* i_labelPower = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Sprite* i_spriteReward = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Sprite* i_spriteProperty = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spritePotential = nullptr;
  engine::ui::Label* i_labelSkinCount = nullptr;
  std::array<engine::ui::Sprite*, kStars> i_spriteStars{};

 private:
  StageInfoPanel* Panel() const;
  void Pick();

  HelperHeroInfo m_helperInfo;
  bool m_hasHelper = false;
  bool m_isPicked = false;
  HeroInfo m_record;
  engine::Ref<engine::GameObject> m_stageInfoPanel;
};
