# The high-score window over a fixture program folder and database.
wordglen_test(Search_frmHighScores SOURCES tst_frmHighScores.cpp LIBS search_windows data_schema SQLite::SQLite3)
add_dependencies(Search_frmHighScores utilities program_data)

# The same fixture showing the window with a full list, for looking at it on
# a display (tools/screenshot.sh); not a test.
add_executable(Search_frmHighScores_look EXCLUDE_FROM_ALL tst_frmHighScores.cpp)
set_target_properties(Search_frmHighScores_look PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
target_compile_definitions(Search_frmHighScores_look PRIVATE WORDGLEN_LOOK
  WORDGLEN_PROGRAM_DIR="${PROGRAM_DIR}")
target_link_libraries(Search_frmHighScores_look PRIVATE Qt6::Test search_windows data_schema SQLite::SQLite3)
add_dependencies(Search_frmHighScores_look utilities program_data)
