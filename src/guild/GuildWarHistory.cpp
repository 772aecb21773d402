/*
 * Builds the popup from a backdrop, a title, one line of text and a close button, then writes that
 * line from the history answer. SetInfo activates the object and OnClickClose deactivates it, so
 * one popup serves repeated openings.
 */
#include "guild/GuildWarHistory.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/commands/GuildCommands.h"

using engine::Color;
using engine::ui::Localization;

namespace guild {

GuildWarHistory* GuildWarHistory::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("GuildWarHistory", &parent);
  auto* h = o->AddComponent<GuildWarHistory>();
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 620, 420, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 60);
  layerui::MakeLabel("Title", o, {0, 160, 0}, 560, 44, 28, 61)->SetText(Localization::Get("GUILD_WAR_HISTORY"));
  h->i_labelText = layerui::MakeLabel("Text", o, {0, 30, 0}, 560, 120, 22, 61);
  layerui::MakeButton(
      "CloseButton", o, {0, -140, 0}, 200, 64, Localization::Get("BASIC_CLOSE"), [h] { h->OnClickClose(); }, nullptr,
      62);
  return h;
}

void GuildWarHistory::SetInfo(const std::string& answer) {
  // An answer that can't be read is logged and then counts as 0 wars, so the popup still opens and
  // shows the GUILD_WAR_HISTORY_NONE text instead of leaving the tap without a reaction.
  const auto read = net::guild::ReadWarLogCount(answer);
  if (!read) engine::log::Warning("guild", "the war history answer: " + read.error());
  const int count = read ? *read : 0;
  i_labelText->SetText(count == 0 ? Localization::Get("GUILD_WAR_HISTORY_NONE")
                                  : engine::ui::Format(Localization::Get("GUILD_WAR_HISTORY_COUNT"), count));
  gameObject().SetActive(true);
}

void GuildWarHistory::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}

}  // namespace guild
