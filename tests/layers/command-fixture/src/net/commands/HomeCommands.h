// Fixture: the command's home may write its text.
inline const char* kText = "home.get.php?id=";
