// The hero-piece changer: one piece-select ticket (item 49) buys 10 pieces of a hero the
// player picks from the server's offer; heroes already bought are dimmed. Opened by the items
// tab's ticket cell of the TEAM menu; its grid cells are hero cells in their piece-select mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/HeroCellRow.h"

class UIReuseableGrid;
class SortingFilter;

class PieceSelectUI : public ModalLayer<PieceSelectUI> {
  ENGINE_COMPONENT(PieceSelectUI, ModalLayer<PieceSelectUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonPieceSelectUIPrefab";
  static constexpr float kDepth = 7.0f;
  static constexpr int kTicketItem = 49;
  static constexpr int kPiecesPerTicket = 10;
  static void Bind(engine::ClassBinder<PieceSelectUI>& b);

  // One offered hero: its base id and the count its cell shows (10 to buy, 0 bought).
  struct Offer {
    int nHeroId = 0;
    int nCount = 0;
  };

  void Show(engine::GameObject* objReceiver);
  void ShowPieceDetail(int nHeroBaseId);
  void HidePieceDetail();
  void OnClickPieceBuy();
  void PieceBuy();
  void OnClickSortFilter();
  void OnChangedSortFilter(const SortingFilter& filter);
  void OnClickClose();
  void Hide();
  void Lock();
  void UnLock();

  void SetPieceInfo(const std::string& answer);
  void SuccessBuy(const std::string& answer);
  void Error(const std::string& answer);

  // Read-only views for the tests and the route.
  const std::vector<Offer>& items() const { return m_listItems; }
  // The rows the grid shows now (after a filter, a subset of the offer).
  const std::vector<Offer>& shownRows() const { return m_gridRows; }
  int selectedHeroId() const { return m_nSelectedHeroId; }
  bool isDetailShown() const;

  engine::ui::Label* i_labelItemCount = nullptr;
  engine::ui::Label* i_labelRemainTime = nullptr;
  engine::GameObject* i_objPieceInvenEmpty = nullptr;
  engine::GameObject* i_objPiecePopup = nullptr;
  engine::ui::Label* i_labelPopupTitle = nullptr;
  engine::ui::Label* i_labelPopupItemCount = nullptr;
  engine::ui::Sprite* i_spritePopupPieceIcon = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  engine::GameObject* i_objLock = nullptr;
  UIReuseableGrid* i_objPieceInvenGrid = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  // The ticket count and the time left of a running piece-coupon package.
  void SetInfo();
  // Shown rows := the offer sorted by hero id, highest first; then the grid and the marker.
  void ShowSorted();
  void FillGrid(const std::vector<Offer>& rows);

  engine::Ref<engine::GameObject> m_objReceiver;
  std::vector<Offer> m_listItems;       // the offer in the answer's order
  std::vector<Offer> cachedRemoteList;  // the offer as sorted for the grid
  std::vector<Offer> m_gridRows;        // what the grid shows (the sorted offer, or a filtered part)
  int m_nSelectedHeroId = 0;
  float m_fBackDelay = -1.0f;  // seconds until the back key's close, below 0 none
  std::shared_ptr<heroes::CellRowList> m_rows = std::make_shared<heroes::CellRowList>();
};
