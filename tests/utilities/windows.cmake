# The About box and the message reader, driven as the program drives them:
# through the component stand-in, with real windows on the offscreen platform.
foreach(name clsAbout clsMessage)
  wordglen_test(utilities_${name} SOURCES tst_${name}.cpp LibraryCopy.h WindowsTest.h
    LIBS utilities_typelib platform_components platform_runtime platform_forms Qt6::Widgets)
  add_dependencies(utilities_${name} utilities)
  # The library's copy finds the windowing stand-in only when the test has it loaded already.
  target_link_options(utilities_${name} PRIVATE "LINKER:--no-as-needed")
  target_include_directories(utilities_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(utilities_${name} PRIVATE UTILITIES_LIBRARY="$<TARGET_FILE:utilities>")
endforeach()
# The blocks as written, to recognise where each one begins in the reader.
target_compile_definitions(utilities_clsMessage PRIVATE
  MESSAGES_FOLDER="${CMAKE_SOURCE_DIR}/Servers/Utilities Server/messages")

# Opens one of the windows from the program folder, for screenshots
# (tests/utilities/screenshots.sh).
add_executable(utilities_windows_shot windows_shot.cpp)
set_target_properties(utilities_windows_shot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
target_link_libraries(utilities_windows_shot PRIVATE utilities_typelib platform_components platform_runtime
  platform_forms Qt6::Widgets)
target_compile_definitions(utilities_windows_shot PRIVATE PROGRAM_DIR="${PROGRAM_DIR}")
add_dependencies(utilities_windows_shot utilities)
