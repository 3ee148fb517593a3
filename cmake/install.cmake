# bin/foodstands finds share/foodstands by its own place, so the installed tree can be moved anywhere.

if(TARGET foodstands)
  install(TARGETS foodstands RUNTIME DESTINATION bin)
endif()
install(DIRECTORY content DESTINATION share/foodstands PATTERN "*.svg" EXCLUDE)
install(DIRECTORY "${PROJECT_BINARY_DIR}/art" DESTINATION share/foodstands)
install(FILES app/foodstands.desktop DESTINATION share/applications)
install(FILES app/foodstands.svg DESTINATION share/icons/hicolor/scalable/apps)
