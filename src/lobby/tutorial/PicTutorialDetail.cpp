/*
 * Draws one page of a numbered, illustrated help run inside the common popup, and drives the
 * button that opens such a run. The current number is the only paging state: the previous and next
 * buttons test the neighbouring number and redraw everything through ShowPicTutorial. Awake builds
 * the widgets that ShowPicTutorial fills, so it has to run first. The close button and the next
 * button on a run's last page both leave through the popup's OK.
 */
#include "lobby/tutorial/PicTutorialDetail.h"

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace {

std::string PageKey(int n) { return engine::ui::Format("TUTORIAL_PIC_{0}", n); }

// The stored text " ko\n" becomes "ko". A text of blanks returns early, since substr would throw
// on a start of npos.
std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The test is a real load of the image, so each question costs a request to the bundle manager.
// ShowPicTutorial then loads the chosen name again for its bytes.
bool TextureExists(const std::string& name) {
  return CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Image, ASSETPATH::TEXTURE).has_value();
}

}  // namespace

void PicTutorialDetail::Bind(engine::ClassBinder<PicTutorialDetail>& b) {
  b.Method("OnClickPrevButton", &PicTutorialDetail::OnClickPrevButton);
  b.Method("OnClickNextButton", &PicTutorialDetail::OnClickNextButton);
  b.Method("OnClickClose", &PicTutorialDetail::OnClickClose);
}

void PicTutorialDetail::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::PIC_TUTORIAL,
                        PopupUI::PageBuilder<PicTutorialDetail>(PopupUI::PopupMenu::PIC_TUTORIAL));
}

bool PicTutorialDetail::PageExists(int n) { return Localization::Exists(PageKey(n)); }

std::string PicTutorialDetail::PictureName(int n) {
  const std::string locale = Trimmed(engine::StoredSettings::Current().GetString("ZL_Locale"));
  const std::string localised = engine::ui::Format("tuto_pic_{0}_{1}", n, locale);
  // Without a locale the name would end in an underscore, as in tuto_pic_101_, so the assets are
  // not asked for it.
  if (!locale.empty() && TextureExists(localised)) return localised;
  const std::string plain = engine::ui::Format("tuto_pic_{0}", n);
  return TextureExists(plain) ? plain : std::string();
}

void PicTutorialDetail::Awake() {
  GameObject* root = &gameObject();
  i_objBG = &layerui::MakeSprite("BG", root, {0, 0, 0}, 600, 1000, "pic_tutorial_bg",
                                 Color::FromBytes(0x20, 0x26, 0x36), 40)
                 ->gameObject();
  // The page's picture: the whole page at its own size (its scene above, room for the text below).
  GameObject* tex = GameObject::Create("Picture", root);
  i_uiTexture = tex->AddComponent<engine::ui::Texture>();
  i_uiTexture->SetSize(600, 1000);
  i_uiTexture->SetDepth(41);
  // The title and the X lie inside the page's frame, clear of the player header over its top.
  i_labelTitle = layerui::MakeLabel("Title", root, {0, 445, 0}, 440, 50, 32, 45, Color::FromBytes(0xff, 0xd8, 0x6a));
  i_labelDesc = layerui::MakeLabel("Desc", root, {-247, -73, 0}, 494, 230, 24, 45);
  // With the pivot at the top left, the position fixes where the text starts, and ShowPicTutorial
  // can change the height without moving the first line.
  i_labelDesc->SetPivot(engine::ui::Pivot::TopLeft);
  i_labelDesc->SetAlignment(engine::ui::TextAlign::Left);
  // Both captions are built empty and their labels kept, because ShowPicTutorial writes them anew
  // for each page.
  i_buttonPrev = layerui::MakeButton(
      "Prev", root, {-150, -440, 0}, 200, 64, "", [this] { OnClickPrevButton(); }, &i_labelPrevButton, 46);
  i_buttonNext = layerui::MakeButton(
      "Next", root, {150, -440, 0}, 200, 64, "", [this] { OnClickNextButton(); }, &i_labelNextButton, 46);
  layerui::MakeButton(
      "Close", root, {252, 445, 0}, 56, 56, "X", [this] { OnClickClose(); }, nullptr, 46);
}

