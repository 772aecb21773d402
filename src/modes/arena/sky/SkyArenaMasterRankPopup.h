// The sky arena's top ranking of one league (net::sky's ranking): rank, level and name of
// each ranked player and the nine heroes of the player's line-up as thumbnails (a tap on a hero
// opens its card); an empty list toasts "MASTER_RANK_NODATA" and shows nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "net/commands/SkyArenaCommands.h"

namespace heroes {
class HeroThumbScript;
}

namespace modes {

class SkyArenaMasterRankPopup : public engine::Component {
  ENGINE_COMPONENT(SkyArenaMasterRankPopup, engine::Component)
 public:
  static constexpr int kRows = 8;
  static constexpr int kThumbs = 9;  // a full line-up of three teams
  static void Bind(engine::ClassBinder<SkyArenaMasterRankPopup>& b);
  static SkyArenaMasterRankPopup* Make(engine::GameObject& parent);

  void GetUserRankList(int league);
  void ShowMasterRankList(const std::string& answer);
  void ShowErrorCode(const std::string& answer);
  void Show();
  void Hide();
  bool IsShown() const;
  // Told when the popup opens (true) and closes (false): the panel hides its team figures,
  // which draw over every widget of their camera.
  std::function<void(bool open)> onShown;

  const std::string& title() const { return i_labelTitle->text(); }
  const std::vector<net::sky::RankRow>& rows() const { return m_arenaMasterRankInfoList; }
  std::string rowText(int i) const;
  // A tap on hero thumbnail `name` (its place, counted from 1) of row `row`: its hero card.
  void OnClickHero(int row, const std::string& name);
  heroes::HeroThumbScript* thumb(int row, int place) const {
    return i_thumbs[static_cast<std::size_t>(row)][static_cast<std::size_t>(place)];
  }
  const std::vector<HeroInfo>& heroes(int row) const { return m_heroInfo[static_cast<std::size_t>(row)]; }

 private:
  engine::GameObject* i_objArenaMasterRankPopup = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  std::vector<engine::ui::Label*> i_rowLabels;
  std::vector<std::vector<heroes::HeroThumbScript*>> i_thumbs;  // per row, one per place
  std::vector<std::vector<HeroInfo>> m_heroInfo;                // per row; no hero id where blank
  std::vector<std::vector<int>> m_thumbListeners;               // per row, each thumbnail's tap listener
  std::vector<net::sky::RankRow> m_arenaMasterRankInfoList;
};

}  // namespace modes
