// Fixture: the program's set-up.
inline void Route() { ProfileUI::Instance().Show(); }
