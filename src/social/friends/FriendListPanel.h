// The friends menu, the lobby panel of FRIEND: the friend list (loaded from the server each time
// the panel shows, the most recently connected first, the higher level first among equal
// times), a search page that finds players by name, a referral button when the game constants
// open it, and a small popup over a row that deletes a friend. Each row is a FriendButton; a
// row opens the player's profile, which reloads the list here by "GetFriendList".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Math.h"
#include "lobby/LobbyPanel.h"
#include "social/friends/FriendInfo.h"

namespace engine::figure {
class Figure;
}
namespace engine::ui {
class Label;
class ScrollView;
class TextInput;
}  // namespace engine::ui
class UIReuseableGrid;

namespace social {

class FriendSubPopup;

class FriendListPanel : public LobbyPanel {
  ENGINE_COMPONENT(FriendListPanel, LobbyPanel)
 public:
  static constexpr int kTips = 10;
  static void Bind(engine::ClassBinder<FriendListPanel>& b);
  // Makes the panel under parent (registered as the FRIEND builder).
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  bool CloseInnerPopup() override;

  void GetFriendList();
  void FindFriendList(const std::string& name);
  void SaveFriendList(const std::string& answer);
  void SaveFriendSearchList(const std::string& answer);
  void ShowFriendList();
  void ShowFriendSearchList();
  // Changes a friendship; a deletion sends status 3, and the list is loaded again after it.
  void SetFriendStatus(const FriendInfo& info, int status);
  void ShowSearchInfo();
  void ShowListInfo();
  void OnClickSearch();
  void OnClickFriendRecommend();
  void ShowRecommendPopup(const std::string& answer);
  void ErrorFriendSearch(const std::string& answer);
  void ErrorToast(const std::string& answer);
  void ShowSubPopup(const FriendInfo& info, engine::Vec3 worldPosition);
  void OnClickBack();

  // The order of both lists: "{0:D10}_{1:D6}" of the play time and 999999 minus the level,
  // compared as texts, ascending.
  static std::string SetSortValue(const FriendInfo& info);
  static bool SortByUser(const FriendInfo& a, const FriendInfo& b);

  const std::vector<FriendInfo>& friendInfoList() const { return m_friendInfoList; }
  const std::vector<FriendInfo>& friendSearchList() const { return m_friendSearchList; }
  UIReuseableGrid* listGrid() const { return i_objFriendListGrid; }
  UIReuseableGrid* searchGrid() const { return i_objFriendSearchListGrid; }
  engine::GameObject* listPage() const { return i_objFriendList; }
  engine::GameObject* searchPage() const { return i_objFriendSearch; }
  engine::ui::TextInput* searchInput() const { return i_inputSearch; }
  engine::ui::Label* countLabel() const { return i_labelFriendCount; }
  engine::GameObject* emptyLabel() const { return i_objEmpty; }
  engine::ui::Label* tipLabel() const { return i_labelNPC; }
  engine::figure::Figure* npc() const { return i_skeletonNPC; }
  engine::GameObject* recommendButton() const { return i_objRecommendButton; }
  FriendSubPopup* subPopup() const { return i_friendSubPopup; }

 protected:
  void Awake() override;

 private:
  // Reads a list answer into rows; false (logged, the last list kept) when it cannot be read.
  bool ReadRows(const std::string& answer, std::vector<FriendInfo>& rows, const char* what);
  void ShowEmpty();

  std::vector<FriendInfo> m_friendInfoList;
  std::vector<FriendInfo> m_friendSearchList;
  UIReuseableGrid* i_objFriendListGrid = nullptr;
  UIReuseableGrid* i_objFriendSearchListGrid = nullptr;
  engine::ui::ScrollView* i_scrollList = nullptr;
  engine::ui::ScrollView* i_scrollSearch = nullptr;
  engine::GameObject* i_objFriendList = nullptr;
  engine::GameObject* i_objFriendSearch = nullptr;
  engine::ui::TextInput* i_inputSearch = nullptr;
  engine::ui::Label* i_labelFriendCount = nullptr;
  engine::GameObject* i_objEmpty = nullptr;  // the empty-list label with its figure and tip
  engine::ui::Label* i_labelEmpty = nullptr;
  engine::figure::Figure* i_skeletonNPC = nullptr;
  engine::ui::Label* i_labelNPC = nullptr;
  engine::GameObject* i_objRecommendButton = nullptr;
  FriendSubPopup* i_friendSubPopup = nullptr;
};

}  // namespace social
