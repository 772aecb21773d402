/*
 * Draws one row of the statistics popup and switches it between a filled, a blank and an MVP look.
 * SetResultDetail and SetBlank both end in SetMvpHero, so each refill also resets the style. Each
 * of them calls Build first, which does its work once.
 */
#include "battle/hud/results/ResultDetailThumbScript.h"

#include <string>

#include "battle/hud/results/HeroThumbScript.h"
#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"

using engine::Color;
using engine::GameObject;

void ResultDetailThumbScript::Build() {
  if (i_labelRank) return;
  GameObject* root = &gameObject();
  const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
  // The background is 6 units lower than the row step, which leaves a gap between neighbouring
  // rows.
  layerui::MakeSprite("RowBG", root, {0, 0, 0}, kWidth, kHeight - 6, "result_detail_row",
                      Color::FromBytes(0x1e, 0x24, 0x36), 56);
  i_heroThumb = HeroThumbScript::Create(*root, "HeroThumb");
  if (i_heroThumb) {
    // The hero cell, drawn small enough to stay inside its row.
    i_heroThumb->CellObject().transform().SetLocalPosition({-kWidth / 2 + 55, 0, 0});
    i_heroThumb->CellObject().transform().SetLocalScale({kThumbScale, kThumbScale, 1.0f});
  }
  // These x positions match the column headings laid out in ResultDetailPopupUI::Build.
  i_labelRank = layerui::MakeLabel("Rank", root, {-150, 0, 0}, 80, 40, kFontSize, 60, grey);
  i_labelAtk = layerui::MakeLabel("Atk", root, {-20, 0, 0}, 170, 40, kFontSize, 60, grey);
  i_labelDef = layerui::MakeLabel("Def", root, {150, 0, 0}, 170, 40, kFontSize, 60, grey);
  i_labelKill = layerui::MakeLabel("Kill", root, {260, 0, 0}, 60, 40, kFontSize, 60, grey);
  i_objMvp = &layerui::MakeLabel("Mvp", root, {-150, 30, 0}, 80, 26, 20, 61, Color::FromBytes(0xff, 0xd8, 0x6b))
                  ->gameObject();
  i_objMvp->GetComponent<engine::ui::Label>()->SetText("MVP");
  i_objMvp->SetActive(false);
}

void ResultDetailThumbScript::SetResultDetail(const HeroInfo& heroInfo, int nRank, std::int64_t nAtk, std::int64_t nDef,
                                              int nKill) {
  Build();
  // Without a hero cell the row is shown blank instead of as numbers with no hero beside them.
  if (!i_heroThumb) {
    SetBlank();
    return;
  }
  i_heroThumb->SetHeroThumb(heroInfo);
  i_labelRank->SetText(std::to_string(nRank));
  i_labelAtk->SetText(std::to_string(nAtk));
  i_labelDef->SetText(std::to_string(nDef));
  i_labelKill->SetText(std::to_string(nKill));
  SetMvpHero(nRank == 1);
}

void ResultDetailThumbScript::SetBlank() {
  Build();
  if (i_heroThumb) i_heroThumb->SetBlank();
  for (engine::ui::Label* label : {i_labelRank, i_labelAtk, i_labelDef, i_labelKill}) label->SetText("");
  SetMvpHero(false);
}

// Sets size and colour in both directions, so a row that was the MVP in one fill returns to small
// grey text in the next. The mark sits 30 units above the rank, in the same column.
void ResultDetailThumbScript::SetMvpHero(bool bIsMvp) {
  Build();
  i_objMvp->SetActive(bIsMvp);
  const Color colour = bIsMvp ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(0.5f, 0.5f, 0.5f, 1.0f);
  for (engine::ui::Label* label : {i_labelRank, i_labelAtk, i_labelDef, i_labelKill}) {
    label->SetFontSize(bIsMvp ? kMvpFontSize : kFontSize);
    label->SetColor(colour);
  }
}
