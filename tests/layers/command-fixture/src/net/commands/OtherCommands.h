// Fixture: a second builder of the home's path, and paths each written in one file only.
inline const char* kAgain = "home.get.php?&id=";
inline const char* kOnce = "other.get.php";
inline const char* kOnceMore = "other.get.php?x=";  // the same file again: still one builder
inline const char* kSentence = "see home.get.php for more";  // a message naming a path builds none
