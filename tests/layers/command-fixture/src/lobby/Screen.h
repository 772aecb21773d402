// Fixture: a screen that writes command texts itself. "quoted.php in a comment" is no literal.
/* "block.php" neither */
inline const char* kName = "screen.php";  // not a command: still a literal holding it
inline const char* kPlanted = "lobby.get.php?x=";
inline const char kQuote = '"';
inline const char* kRaw = R"x(raw.php?a=)x";
inline const char* kFine = "no command here";
