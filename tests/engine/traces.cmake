# The word traces and the bonus account, each against the engine's program
# folder of its own.
foreach(name clsWordTrace clsWordTraces clsBonus)
  wordglen_test(engine_${name} SOURCES tst_${name}.cpp EngineFixture.h TracesFixture.h
    LIBS engine data_schema SQLite::SQLite3)
  add_dependencies(engine_${name} utilities)
  target_include_directories(engine_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(engine_${name} PRIVATE UTILITIES_LIBRARY="$<TARGET_FILE:utilities>")
endforeach()
