/*
 * Fills a sky-arena opponent's card and keeps its battle button in step with the lobby's cool
 * time; it also holds the thumbnail and hero-opening helpers that the Sanc card shares. Awake
 * builds the widgets and must run before SetEnemyData, which chooses between a finished result, a
 * battle button and a video button. While the video face shows, Update refreshes the timer and
 * returns to the battle face at zero. OnClickSelect acts on whichever face is showing.
 */
#include "heroes/opponents/SkyEnemyPlayerDetail.h"

#include "battle/hud/results/HeroThumbScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {
namespace {

// Cuts blanks and tabs at both ends. For " 0:45 " the first kept character is at 1 and the last at
// 4, so 4 - 1 + 1 = 4 characters remain. Text of blanks alone gives an empty string.
std::string Trim(std::string s) {
  const auto b = s.find_first_not_of(" \t");
  const auto e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

// Button names count from 1, so "3" opens list[2]. The click sound comes before the checks and is
// heard even for an empty slot.
void OpenOpponentHero(const std::vector<HeroInfo>& list, const std::string& buttonName) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int n = CUtils::ParseInt(buttonName);
  // A name that is no position, or an entry that holds no hero, opens nothing.
  if (n < 1 || static_cast<std::size_t>(n - 1) >= list.size()) return;
  const HeroInfo& hero = list[static_cast<std::size_t>(n - 1)];
  if (hero.nHeroId <= 0) return;
  // Passes the address of an entry in the card's own list, which the card's next fill overwrites.
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&hero, nullptr, true);
}

// Copes with three lengths that may differ: count, the thumbnails and the list. With a count of 5,
// five thumbnails and three heroes, the last two are blanked.
void DrawOpponentThumbs(const std::vector<::HeroThumbScript*>& thumbs, const std::vector<HeroInfo>& list,
                        std::size_t count) {
  // A card with fewer thumbnails than entries draws only the thumbnails it has.
  for (std::size_t i = 0; i < count && i < thumbs.size(); ++i) {
    if (!thumbs[i]) continue;
    // Blanking matters on a reused card, which would otherwise keep the previous opponent's hero
    // there.
    if (i < list.size() && list[i].nHeroId > 0) thumbs[i]->SetHeroThumb(list[i]);
    else thumbs[i]->SetBlank();
  }
}

void SkyEnemyPlayerDetail::Bind(engine::ClassBinder<SkyEnemyPlayerDetail>& b) {
  b.Method("OnClickHero", &SkyEnemyPlayerDetail::OnClickHero);
  b.Method("OnClickSelect", &SkyEnemyPlayerDetail::OnClickSelect);
}

void SkyEnemyPlayerDetail::Awake() {
  GameObject* self = &gameObject();
  // The card lies on the sky panel's own card (depth 10): its pictures and texts draw above it.
  i_spriteBG = layerui::MakeSprite("BG", self, {0, 0, 0}, 660, 160, "sky_enemy_bg",
                                   engine::Color{0.2f, 0.25f, 0.35f, 1}, 11);
  i_labelName = layerui::MakeLabel("Name", self, {-130, 55, 0}, 360, 30, 22, 13);
  for (int i = 0; i < kThumbs; ++i) {
    ::HeroThumbScript* t = ::HeroThumbScript::Create(*self, std::to_string(i + 1));
    // Null is stored as well, to keep thumbnails and hero entries at the same index;
    // DrawOpponentThumbs skips it.
    i_scriptTeamHeroThumb.push_back(t);
    if (!t) continue;
    t->CellObject().transform().SetLocalPosition({-230.0f + 105.0f * static_cast<float>(i), -15, 0});
    const std::string name = std::to_string(i + 1);
    if (auto* b = t->CellObject().AddComponent<engine::ui::Button>())
      b->AddOnClick([this, name] { OnClickHero(name); });
  }
  i_spriteGrade = layerui::MakeSprite("Grade", self, {120, 0, 0}, 80, 80, "", engine::Color::White(), 13);
  i_labelGrade = layerui::MakeLabel("GradeLabel", self, {120, -50, 0}, 80, 26, 22, 14);
  // The button starts without text, and its label is handed back through i_labelButton so that
  // SetEnemyData can write the result or the battle text.
  i_objButton = layerui::MakeButton(
      "Battle", self, {250, -20, 0}, 130, 70, "", [this] { OnClickSelect(); }, &i_labelButton);
  i_objNormal = GameObject::Create("Normal", &i_objButton->gameObject());
  i_objAd = GameObject::Create("Ad", &i_objButton->gameObject());
  layerui::MakeSprite("AdIcon", i_objAd, {0, 15, 0}, 30, 30, "icon_ad", engine::Color::White(), 22);
  i_labelTimer = layerui::MakeLabel("Timer", i_objAd, {0, -18, 0}, 120, 24, 18, 22);
  // With the video face off, Update has nothing to do until SetEnemyData turns it on.
  i_objAd->SetActive(false);
}

