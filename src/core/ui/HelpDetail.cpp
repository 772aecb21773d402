#include "core/ui/HelpDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int kTextWidth = 560;
constexpr int kTitleRoom = 110;   // background above the text: the title bar
constexpr int kBottomRoom = 110;  // background below the text: the close button
}  // namespace

void HelpDetail::Awake() {
  GameObject& page = gameObject();
  i_spriteBG = layerui::MakeSprite("BG", &page, {0, 0, 0}, 620, 400, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45),
                                   10);
  i_labelTitle = layerui::MakeLabel("Title", &page, {0, 0, 0}, kTextWidth, 50, kTitleFont, 12,
                                    Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelTitle->SetOverflow(Overflow::ClampContent);
  i_labelDesc = layerui::MakeLabel("Desc", &page, {0, 0, 0}, kTextWidth, 40, kTextFont, 12);
  i_labelDesc->SetAlignment(TextAlign::Left);
  i_labelDesc->SetOverflow(Overflow::ResizeHeight);
  i_labelDesc->SetSpacingY(kLineSpacing);
  // The background wraps the text; the title sits in its top band, the close button below.
  i_spriteBG->SetAnchor(&i_labelDesc->gameObject(), 0, 0, 1, 1);
  i_spriteBG->EditAnchor(engine::ui::Edge::Left).absolute = -30;
  i_spriteBG->EditAnchor(engine::ui::Edge::Right).absolute = 30;
  i_spriteBG->EditAnchor(engine::ui::Edge::Bottom).absolute = -kBottomRoom;
  i_spriteBG->EditAnchor(engine::ui::Edge::Top).absolute = kTitleRoom;
  layerui::MakeButton("Close", &page, {0, 0, 0}, 200, 70, Localization::Get("BASIC_CLOSE"), [this] { OnClickClose(); });
}

HelpDetail::FontSizes HelpDetail::SizesForHeight(int backgroundHeight) {
  if (backgroundHeight <= kMaxHeight) return {kTitleFont, kTextFont, kLineSpacing};
  const float f = static_cast<float>(kMaxHeight) / static_cast<float>(backgroundHeight);
  return {static_cast<int>(f * kTitleFont), static_cast<int>(f * kTextFont), static_cast<int>(f * kLineSpacing)};
}

void HelpDetail::SetHelp(const std::string& title, const std::string& text) {
  i_labelTitle->SetFontSize(kTitleFont);
  i_labelDesc->SetFontSize(kTextFont);
  i_labelDesc->SetSpacingY(kLineSpacing);
  i_labelTitle->SetText(title);
  i_labelDesc->SetText(text);
  i_labelDesc->Layout();  // the text's height now, so the background follows at once
  i_spriteBG->UpdateAnchors();
  const FontSizes sizes = SizesForHeight(i_spriteBG->height());
  i_labelTitle->SetFontSize(sizes.title);
  i_labelDesc->SetFontSize(sizes.text);
  i_labelDesc->SetSpacingY(sizes.spacing);
  i_labelDesc->Layout();
  i_spriteBG->UpdateAnchors();
  // Title in the top band and the close button in the bottom band of the background.
  const float top = i_labelDesc->transform().localPosition().y + i_labelDesc->height() * 0.5f;
  const float bottom = top - i_labelDesc->height();
  i_labelTitle->transform().SetLocalPosition({0, top + kTitleRoom * 0.5f, 0});
  if (Transform* close = gameObject().transform().Find("Close"))
    close->SetLocalPosition({0, bottom - kBottomRoom * 0.5f, 0});
}

void HelpDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

void HelpDetail::Update() {
  // The back key closes the help without an answer, while the popup takes input.
  if (PopupUI::PageBackKeyPressed()) PopupUI::Instance().Hide();
}
