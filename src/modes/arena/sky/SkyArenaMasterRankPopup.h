// The sky arena's top ranking of one league (net::sky's ranking): rank, level and name of
// each ranked player; an empty list toasts "MASTER_RANK_NODATA" and shows nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "net/commands/SkyArenaCommands.h"

namespace modes {

class SkyArenaMasterRankPopup : public engine::Component {
  ENGINE_COMPONENT(SkyArenaMasterRankPopup, engine::Component)
 public:
  static constexpr int kRows = 8;
  static void Bind(engine::ClassBinder<SkyArenaMasterRankPopup>& b);
  static SkyArenaMasterRankPopup* Make(engine::GameObject& parent);

  void GetUserRankList(int league);
  void ShowMasterRankList(const std::string& answer);
  void ShowErrorCode(const std::string& answer);
  void Show();
  void Hide();
  bool IsShown() const;

  const std::string& title() const { return i_labelTitle->text(); }
  const std::vector<net::sky::RankRow>& rows() const { return m_arenaMasterRankInfoList; }
  std::string rowText(int i) const;

 private:
  engine::GameObject* i_objArenaMasterRankPopup = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  std::vector<engine::ui::Label*> i_rowLabels;
  std::vector<net::sky::RankRow> m_arenaMasterRankInfoList;
};

}  // namespace modes