// Copies the opponent but keeps only a pointer to the panel, which must stay alive while the card
// uses it. A null panel gives a card that shows the battle face and starts nothing.
void SkyEnemyPlayerDetail::SetEnemyData(const SkyArenaEnemyPlayer& enemy, SkyArenaInfoPanel* panel) {
  m_enemyPlayer = enemy;
  m_panel = panel;
  i_labelName->SetText(CUtils::GetColoredName(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), enemy.nLevel,
                                                     enemy.strUserName),
                                              enemy.nColor));
  m_strHeroInfoList.assign(enemy.enemyList.begin(), enemy.enemyList.end());
  // The list holds all nine entries, but kThumbs limits how many are drawn.
  DrawOpponentThumbs(i_scriptTeamHeroThumb, m_strHeroInfoList, kThumbs);
  i_spriteGrade->SetSpriteName(CUtils::GetSkyAreanaGradeIcon(enemy.nALevel));
  CUtils::ResizeSprite(*i_spriteGrade, 80, true);
  // The label shows the league grade, or the rank when the grade is 0: grade 3 with rank 120 shows
  // "3", grade 0 with rank 7 shows "7".
  if (enemy.nALevel != 0) {
    m_gradeOutline = engine::Color::Black();
    i_labelGrade->SetText(std::to_string(enemy.nALevel));
  } else {
    m_gradeOutline = kRankOutline;
    i_labelGrade->SetText(std::to_string(enemy.nARank));
  }
  if (enemy.nStatus != 0) {
    // The result is written on the button's label, which the video face hides, so that face must
    // go off first.
    ShowAdFace(false);
    i_labelButton->SetText(enemy.nStatus == 1 ? Format("[00FF00]{0}[-]", Localization::Get("SKY_ARENA_BATTLE_WIN"))
                                              : Format("[FF0000]{0}[-]", Localization::Get("SKY_ARENA_BATTLE_LOSE")));
    // A fought opponent cannot be chosen again. The open case below enables the button once more
    // for a reused card.
    i_objButton->SetEnabled(false);
    return;
  }
  // One second or more left shows the video face; 0 shows the battle face.
  ShowAdFace(m_panel && m_panel->CoolTime() >= 1);
  i_objButton->SetEnabled(true);
  // Written even while the video face hides the label, so the text is ready when Update switches
  // faces.
  i_labelButton->SetText(Localization::Get("SKY_ARENA_BATTLE"));
}

// Works only while the video face is on, which leaves fought cards alone. It never turns that face
// on; only SetEnemyData does.
void SkyEnemyPlayerDetail::Update() {
  if (!m_panel || !i_objAd->activeSelf()) return;
  const int left = m_panel->CoolTime();
  i_labelTimer->SetText(Trim(CTimerManager::GetTimeString(left)));
  if (left < 1) ShowAdFace(false);
}

// Keeps the two faces exclusive. The label is switched separately from i_objNormal, so both must
// change together.
void SkyEnemyPlayerDetail::ShowAdFace(bool ad) {
  i_objAd->SetActive(ad);
  i_objNormal->SetActive(!ad);
  i_labelButton->gameObject().SetActive(!ad);
}

void SkyEnemyPlayerDetail::OnClickHero(const std::string& buttonName) {
  OpenOpponentHero(m_strHeroInfoList, buttonName);
}

void SkyEnemyPlayerDetail::OnClickSelect() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_panel) return;
  // The visible face decides, not a new reading of the cool time, so the player gets what the
  // button showed.
  if (i_objAd->activeSelf()) m_panel->OnClickAd();
  else m_panel->OnClickStart(m_enemyPlayer);
}

}  // namespace heroes
