# The art is drawn, and the content files, the texts and the sounds are checked, whenever they have changed, so that
# neither the game nor its package is made from content that ./check refuses.

# The files under a folder, and a list of their names, which changes when one of them is removed.
function(find_content result list_name)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  file(CONFIGURE OUTPUT ${list_name}.list CONTENT "@files@" @ONLY)
  set(${result} ${files} "${PROJECT_BINARY_DIR}/${list_name}.list" PARENT_SCOPE)
endfunction()

function(draw_art content out)
  find_content(inputs ${out} "${content}/*.svg" "tools/art/*.py")
  add_custom_command(
    OUTPUT ${out}/pictures.json
    COMMAND "${PYTHON}" "${PROJECT_SOURCE_DIR}/tools/art/art.py" build "${PROJECT_SOURCE_DIR}/${content}" ${out}
    DEPENDS ${inputs}
    COMMENT "Drawing the art in ${content}"
    VERBATIM)
endfunction()

draw_art(content art)
draw_art(tests/content test_art)
add_custom_target(art ALL DEPENDS art/pictures.json test_art/pictures.json)

function(check_content_in_every_build)
  if(NOT TARGET check_content)
    return()
  endif()
  find_content(inputs content "content/*" "tests/content/*")
  add_custom_command(
    OUTPUT content.checked
    COMMAND check_content
    COMMAND "${CMAKE_COMMAND}" -E touch content.checked
    DEPENDS check_content art ${inputs}
    COMMENT "Checking the content files"
    VERBATIM)
  add_custom_target(checked_content ALL DEPENDS content.checked)
endfunction()

# The code names texts and sounds too. The checks run as ./check runs them.
set(CODE_THAT_NAMES_CONTENT game/*.h game/*.cpp services/*.h services/*.cpp framework/*.h framework/*.cpp)

function(check_in_every_build check)
  find_content(inputs ${check} ${CODE_THAT_NAMES_CONTENT} ${ARGN})
  set(script "${PROJECT_SOURCE_DIR}/tools/checks/${check}")
  add_custom_command(
    OUTPUT ${check}.checked
    COMMAND "${script}"
    COMMAND "${CMAKE_COMMAND}" -E touch ${check}.checked
    DEPENDS "${script}" ${inputs}
    COMMENT "Checking the ${check}"
    VERBATIM)
  add_custom_target(checked_${check} ALL DEPENDS ${check}.checked)
endfunction()

check_in_every_build(texts "content/*.yaml" "content/*.json" "content/*.txt")
check_in_every_build(sounds "content/sound/*" "tools/sound/*.py")
