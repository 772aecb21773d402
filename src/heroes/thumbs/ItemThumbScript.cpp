/*
 * Draws a reward on one square thumbnail, from a text code with a count or from an item id, and
 * opens a detail on a tap. Make builds all the layers at once; each SetItemThumb then clears the
 * last state, picks a base with SetFace and switches on the layers its kind needs. Taps are
 * decided by m_nWeaponId and m_nItemId, of which at most one is set at a time. Drawing is not
 * always without effect outside the thumb: a legendary weapon that carries an id also sends a
 * world notice.
 */
#include "heroes/thumbs/ItemThumbScript.h"

#include <vector>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/widgets/StarRow.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICamera.h"
#include "gameui/weapons/WeaponExtension.h"
#include "gameui/widgets/OptionCardFace.h"
#include "lobby/LobbyHooks.h"
#include "net/CMessageManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Sprite;

namespace heroes {

namespace {

constexpr const char* kItemThumbScriptArea = "item thumb";

// How this thumbnail reads a reward code, tested in this order: the ticket words before their
// shorter neighbours, packs before single cards, and every code no row names drawn as an item.
constexpr RewardCodeRule kRules[] = {
    {"JGACHA", RewardKind::PIECE_GACHA},
    {"RGACHA", RewardKind::PIECE_GACHA},
    {"EGACHA", RewardKind::PIECE_GACHA},
    {"GACHA", RewardKind::GACHA},
    {"OP", RewardKind::OPTION_PACK},
    {"W", RewardKind::WEAPON},
    {"C", RewardKind::COIN},
    {"G", RewardKind::GEM},
    {"H", RewardKind::HERO},
    {"J", RewardKind::HERO_PIECE},
    {"O", RewardKind::OPTION},
    {"", RewardKind::ITEM},
};

// The fields of a code split at "_".
std::vector<std::string> Fields(const std::string& code) {
  // The result has at least one entry, even for an empty code, so callers may read fields[0].
  // "H12_0_6" gives "H12", "0" and "6"; a "_" at the end adds an empty field.
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const auto sep = code.find('_', start);
    out.push_back(code.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
    if (sep == std::string::npos) return out;
    start = sep + 1;
  }
}

void Show(Sprite* s, bool on) {
  if (s) s->gameObject().SetActive(on);
}

}  // namespace

// Empty until a function is assigned through the returned reference, so OnClick tests it before
// the call. One opener serves all thumbs.
ItemThumbScript::WeaponDetailOpener& ItemThumbScript::ShowWeaponDetail() {
  static WeaponDetailOpener opener;
  return opener;
}

ItemThumbScript* ItemThumbScript::Make(GameObject& parent, engine::Vec3 pos) {
  GameObject* root = GameObject::Create("ItemThumb", &parent);
  root->transform().SetLocalPosition(pos);
  auto* t = root->AddComponent<ItemThumbScript>();
  // The body is the tap area: a bare widget of the thumb's size under every picture.
  t->i_objBody = GameObject::Create("Body", root);
  auto* area = t->i_objBody->AddComponent<engine::ui::Widget>();
  area->SetSize(kSize, kSize);
  area->SetTouchable(true);
  t->i_button = t->i_objBody->AddComponent<engine::ui::Button>();
  // A plain pointer is enough here: the button sits on a child of the object that carries t.
  t->i_button->AddOnClick([t] { t->OnClick(); });
  GameObject* body = t->i_objBody;

  t->i_spriteBg = layerui::MakeSprite("ItemBg", body, {0, 0, 0}, kSize, kSize, "item_thumb_bg", Color::White(), 1);
  // The item picture stands above the count strip along the thumb's bottom, so a count never
  // covers the picture's rim.
  t->i_spriteIcon = layerui::MakeSprite("Icon", body, {0, 10, 0}, 84, 84, "00_hero_icon", Color::White(), 2);
  t->i_spritePiece = layerui::MakeSprite("Piece", body, {0, 0, 0}, kSize, kSize, "piece_frame", Color::White(), 2);
  t->i_spritePieceIcon = layerui::MakeSprite("PieceIcon", body, {0, 4, 0}, 100, 100, "001", Color::White(), 3);

  // The weapon, hero and option card layers each hang from one parent, so a single switch hides
  // all the pictures of that kind.
  t->i_objWeapon = GameObject::Create("Weapon", body);
  t->i_spriteWeaponFrame = layerui::MakeSprite("WeaponFrame", t->i_objWeapon, {0, 0, 0}, kSize, kSize, "weapon_edge_01",
                                               Color::White(), 2);
  t->i_spriteWeaponIcon = layerui::MakeSprite("WeaponIcon", t->i_objWeapon, {0, 0, 0}, 96, 96, "weapon_icon",
                                              Color::White(), 3);

  t->i_objHero = GameObject::Create("Hero", body);
  t->i_spriteGuide = layerui::MakeSprite("Guide", t->i_objHero, {0, 0, 0}, kSize, kSize, "guide_F", Color::White(), 2);
  t->i_spriteHeroIcon = layerui::MakeSprite("HeroIcon", t->i_objHero, {0, 0, 0}, 104, 104, "001", Color::White(), 3);
  t->i_spriteUnitType = layerui::MakeSprite("UnitType", t->i_objHero, {-42, 42, 0}, 30, 30, "icon_class_A",
                                            Color::White(), 4);
  // Star i stands at -40 + 16 * i, so the row runs right from -40 to -24, -8 and on.
  for (int i = 0; i < kStars; ++i)
    t->i_spriteRarity[i] = layerui::MakeSprite("Star", t->i_objHero, {-40.0f + 16.0f * static_cast<float>(i), -48, 0},
                                               16, 16, "team_thumb_star_gold", Color::White(), 4);
  t->i_labelHeroLv = layerui::MakeLabel("HeroLv", t->i_objHero, {22, 44, 0}, 72, 24, 18, 5);

  t->i_spriteOptionCardBg = layerui::MakeSprite("OptionCardBg", body, {0, 0, 0}, 96, kSize, "opcard_cover_red01",
                                                Color::White(), 4);
  GameObject* card = &t->i_spriteOptionCardBg->gameObject();
  t->i_spriteOptionCardCover = layerui::MakeSprite("OptionCardCover", card, {0, 6, 0}, 76, 76, "opcard_123",
                                                   Color::White(), 5);
  GameObject* stars = GameObject::Create("OptionCardRarity", card);
  // Six cells of 14 take 84 units, so the first centre is -42 + 7 = -35.
  stars->transform().SetLocalPosition({-35, 48, 0});  // six 14-unit cells centred on the card
  t->i_gridOptionCardRarity = stars->AddComponent<engine::ui::Grid>();
  t->i_gridOptionCardRarity->cellWidth = 14.0f;
  t->i_gridOptionCardRarity->cellHeight = 14.0f;
  for (auto& star : t->i_spriteOptionCardRarity)
    star = layerui::MakeSprite("Star", stars, {0, 0, 0}, 14, 14, "team_thumb_star_gold", Color::White(), 6);
  t->i_labelOptionLv = layerui::MakeLabel("OptionLv", card, {0, -46, 0}, 92, 22, 16, 6);

  t->i_labelDesc = layerui::MakeLabel("Desc", body, {0, -46, 0}, kSize - 8, 26, 20, 8);
  // Nothing has been hidden yet: the layers of all kinds are still on, so the caller should set or
  // blank the thumb before it is seen.
  return t;
}

// The route draws twelve samples that together reach every reward kind in kRules, which makes it a
// quick check after a change to any face.
void ItemThumbScript::RegisterRoutes() {
  LobbyRoutes::Register("item-thumbs", [](GameObject&) {
    GameObject* layer = GameObject::Create("ItemThumbsRoute");
    engine::ui::UICamera* camera = layerui::MakeCamera(layer, 0.0f);
    ModalLayerRules::SetCameraToTop(camera);
    GameObject* ui = &camera->gameObject();
    layerui::MakeSprite("Shade", ui, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0.0f, 0.0f, 0.0f, 0.6f}, 0)
        ->SetTouchable(true);
    // The first owned hero serves for all hero samples. With an empty hero list the id stays 0 and
    // the codes become "J0", "H0_0_6" and "W0@7".
    int heroId = 0;
    for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) {
      heroId = hero.nHeroId;
      break;
    }
    int cardId = 0;
    for (const auto& [id, card] : CGameManager::Instance().GameData().dicOptionData) {
      cardId = id;
      break;
    }
    const std::pair<std::string, int> codes[] = {
        {"JGACHA", 50},
        {"RGACHA", 10},
        {"GACHA", 5},
        {"GACHA", 37},
        {"OP", 101},
        {"C", 1500},
        {"G", 30},
        {"P21", 3},
        {Format("J{0}", heroId), 12},
        {Format("H{0}_0_6", heroId), 1},
        {Format("O{0}", cardId), 1},
        {Format("W{0}@7", heroId), 1},
    };
    int n = 0;
    for (const auto& [code, count] : codes) {
      // Four samples to a row. Counted from 0, sample 5 falls in column 1 of row 1: x = -225 + 150
      // = -75 and y = 220 - 170 = 50.
      const float x = -225.0f + 150.0f * static_cast<float>(n % 4);
      const float y = 220.0f - 170.0f * static_cast<float>(n / 4);
      ItemThumbScript::Make(*ui, {x, y, 0})->SetItemThumb(code, count);
      ++n;
    }
    engine::log::Trace(kItemThumbScriptArea, Format("{0} sample thumbs drawn", n));
  });
}