void PicTutorialDetail::ShowPicTutorial(int n) {
  m_nTutorialId = n;
  // A number without a page leaves the widgets as they were.
  if (!PageExists(n)) return;
  const std::string picture = PictureName(n);
  i_uiTexture->SetTextureName(picture);
  if (!picture.empty()) {
    if (auto asset = CAssetBundleManager::Instance().Load(picture, engine::assets::AssetKind::Image,
                                                          ASSETPATH::TEXTURE))
      i_uiTexture->SetPicture(engine::render::Picture::Decode(std::vector<unsigned char>(asset->bytes.begin(),
                                                                                         asset->bytes.end())));
    i_uiTexture->MakePixelPerfect();
  } else {
    i_uiTexture->SetPicture(nullptr);
  }
  i_uiTexture->gameObject().SetActive(!picture.empty());
  // The integer division gives all pages of a run one title: 101 and 103 both read
  // TUTORIAL_PIC_TITLE_1.
  i_labelTitle->SetText(Localization::Get(engine::ui::Format("TUTORIAL_PIC_TITLE_{0}", n / 100)));
  i_labelDesc->SetText(Localization::Get(PageKey(n)));
  // Without a picture the text takes the whole page, from 340 down to 340 - 615 = -275; with one
  // it sits under the scene, from -73 to -303. Both branches set both values because the same
  // label serves page after page.
  if (picture.empty()) {
    i_labelDesc->transform().SetLocalPosition({-247, 340, 0});
    i_labelDesc->SetHeight(615);
  } else {
    i_labelDesc->transform().SetLocalPosition({-247, -73, 0});
    i_labelDesc->SetHeight(230);
  }
  // The plain background stands in only where no picture covers the page.
  i_objBG->SetActive(picture.empty());
  // Page 101 asks for page 100 here, so a run stays apart from the one before it as long as no
  // text carries the number 100.
  i_buttonPrev->SetEnabled(PageExists(n - 1));
  i_labelPrevButton->SetText(Localization::Get("BUTTON_PREV"));
  i_labelNextButton->SetText(Localization::Get(PageExists(n + 1) ? "BUTTON_NEXT" : "BUTTON_OK"));
}

void PicTutorialDetail::OnClickPrevButton() {
  if (PageExists(m_nTutorialId - 1)) ShowPicTutorial(m_nTutorialId - 1);
}

void PicTutorialDetail::OnClickNextButton() {
  if (PageExists(m_nTutorialId + 1)) ShowPicTutorial(m_nTutorialId + 1);
  else PopupUI::Instance().OnPressOk();
}

// Leaving a picture tutorial however it is left runs its OK method.
void PicTutorialDetail::OnClickClose() { PopupUI::Instance().OnPressOk(); }

void HelpButtonPicTutorial::Bind(engine::ClassBinder<HelpButtonPicTutorial>& b) {
  b.Method("OnClick", &HelpButtonPicTutorial::OnClick);
}

void HelpButtonPicTutorial::OnEnable() {
  // The button switches off its own object, so the test runs again only after something activates
  // that object anew.
  if (!PicTutorialDetail::PageExists(nTutorialId)) gameObject().SetActive(false);
}

void HelpButtonPicTutorial::OnClick() {
  // The number is a public field and may have changed since OnEnable, so the page is looked up
  // again before the popup opens.
  if (!PicTutorialDetail::PageExists(nTutorialId)) {
    ToastUI::Instance().Show(Localization::Get("ERROR_NOT_READY"));
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  PopupUI::Instance().ShowPicTutorialPopup(nTutorialId, &gameObject(), "");
}
