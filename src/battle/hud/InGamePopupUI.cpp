/*
 * Creates the popup panels inactive under one camera and shows them on request. Each show method
 * goes through Open, which either refuses or stores who gets the answer and under which method
 * names; only on success does the show method message its panel. A press on OK or Cancel then runs
 * through Answer, which passes on the stored name together with Hide. Awake has to run first,
 * because the show methods use the panel pointers it fills.
 */
#include "battle/hud/InGamePopupUI.h"

#include <nlohmann/json.hpp>

#include "battle/hud/GameRewardPopupDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"

using engine::GameObject;

// The panels are children of the camera's object, the same object whose active state Hide tests.
void InGamePopupUI::Awake() {
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* root = &cam->gameObject();
  auto panel = [root](const char* name) {
    GameObject* o = GameObject::Create(name, root);
    o->SetActive(false);
    return o;
  };
  i_objGameRewardPopup = panel("GameRewardPopup");
  i_objVictoryPopup = panel("VictoryPopup");
  i_objVictoryLevelUpPopup = panel("VictoryLevelUpPopup");
  i_objGameoverPopup = panel("GameoverPopup");
  i_objInfinityResult = panel("InfinityResult");
  i_objPVPResult = panel("PVPResult");
}

// The test comes before any write, so a refused request leaves the receiver, method names and
// parameter of the popup already showing as they were. Callers must send their panel message only
// on true.
bool InGamePopupUI::Open(GameObject* panel, GameObject* objReceiver, const std::string& strOkFunction,
                         const std::string& strCancelFunction, const engine::Value& objParameter) {
  if (IsVisible()) return false;
  EnableCollision(false);
  ShowCamera(true);
  CloseAllPanel();
  if (panel) panel->SetActive(true);
  m_objReceiver = engine::Ref<GameObject>(objReceiver);
  m_strOkFunction = strOkFunction;
  m_strCancelFunction = strCancelFunction;
  m_objParameter = objParameter;
  return true;
}

// Without a GameRewardPopupDetail the same list travels as a JSON array of strings; an empty list
// becomes [].
void InGamePopupUI::ShowGameRewardPopup(const std::vector<std::string>& listDrops, GameObject* objReceiver,
                                        const std::string& strOkFunction) {
  if (!Open(i_objGameRewardPopup, objReceiver, strOkFunction, "", {})) return;
  if (auto* detail = i_objGameRewardPopup->GetComponent<GameRewardPopupDetail>()) detail->SetDrops(listDrops);
  else i_objGameRewardPopup->SendMessage("SetDrops", engine::Value::FromJson(nlohmann::json(listDrops)));
}

void InGamePopupUI::ShowGameoverPopup(GameObject* objReceiver, const std::string& strOkFunction,
                                      const std::string& strCancelFunction, const engine::Value& objParameter) {
  if (Open(i_objGameoverPopup, objReceiver, strOkFunction, strCancelFunction, objParameter))
    i_objGameoverPopup->SendMessage("ShowGameover");
}

void InGamePopupUI::ShowVictoryPopup(GameObject* objReceiver, const std::string& strOkFunction,
                                     const std::string& strCancelFunction, const engine::Value& objParameter) {
  if (Open(i_objVictoryPopup, objReceiver, strOkFunction, strCancelFunction, objParameter))
    i_objVictoryPopup->SendMessage("ShowVictory");
}

void InGamePopupUI::ShowVictoryLevelUpPopup(GameObject* objReceiver, const std::string& strOkFunction,
                                            const std::string& strCancelFunction, const engine::Value& objParameter) {
  if (Open(i_objVictoryLevelUpPopup, objReceiver, strOkFunction, strCancelFunction, objParameter))
    i_objVictoryLevelUpPopup->SendMessage("ShowVictoryLevelUp");
}

// The values are told apart by position alone: (120, 3, 15, 200, 2) is sent as [120,3,15,200,2].
// Changing the order here means changing the panel's reader too. No receiver is stored.
void InGamePopupUI::ShowPVPResultPopup(int nDailyPoint, int nDailyWin, int nGetPoint, int nCoins, int nItems) {
  if (Open(i_objPVPResult, nullptr, "", "", engine::Value("")))
    i_objPVPResult->SendMessage("ShowResult",
                                engine::Value::FromJson(nlohmann::json::array({nDailyPoint, nDailyWin, nGetPoint,
                                                                               nCoins, nItems})));
}

void InGamePopupUI::ShowInfinityResultPopup(int nTodayTotal, int nRecordFloor, int nRecordPoint, int nGetCoins) {
  if (Open(i_objInfinityResult, nullptr, "", "", engine::Value("")))
    i_objInfinityResult->SendMessage("ShowResult",
                                     engine::Value::FromJson(nlohmann::json::array({nTodayTotal, nRecordFloor,
                                                                                    nRecordPoint, nGetCoins})));
}

// Hide is handed over as a callback, not called here, so the rule helper decides when it runs
// relative to the answer.
void InGamePopupUI::Answer(const std::string& method) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  ModalLayerRules::AnswerAfterHide(m_objReceiver, method, m_objParameter, [this] { Hide(); });
}

void InGamePopupUI::OnPressOk() { Answer(m_strOkFunction); }
void InGamePopupUI::OnPressCancel() { Answer(m_strCancelFunction); }

// A repeated call returns early, so collision is not enabled again for a layer already hidden. The
// stored answer stays until the next Open overwrites it.
void InGamePopupUI::Hide() {
  engine::ui::UICamera* cam = RootCamera();
  if (!cam || !cam->gameObject().activeSelf()) return;
  EnableCollision(true);
  ShowCamera(false);
}

// The null test lets this run before Awake has created the panels.
void InGamePopupUI::CloseAllPanel() {
  for (GameObject* o :
       {i_objGameRewardPopup, i_objVictoryPopup, i_objVictoryLevelUpPopup, i_objGameoverPopup, i_objInfinityResult})
    if (o) o->SetActive(false);
}