std::string ItemThumbScript::PieceTicketPicture(std::string_view prefix, int count) {
  // "RGACHA" with 10 gives "item_piece_rare_10" and "JGACHA" with 50 gives "item_piece_50". A
  // count other than 50 or 10 gets the name without a number.
  std::string name = prefix == "RGACHA" ? "item_piece_rare" : prefix == "EGACHA" ? "item_piece_event" : "item_piece";
  if (count == 50) return name + "_50";
  if (count == 10) return name + "_10";
  return name;
}

ItemThumbScript::TicketPicture ItemThumbScript::SummonTicketPicture(int count) {
  // The count is not an amount here but tells which ticket it is. The result holds an item id or,
  // when that is 0, a picture name: 5 gives item 95's picture, 37 gives "gacha_bless", and a count
  // not listed gives the plain hero icon.
  switch (count) {
    case 3:
    case 5: return {95, {}};
    case 6: return {99, {}};
    case 28: return {96, {}};
    case 32: return {100, {}};
    case 36: return {502, {}};
    case 37: return {0, "gacha_bless"};
    case 39: return {0, "gacha_forest"};
    case 40: return {0, "gacha_demonoid"};
    default: return {0, "00_hero_icon"};
  }
}

std::string ItemThumbScript::CardPackPicture(int count) {
  // As with summon tickets, the count chooses the picture: 13 and 101 share one, and a count not
  // listed gets the plain pack.
  switch (count) {
    case 13:
    case 101: return "item_cardpack46";
    case 19: return "item_cardpack15";
    case 102: return "item_cardpack_p";
    case 103: return "item_cardpack_p56";
    default: return "item_cardpack";
  }
}

