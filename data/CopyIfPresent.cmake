# cmake -DSOURCE=... -DDESTINATION=... -P CopyIfPresent.cmake
# Copies SOURCE to DESTINATION when it exists and differs; a missing SOURCE
# is no error, since the file is written separately and may come later.
if(EXISTS "${SOURCE}")
  get_filename_component(_folder "${DESTINATION}" DIRECTORY)
  file(MAKE_DIRECTORY "${_folder}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}" ONLY_IF_DIFFERENT)
endif()
