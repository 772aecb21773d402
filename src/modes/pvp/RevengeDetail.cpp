/*
 * Runs the popup page that offers a revenge or a replay for one battle mail. Awake builds the
 * widgets, and SetRevengeData then fills in the mail's data, which the click handlers read only
 * when a button is pressed. Each button sends its handler's name as a message, which Bind maps to
 * the method. A successful revenge or replay hides the popup before moving on, while a refused one
 * shows a toast and leaves it open.
 */
#include "modes/pvp/RevengeDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/PvpReplayText.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"

using engine::Color;
using engine::ui::Localization;

namespace modes {

namespace {
constexpr const char* kArea = "revenge";
}

// These names must match the strings Awake hands to its buttons; a rename on one side alone still
// compiles, but the click no longer finds its method.
void RevengeDetail::Bind(engine::ClassBinder<RevengeDetail>& b) {
  b.Method("OnClickRevenge", &RevengeDetail::OnClickRevenge);
  b.Method("OnClickReplay", &RevengeDetail::OnClickReplay);
  b.Method("OnClickClose", &RevengeDetail::OnClickClose);
}

void RevengeDetail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::REVENGE, PopupUI::PageBuilder<RevengeDetail>(PopupUI::PopupMenu::REVENGE));
}

void RevengeDetail::Awake() {
  engine::GameObject* root = &gameObject();
  engine::Ref<engine::GameObject> me(root);
  // Each button holds a Ref and looks the page up again at the click, so a page that is gone by
  // then is skipped. Only the pointer to the method name is kept, so pass string literals, which
  // live as long as the program.
  auto send = [me](const char* method) {
    return [me, method] {
      if (engine::GameObject* o = me.Get()) o->SendMessage(method);
    };
  };
  layerui::MakeSprite("BG", root, {0, 0, 0}, 600, 420, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", root, {0, 160, 0}, 520, 50, 30, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("REVENGE_TITLE"));
  engine::ui::Label* desc = layerui::MakeLabel("Desc", root, {0, 60, 0}, 520, 90, 22, 12);
  desc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  desc->SetText(Localization::Get("REVENGE_DESC"));
  layerui::MakeButton("RevengeButton", root, {-140, -80, 0}, 230, 70, Localization::Get("PVP_REVENGE"),
                      send("OnClickRevenge"), nullptr, 12);
  layerui::MakeButton("ReplayButton", root, {140, -80, 0}, 230, 70, Localization::Get("REVENGE_BUTTON_REPLAY"),
                      send("OnClickReplay"), nullptr, 12);
  layerui::MakeButton("CloseButton", root, {0, -170, 0}, 200, 56, Localization::Get("BASIC_CLOSE"),
                      send("OnClickClose"), nullptr, 12);
}

void RevengeDetail::SetRevengeData(std::int64_t targetUserId, std::int64_t messageId, int shieldTime,
                                   const std::string& replayData) {
  m_nTargetUserId = targetUserId;
  m_nMessageId = messageId;
  // Decided once, when the data is set: 0 or less allows the revenge and 1 or more blocks it. A
  // shield that runs out while the popup is open does not unlock the button until the data is set
  // again.
  m_isRevenge = shieldTime < 1;
  m_strReplayData = replayData;
}

void RevengeDetail::OnClickRevenge() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_isRevenge) {
    engine::log::Info(kArea, "the attacker is shielded");
    ToastUI::Instance().Show(Localization::Get("ERROR_PVP_REVENGE"));
    return;
  }
  PopupUI::Instance().Hide();
  // Both ids travel as one comma-separated string, attacker first: attacker 1601 and message 7001
  // give "1601,7001", the order the panel's Revenge method expects.
  if (CLobbyUIManager* m = CLobbyUIManager::Find())
    m->ShowPanel(LobbyMenu::PVP_INFO, "Revenge",
                 engine::Value(std::to_string(m_nTargetUserId) + "," + std::to_string(m_nMessageId)));
}

// The text is parsed at the click, so a bad replay shows up only here and does not affect the
// revenge button. The shield plays no part: a blocked revenge can still be replayed.
void RevengeDetail::OnClickReplay() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const auto replay = PvpReplayText::Parse(m_strReplayData);
  if (!replay) {
    engine::log::Info(kArea, "no replay to show: " + replay.error());
    ToastUI::Instance().Show(Localization::Get("ERROR_PVP_REPLAY"));
    return;
  }
  PopupUI::Instance().Hide();
  CGameManager::Instance().PVPReplayStart(replay->attacker, replay->defender, replay->lists[0], replay->lists[1],
                                          replay->lists[2]);
}

void RevengeDetail::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

// The back key closes the page except during the tutorial, when it is ignored here.
void RevengeDetail::Update() {
  if (PopupUI::PageBackKeyPressed() && !CUserData::Instance().userInfoData.isTutorial)
    PopupUI::Instance().OnPressClose();
}

}  // namespace modes