// Resets the layers the kinds share. ITEM leaves the background and the icon on; BARE leaves
// everything here off, and the caller switches on what it needs. The weapon layer is not handled
// here, so both SetItemThumb forms turn it off themselves.
void ItemThumbScript::SetFace(Face face) {
  const bool item = face == Face::ITEM;
  Show(i_spriteBg, item);
  Show(i_spriteIcon, item);
  Show(i_spritePiece, false);
  Show(i_spritePieceIcon, false);
  Show(i_spriteOptionCardBg, false);
  if (i_objHero) i_objHero->SetActive(false);
}

void ItemThumbScript::ShowOptionCardBg(int depth) {
  Show(i_spriteOptionCardBg, true);
  // Packs and single cards share this sprite at different depths, 14 and 4. Without setting it
  // each time, a thumb that showed a pack would draw its next card at the pack's depth.
  i_spriteOptionCardBg->SetDepth(depth);
}

void ItemThumbScript::SetItemThumb(const std::string& code, int count) {
  // Both ids are cleared before anything is drawn, so a reused thumb cannot open what it showed
  // before. Of the kinds below, only a weapon sets one again.
  m_nItemId = 0;
  m_nWeaponId = 0;
  const std::vector<std::string> fields = Fields(code);
  // An empty code still gives one field, an empty one, so its first character is read only after
  // the test.
  m_isPiece = !fields[0].empty() && fields[0][0] == 'J';
  i_objBody->SetActive(true);
  if (i_objWeapon) i_objWeapon->SetActive(false);
  i_labelDesc->SetText("");
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // "GACHA" and "G" begin alike, and the order of the rules keeps the first a ticket and the
  // second gems. "P21" matches no lettered rule and ends at the empty prefix, as item 21.
  const RewardCode reward = RewardCode::Parse(code, kRules);
  switch (reward.kind) {
    case RewardKind::PIECE_GACHA:
      SetFace(Face::ITEM);
      // For tickets and packs the count goes into the choice of picture, so no "x n" is written
      // and the text stays cleared.
      thumbs.SetEtcThumb(i_spriteIcon, PieceTicketPicture(reward.prefix, count));
      return;
    case RewardKind::GACHA: {
      SetFace(Face::ITEM);
      const TicketPicture picture = SummonTicketPicture(count);
      if (picture.itemId != 0) thumbs.SetItemThumb(i_spriteIcon, picture.itemId);
      else thumbs.SetEtcThumb(i_spriteIcon, picture.name);
      return;
    }
    case RewardKind::OPTION_PACK:
      SetFace(Face::BARE);
      ShowOptionCardBg(14);
      // The pack picture is drawn on the card's own background, so the stars, cover and level that
      // an earlier single card may have left there are taken off.
      for (Sprite* star : i_spriteOptionCardRarity) Show(star, false);
      Show(i_spriteOptionCardCover, false);
      i_labelOptionLv->SetText("");
      thumbs.SetEtcThumb(i_spriteOptionCardBg, CardPackPicture(count));
      return;
    case RewardKind::WEAPON:
      SetFace(Face::BARE);
      DrawWeapon(code);
      return;
    case RewardKind::COIN:
    case RewardKind::GEM:
      SetFace(Face::ITEM);
      thumbs.SetEtcThumb(i_spriteIcon, reward.kind == RewardKind::COIN ? "00_coin_icon" : "00_gem_icon");
      i_labelDesc->SetText(Format("x {0}", count));
      return;
    case RewardKind::HERO:
      SetFace(Face::BARE);
      DrawHero(code);
      return;
    case RewardKind::HERO_PIECE: {
      SetFace(Face::BARE);
      // BARE took the background away together with the item icon; a piece needs the background
      // back, but not the icon.
      Show(i_spriteBg, true);
      Show(i_spritePiece, true);
      Show(i_spritePieceIcon, true);
      // "J230" and "J_230" both name hero 230.
      thumbs.SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(static_cast<int>(reward.id)), 1);
      i_labelDesc->SetText(Format("x {0}", count));
      return;
    }
    case RewardKind::OPTION:
      SetFace(Face::BARE);
      ShowOptionCardBg(4);
      SetOptionCardIcon(std::to_string(reward.id));
      return;
    default: {
      // Items: "P" and the id, or "P_" and the id; a code with no id at all draws item 0's
      // picture and is logged.
      SetFace(Face::ITEM);
      const int itemId = static_cast<int>(reward.id);
      if (itemId == 0) engine::log::Info(kItemThumbScriptArea, "no item id in the reward code '" + code + "'");
      thumbs.SetItemThumb(i_spriteIcon, itemId);
      i_labelDesc->SetText(Format("x {0}", count));
      return;
    }
  }
}

