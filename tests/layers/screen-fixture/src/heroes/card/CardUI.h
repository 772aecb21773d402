// Fixture: two screens of the heroes library and the card's own call of itself.
class CardUI : public ModalLayer<CardUI> {};
class ProfileUI final : public OverlayPopupFrame<ProfileUI> {};
class CardHelper : public Component {};  // no screen: its Instance() may be called anywhere
inline void Again() { CardUI::Instance().Show(); }
