# The high-score window, shown modally by the main window after every game.
target_sources(search_windows PRIVATE frmHighScores.h frmHighScores.cpp)