void ItemThumbScript::DrawWeapon(const std::string& code) {
  i_objWeapon->SetActive(true);
  const auto read = WeaponRewardCode::Parse(code);
  if (!read.ok()) {
    // Not a weapon this thumb can draw: the plain weapon face, nothing to open, nothing posted.
    engine::log::Warning(kItemThumbScriptArea, read.error());
    // Drops the weapon drawn before. m_nWeaponId is still 0 from SetItemThumb, so a tap finds
    // nothing to open.
    m_weapon = UniqueWeapon{};
    i_spriteWeaponFrame->SetSpriteName(tavrik::WeaponExtension::IconFrameName(tavrik::WeaponGrades::NORMAL));
    i_spriteWeaponIcon->SetSpriteName("weapon_icon");
    return;
  }
  const WeaponRewardCode& w = read.value();
  m_weapon = w.ToDisplayWeapon();
  const tavrik::WeaponGrades grade = tavrik::WeaponExtension::GradeOrNormal(w.nLevel, kItemThumbScriptArea);
  i_spriteWeaponFrame->SetSpriteName(tavrik::WeaponExtension::IconFrameName(grade));
  CThumbnailManager::Instance().SetEtcThumb(i_spriteWeaponIcon, tavrik::WeaponExtension::IconName(m_weapon));
  if (w.nWeaponId < 0) return;  // a display-only weapon: no tap, no notice
  m_nWeaponId = w.nWeaponId;
  // The notice is part of drawing and goes out on each call that gets this far. A screen that only
  // wants to show such a weapon needs a code whose nWeaponId reads as negative.
  if (w.nLevel < 6) return;
  // A legendary weapon just gained: the world hears of it.
  const std::string& name = CUserData::Instance().userInfoData.strName;
  // The message is the name, "@@" and the weapon text, so a name holding "@@" would add a field
  // for the reader that splits it.
  if (name.find("@@") != std::string::npos) {
    engine::log::Warning(kItemThumbScriptArea, "no world notice for a name holding the field separator");
    return;
  }
  CMessageManager::SendMessageToServer(Format("{0}@@{1}", name, Format("WEAPON_{0}_99", w.nHeroId)),
                                       ALARM_MESSAGE_TYPE::WEAPON_GACHA);
}

