# Cooks the shell and every folder in levels/ into CONTENT_DIR.

set(COOK_CACHE ${CMAKE_BINARY_DIR}/cache CACHE PATH "Baked pictures and sounds, by content hash")
set(noto ${CMAKE_BINARY_DIR}/noto)
set(codes ${CMAKE_BINARY_DIR}/codes)

add_custom_command(
  OUTPUT ${noto}/bell.svg
  COMMAND ${CMAKE_SOURCE_DIR}/tools/fetch-noto ${noto}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/fetch-noto
  COMMENT "Fetching the Noto Emoji drawings")

file(GLOB_RECURSE kit CONFIGURE_DEPENDS art/* sound/* tools/cook/*.lua)

function(cook_folder name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.yaml ${folder}/*.svg ${folder}/*.abc ${folder}/*.lua)
  if(ARGN)
    set(options --codes ${ARGN})
  endif()
  add_custom_command(
    OUTPUT ${CONTENT_DIR}/${name}
    COMMAND cook ${folder} ${CONTENT_DIR}/${name} --noto ${noto} --cache ${COOK_CACHE} ${options}
    DEPENDS cook ${noto}/bell.svg ${kit} ${sources} ${ARGN}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Cooking ${name}")
  add_custom_target(${name}-content ALL DEPENDS ${CONTENT_DIR}/${name})
endfunction()

cook_folder(shell shell)

file(GLOB level_folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/levels levels/level*/walkthrough.play)
foreach(script ${level_folders})
  get_filename_component(level ${script} DIRECTORY)
  string(REPLACE "level" "" number ${level})
  add_custom_command(
    OUTPUT ${codes}/${level}.json
    COMMAND lockcodes ${number} ${codes}/${level}.json
    DEPENDS lockcodes
    COMMENT "Reading the codes of ${level}")
  cook_folder(${level} levels/${level} ${codes}/${level}.json)

  set(page ${CONTENT_DIR}/walkthroughs/${level})
  add_custom_command(
    OUTPUT ${page}/index.html
    COMMAND playtest --content ${CONTENT_DIR} --page ${page} levels/${script}
    DEPENDS playtest ${CONTENT_DIR}/shell ${CONTENT_DIR}/${level} levels/${script}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Writing the walkthrough page of ${level}")
  add_custom_target(${level}-page ALL DEPENDS ${page}/index.html)
  add_dependencies(${level}-page shell-content ${level}-content)
endforeach()
