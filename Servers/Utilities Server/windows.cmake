# The About box and the message reader, with the texts of the two messages.
qt_add_resources(_message_texts ${CMAKE_CURRENT_LIST_DIR}/MessageTexts.qrc)
target_sources(utilities PRIVATE
  WindowSupport.h WindowSupport.cpp
  frmAbout.h frmAbout.cpp
  clsAbout.h clsAbout.cpp
  MessageTexts.h MessageTexts.cpp MessageTexts.qrc ${_message_texts}
  frmMessage.h frmMessage.cpp
  clsMessage.h clsMessage.cpp
)
target_link_libraries(utilities PRIVATE platform_forms)