void ItemThumbScript::DrawHero(const std::string& code) {
  i_objHero->SetActive(true);
  const std::vector<std::string> fields = Fields(code);
  // "H12_0_6" is hero 12 with 0 experience and star value 6, and "H12" alone takes 0 for both. The
  // rule that led here matched the "H", so there is a first character to drop.
  const int heroId = CUtils::ParseInt(fields[0].substr(1));
  const int exp = fields.size() > 1 ? CUtils::ParseInt(fields[1]) : 0;
  const int starValue = fields.size() > 2 ? CUtils::ParseInt(fields[2]) : 0;
  const auto* found = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  const HeroBaseInfo* row = found && *found ? found->get() : nullptr;
  if (!row) {
    engine::log::Warning(kItemThumbScriptArea,
                         Format("no hero design row {0} for the reward code '{1}'", heroId, code));
    // The layer was switched on at the top. Turning it off again leaves the thumb empty instead of
    // showing the pictures of the hero drawn before.
    i_objHero->SetActive(false);
    return;
  }
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHeroIcon, row->nDesignId, 1);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(row->nUnitType));
  i_spriteUnitType->MakePixelPerfect();
  // Star value s over rarity r: the first s - r blue, the rest of s red, gold up to r, clear
  // up to the maximum.
  StarFigures stars;
  stars.rarity = row->nRarity;
  stars.fusion = starValue;
  stars.maxStars = row->nMaxEvolutionRarirty;
  StarRow::SetStars({i_spriteRarity.begin(), i_spriteRarity.end()}, stars, StarRule::NoLimit());
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(row->nProperty));
  // The code carries experience, not a level, so the level text is worked out from it for this
  // hero.
  i_labelHeroLv->SetText(Format("{0}.{1}", engine::ui::Localization::Get("BASIC_LV"),
                                CUtils::GetHeroLevelTextByExp(heroId, exp)));
}

