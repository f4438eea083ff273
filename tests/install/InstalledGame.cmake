# cmake -DBUILD_DIR=... -DPREFIX=... -DVERSION=... -DAPP_ID=... -P InstalledGame.cmake
function(run)
  cmake_parse_arguments(ARG "" "EXPECT_STATUS" "COMMAND" ${ARGN})
  if(NOT DEFINED ARG_EXPECT_STATUS)
    set(ARG_EXPECT_STATUS 0)
  endif()
  # Run away from the build tree and without the content variable, so only the install's own
  # layout can lead the game to its content.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SINGBACK_CONTENT_DIR ${ARG_COMMAND}
                  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL ARG_EXPECT_STATUS)
    message(FATAL_ERROR "${ARG_COMMAND}: exit status ${status}, expected ${ARG_EXPECT_STATUS}\n"
                        "stdout: ${out}\nstderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-data)
run(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

foreach(file bin/singback bin/singback-chart bin/singback-prefs
             share/singback/settings/LoadListSong.json share/singback/songs/Lovely/beat.ogg
             share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/icons/hicolor/48x48/apps/${APP_ID}.png
             share/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/share/singback/desktop_icons)
  message(FATAL_ERROR "the theme's icon sizes were shipped inside the content as well")
endif()

run(COMMAND ${PREFIX}/bin/singback --version)
if(NOT out STREQUAL "singback ${VERSION}\n")
  message(FATAL_ERROR "--version printed \"${out}\", expected \"singback ${VERSION}\"")
endif()

run(COMMAND ${PREFIX}/bin/singback --headless --autoplay --song Lovely --difficulty 0
            --data-dir ${PREFIX}-data)
if(NOT out MATCHES "\"song\":\"Lovely\"" OR NOT out MATCHES "\"outcome\":\"win\"")
  message(FATAL_ERROR "the installed game did not win Lovely: ${out}")
endif()

# --content-dir still decides: an empty folder has no song to play.
file(MAKE_DIRECTORY ${PREFIX}-empty)
run(COMMAND ${PREFIX}/bin/singback --headless --autoplay --song Lovely --data-dir ${PREFIX}-data
            --content-dir ${PREFIX}-empty EXPECT_STATUS 1)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  run(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  run(COMMAND ${APPSTREAMCLI} validate --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
endif()
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-data ${PREFIX}-empty)
