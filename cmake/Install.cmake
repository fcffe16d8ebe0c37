# The game finds res/ beside the folder of its program, so the two go together under lib/, and bin/ gets a link.

set(game_home lib/voltarquine)
install(TARGETS voltarquine DESTINATION ${game_home}/bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/res DESTINATION ${game_home} PATTERN ".*" EXCLUDE)

file(CREATE_LINK ../${game_home}/bin/voltarquine ${PROJECT_BINARY_DIR}/voltarquine-link SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/voltarquine-link DESTINATION bin RENAME voltarquine)

install(FILES ${PROJECT_BINARY_DIR}/res/icon.png DESTINATION share/pixmaps RENAME voltarquine.png)

# The entry names the prefix, which `cmake --install --prefix` may still change.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/voltarquine.desktop.in\" \"${PROJECT_BINARY_DIR}/voltarquine.desktop\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/voltarquine.desktop DESTINATION share/applications)