void ItemThumbScript::SetItemThumb(int itemId, const std::string& desc, bool isPiece) {
  m_nWeaponId = 0;
  // Id 0 stands for an empty cell: the whole body goes off, tap area included, and a later call
  // with another id turns it on again.
  if (itemId == 0) {
    m_nItemId = 0;
    i_objBody->SetActive(false);
    return;
  }
  i_objBody->SetActive(true);
  if (i_objWeapon) i_objWeapon->SetActive(false);
  SetFace(Face::ITEM);
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  if (isPiece) {
    // SetFace has just shown the icon; a piece puts the frame and a hero's picture in its place,
    // on the same background. The id is then read as a hero id.
    Show(i_spriteIcon, false);
    Show(i_spritePiece, true);
    Show(i_spritePieceIcon, true);
    thumbs.SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(itemId), 1);
  } else {
    thumbs.SetItemThumb(i_spriteIcon, itemId);
  }
  i_labelDesc->SetText(desc);
  // Remembered with the piece flag for OnClick, which passes both on to the item screen.
  m_nItemId = itemId;
  m_isPiece = isPiece;
}

void ItemThumbScript::SetOptionCardIcon(const std::string& cardId) {
  // With no "_" the search gives npos and substr keeps the whole text, so "123" and "123_2" both
  // read as card 123.
  const int id = CUtils::ParseInt(std::string_view(cardId).substr(0, cardId.find('_')));  // "{id}_{count}" too
  OptionCardFace face{i_spriteOptionCardBg,
                      i_spriteOptionCardCover,
                      {i_spriteOptionCardRarity.begin(), i_spriteOptionCardRarity.end()},
                      i_gridOptionCardRarity,
                      i_labelOptionLv};
  // A pack drawn earlier on this thumb has hidden the cover.
  Show(i_spriteOptionCardCover, true);
  face.Draw(id);
}

void ItemThumbScript::SetBlank() {
  // The body carries the button, so hiding it also stops taps. With both ids cleared, a direct
  // call of OnClick opens nothing either.
  m_nItemId = 0;
  m_nWeaponId = 0;
  i_objBody->SetActive(false);
}

void ItemThumbScript::OnClick() {
  if (m_nWeaponId != 0) {
    // The thumb was drawn from the code alone, while the detail takes the player's own record. It
    // is looked up at each tap, as the weapon may not be in the list by then.
    const UniqueWeapon* weapon = CUserData::Instance().userInfoData.weaponList.Find(m_nWeaponId);
    if (!weapon) {
      engine::log::Info(kItemThumbScriptArea, Format("weapon {0} is not the player's: no detail", m_nWeaponId));
      return;
    }
    // Calling an empty std::function would throw, so a missing opener is logged and the tap ends
    // here.
    if (!ShowWeaponDetail()) {
      engine::log::Info(kItemThumbScriptArea, Format("no weapon detail popup for weapon {0}", m_nWeaponId));
      return;
    }
    // The detail closes the result popup that showed this weapon.
    ShowWeaponDetail()(*weapon, [] { LobbyHooks::Current().neighbours.GachaPopupUI().Close(); });
    return;
  }
  if (m_nItemId != 0) {
    LobbyHooks::Current().neighbours.HeroCellScreens().ItemShowMode(m_nItemId, 0, m_isPiece);
    return;
  }
  engine::log::Info(kItemThumbScriptArea, "a tap on a thumb with nothing to open");
}

}  // namespace heroes
