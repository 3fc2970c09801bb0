# The program looks for its data beside itself, so all of it goes into one folder with links from bin/.
include(GNUInstallDirs)
set(home lib/tracova)

install(TARGETS tracova tracova-sim DESTINATION ${home})
install(FILES ${bin}/TQTRUE.RSC ${bin}/TQDAC.RSC DESTINATION ${home})
install(DIRECTORY models/ DESTINATION ${home} FILES_MATCHING PATTERN *.mod)
install(DIRECTORY docs/guide/ DESTINATION ${home}/help)
install(FILES resources/tracova.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/pictures/TRACOVAICON.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tracova.svg)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program tracova tracova-sim)
    file(CREATE_LINK ../${home}/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/links/${program} DESTINATION bin)
endforeach()
