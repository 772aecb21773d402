/*
 * Builds the waiting view and polls the war's state while the view is active. Enabling it starts
 * two routines: one shows the effect after a short delay, the other sends a request every
 * kRefreshSeconds. The answers come back by method name to CheckStatus, which ends the polling and
 * messages the panel once the status is 1. The panel and the effect are held as Ref and tested
 * before use.
 */
#include "guild/war/GuildWarMatchReady.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "guild/war/GuildWarViewParts.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

void GuildWarMatchReady::Bind(ClassBinder<GuildWarMatchReady>& b) {
  // Connect in CO_Refresh names the handler by this text, so the two spellings must agree.
  b.Method("CheckStatus", &GuildWarMatchReady::CheckStatus);
}

GuildWarMatchReady* GuildWarMatchReady::Make(GameObject& parent, GameObject& panel, std::function<void()> onCancel) {
  GameObject* root = GameObject::Create("MatchReady", &parent);
  // Inactive before the component is added, so that the polling waits until the view is shown.
  root->SetActive(false);
  auto* view = root->AddComponent<GuildWarMatchReady>();
  view->i_guildWarInfoPanel = Ref<GameObject>(&panel);
  GameObject* effect = &layerui::MakeSprite("Effect", root, {0, 40, 0}, 160, 160, "guildwar_search_effect",
                                            Color::FromBytes(0x60, 0x90, 0xe0), 12)
                            ->gameObject();
  view->i_objEffect = Ref<GameObject>(effect);
  effect->SetActive(false);
  view->i_labelMatchReady = layerui::MakeLabel("MatchReadyDesc", root, {0, -130, 0}, 600, 60, 20, 13, warparts::kText);
  view->i_labelMatchReady->SetMaxLineCount(2);
  view->i_buttonCancelMatchReady = layerui::MakeButton("MatchCancelButton", root, {0, -260, 0}, 260, 60,
                                                       Localization::Get("GUILD_WAR_MATCHING_CANCEL_BUTTON"),
                                                       std::move(onCancel), nullptr, 20);
  return view;
}

// Below 3 one number fills the text; from 3 on two do: 4 gives 4 and 3.
void GuildWarMatchReady::SetMatchReadyDesc(int nStatus) {
  if (nStatus < 3) i_labelMatchReady->SetText(Format(Localization::Get("GUILD_WAR_MATCHING_TYPE_1"), nStatus));
  else i_labelMatchReady->SetText(Format(Localization::Get("GUILD_WAR_MATCHING_TYPE_2"), nStatus, nStatus - 1));
}

void GuildWarMatchReady::SetCancelEnabled(bool on) { i_buttonCancelMatchReady->SetEnabled(on); }

std::string GuildWarMatchReady::descText() const { return i_labelMatchReady->text(); }

void GuildWarMatchReady::OnEnable() {
  if (GameObject* e = i_objEffect.Get()) e->SetActive(false);
  // A loop left from an earlier showing is stopped first; otherwise two would poll side by side.
  StopRoutine(m_refresh);
  m_refresh = StartRoutine(CO_Refresh());
  StartRoutine(CO_Effect());
}

engine::Routine GuildWarMatchReady::CO_Effect() {
  co_await WaitSeconds(0.1f);
  if (GameObject* e = i_objEffect.Get()) e->SetActive(true);
}

engine::Routine GuildWarMatchReady::CO_Refresh() {
  for (;;) {
    // Counted before sending, so failed requests count too.
    ++m_nRefreshes;
    // A failed refresh has no handler: it simply comes again.
    CWWWConnect::Instance().Connect(net::guildwar::MainText(), &gameObject(), "CheckStatus", "");
    co_await WaitSeconds(kRefreshSeconds);
  }
}

void GuildWarMatchReady::CheckStatus(const std::string& answer) {
  // A late answer after the view was left (the panel has moved on) reloads nothing again.
  if (!gameObject().activeInHierarchy()) return;
  const auto a = net::guildwar::ReadMain(answer);
  // An unreadable answer or another status leaves the loop running, so the next round asks again.
  if (!a || a->status != 1) return;
  StopRoutine(m_refresh);
  if (GameObject* p = i_guildWarInfoPanel.Get()) p->SendMessage("GetServerData");
}

bool GuildWarMatchReady::effectShown() const { return i_objEffect.Get() && i_objEffect->activeSelf(); }

}  // namespace guild
