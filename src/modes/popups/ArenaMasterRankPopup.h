// The master rank popup: the top players of one arena league (rank, level, name and the six
// heroes of each team) in a recycling list. A row opens the team view, a hero of a row opens
// the hero card. It sits inside the league arena panel and the event arena panel, which ask
// for a league's list with GetUserRankList and close it with Hide. It draws on a layer of its
// own (its UI camera raised over the lobby's header and panels, whose input it silences while
// it shows).
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITween.h"
#include "net/commands/ArenaRankCommands.h"

namespace heroes {
class HeroThumbScript;
}
class UIReuseableGrid;

namespace modes {

class ArenaMasterRankPopup;

// One row of the list: the grid hands it the index of its record in the popup's list.
class ArenaMasterRankContent : public engine::Component {
  ENGINE_COMPONENT(ArenaMasterRankContent, engine::Component)
 public:
  static constexpr int kThumbs = 6;
  static void Bind(engine::ClassBinder<ArenaMasterRankContent>& b);
  static engine::GameObject* Make(engine::GameObject& parent);

  void ShowMasterRankList(const engine::Value& index);
  void OnClickContent();
  // The tapped thumbnail's name is its slot, 1 to 6.
  void OnClickHero(const std::string& name);

  engine::ui::Label* rankLabel() const { return i_labelRank; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  const std::vector<heroes::HeroThumbScript*>& thumbs() const { return i_scriptTeamHeroThumb; }
  const std::vector<HeroInfo>& heroes() const { return m_strHeroInfoList; }

 private:
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  std::vector<heroes::HeroThumbScript*> i_scriptTeamHeroThumb;
  std::vector<int> m_thumbListeners;  // the tap listener of each thumbnail
  ArenaMasterRankPopup* m_scriptParent = nullptr;
  net::arenarank::ArenaRankInfo m_arenaRankInfo;
  std::vector<HeroInfo> m_strHeroInfoList;  // one per thumbnail; no hero id where the slot is empty
};

class ArenaMasterRankPopup : public engine::Component {
  ENGINE_COMPONENT(ArenaMasterRankPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ArenaMasterRankPopup>& b);
  // The popup under parent (a panel), its body hidden.
  static ArenaMasterRankPopup* Make(engine::GameObject& parent);

  // Titles the popup and asks for the league's list; the popup shows when the list comes.
  void GetUserRankList(int league);
  void ShowMasterRankList(const std::string& answer);
  void ShowErrorCode(const std::string& answer);
  void Show();
  void Hide();
  void ShowTeamInfoPopup(const net::arenarank::ArenaRankInfo& info);

  bool bodyShown() const { return i_objArenaMasterRankPopup && i_objArenaMasterRankPopup->activeSelf(); }
  engine::GameObject* body() const { return i_objArenaMasterRankPopup; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  UIReuseableGrid* grid() const { return i_objMasterRankGrid; }
  const std::vector<net::arenarank::ArenaRankInfo>& rankList() const { return m_arenaMasterRankInfoList; }
  int type() const { return m_nType; }
  engine::ui::UICamera* camera() const { return i_camera; }

 protected:
  void Awake() override;
  // The back key closes the list while it is the topmost layer: its own camera covers the
  // panel's, so the panel's back key never reaches it.
  void Update() override;
  // A popup closed with its panel gives the cameras under it their input back.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowLayer(bool on);
  engine::ui::UICamera* i_camera = nullptr;
  engine::ui::CoverList m_cameraList;  // the cameras silenced while the popup shows
  UIReuseableGrid* i_objMasterRankGrid = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::GameObject* i_objArenaMasterRankPopup = nullptr;
  engine::ui::TweenScale* i_tweenArenaMasterRankBody = nullptr;
  std::vector<net::arenarank::ArenaRankInfo> m_arenaMasterRankInfoList;
  int m_nType = 0;
};

}  // namespace modes
