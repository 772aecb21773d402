// Fixture: the wing's install function makes the face that calls the screen.
inline void Install() { CardUI::Instance().Show(); }
