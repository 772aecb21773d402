// Fixture: a wing opening another library's screens by class. CardUI::Instance() in a comment is no call.
inline void A() { CardUI::Instance().Show(); }
inline const char* kText = "ProfileUI::Instance()";
inline void B() { heroes::ProfileUI :: Instance ( ).Show(); }
inline void C() { Popup::Instance().Show(); }
inline void D() { CardHelper::Instance().Show(); }
inline void E() { if (CardUI::HasInstance()) MyCardUI::Instance().Show(); }
