# The WebAssembly build (configured with emcmake): the engine, the game and the web backend as
# bunnytap.js + bunnytap.wasm with the content in two packs, gathered in site/ with the page
# (site/finish_site.py names each file by its content), and the engine, game and script
# tests as programs that node runs. Debian's host headers are not on the include path: the few
# header-only libraries are reached through a folder of links made here.
set(web_includes ${CMAKE_BINARY_DIR}/host-includes)
file(MAKE_DIRECTORY ${web_includes})
file(CREATE_LINK /usr/include/nlohmann ${web_includes}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_includes})
# The game runs on the browser's main thread only.
add_library(Threads::Threads INTERFACE IMPORTED)

# Readers report bad content by catching the JSON library's exceptions.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_subdirectory(engine)
add_subdirectory(platform/headless)
add_subdirectory(game)

# The stores that need no SQLite.
add_library(bt_prefs STATIC platform/prefs/MemoryPrefs.cpp)
bunnytap_headers(bt_prefs ${CMAKE_SOURCE_DIR}/platform/prefs)
target_link_libraries(bt_prefs PUBLIC bt_engine)
bunnytap_warnings(bt_prefs)
bunnytap_library(bt_script ${CMAKE_SOURCE_DIR}/app/script)
target_link_libraries(bt_script PUBLIC bt_headless bt_prefs bt_engine)

add_subdirectory(platform/web)

# Tests under node (without its fetch, which this emscripten's loader mistakes for a browser's),
# on the real file system. Each layer's test files are taken from its folder alone: those that
# need the SQLite store live in its sqlite/ folder, for the desktop build. A test that needs what
# this build lacks (threads, the desktop's floating point) says so (tests/support/BuildNeeds.h)
# and is skipped here.
enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
function(bunnytap_web_tests name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE bt_script bt_game bt_prefs bt_headless bt_engine gtest gtest_main gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE BUNNYTAP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    BUNNYTAP_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # The same optimised objects as the program's, linked without the whole-program optimisation
  # that makes up most of an optimised link's time (the last -O given to the link counts).
  target_link_options(${name} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -O1)
  add_test(NAME web_${name} COMMAND node --no-experimental-fetch ${CMAKE_CURRENT_BINARY_DIR}/${name}.js)
endfunction()
bunnytap_web_tests(engine_tests ${CMAKE_SOURCE_DIR}/tests/engine)
bunnytap_web_tests(game_tests ${CMAKE_SOURCE_DIR}/tests/game)
bunnytap_web_tests(script_tests ${CMAKE_SOURCE_DIR}/tests/app/script)
bunnytap_precompile(LIBRARIES bt_engine bt_game bt_script TESTS engine_tests game_tests script_tests)

# The program and its page, gathered in site/: a static web server serves that folder as it is.
set(BUNNYTAP_WEB_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc:3" CACHE STRING
  "The font the page's font is cut from, FILE:INDEX (Noto Sans CJK TC from fonts-noto-cjk)")
set(BUNNYTAP_FONT_PYTHON "/usr/bin/python3" CACHE FILEPATH "A Python with fontTools (Debian's python3-fonttools)")
set(site ${CMAKE_BINARY_DIR}/site)
set(web_scripts ${CMAKE_CURRENT_LIST_DIR}/site)
set(program_dir ${CMAKE_BINARY_DIR}/program)
set(pack_dir ${CMAKE_BINARY_DIR}/content-packs)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
file(GLOB_RECURSE page_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/page/*)
file(GLOB_RECURSE game_text_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h)

# The program alone: the page downloads the content, the wasm and the font itself, with one
# progress bar, and writes the content into the program's file system.
add_executable(bunnytap ${CMAKE_SOURCE_DIR}/app/web/WebMain.cpp ${CMAKE_SOURCE_DIR}/app/web/CodeWarmUp.cpp)
bunnytap_headers(bunnytap ${CMAKE_SOURCE_DIR}/app EXCEPT script)
target_link_libraries(bunnytap PRIVATE bt_script bt_game bt_web bt_prefs bt_headless bt_engine)
target_link_options(bunnytap PRIVATE -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free)
set_target_properties(bunnytap PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${program_dir}
  LINK_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/js/library_bunnytap.js;${CMAKE_CURRENT_LIST_DIR}/js/library_canvas.js;${CMAKE_CURRENT_LIST_DIR}/js/library_draw_worker.js;${CMAKE_CURRENT_LIST_DIR}/js/library_pictures.js;${CMAKE_CURRENT_LIST_DIR}/js/library_away.js;${CMAKE_CURRENT_LIST_DIR}/js/library_saves.js;${CMAKE_CURRENT_LIST_DIR}/js/library_share.js")
bunnytap_warnings(bunnytap)

add_custom_command(OUTPUT ${pack_dir}/content-1.pack ${pack_dir}/content-2.pack
  COMMAND ${BUNNYTAP_FONT_PYTHON} ${web_scripts}/pack_content.py ${CMAKE_SOURCE_DIR}/content
    ${web_scripts}/first_part.txt ${pack_dir}
  DEPENDS ${web_scripts}/pack_content.py ${web_scripts}/first_part.txt ${content_files}
  COMMENT "Packing the content for the browser")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/font.woff2
  COMMAND ${BUNNYTAP_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/webfont/make_webfont.py ${BUNNYTAP_WEB_FONT}
    ${CMAKE_BINARY_DIR}/font.woff2 ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/game ${CMAKE_CURRENT_LIST_DIR}/page
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/webfont/make_webfont.py ${content_files} ${game_text_files} ${page_files}
  COMMENT "Cutting the page's font to the game's characters")
add_custom_target(web_site ALL
  COMMAND ${BUNNYTAP_FONT_PYTHON} ${web_scripts}/finish_site.py ${CMAKE_CURRENT_LIST_DIR}/page ${program_dir}
    ${pack_dir} ${CMAKE_BINARY_DIR}/font.woff2 ${CMAKE_SOURCE_DIR}/content/Image/Anim/Idle.png ${site}
  DEPENDS bunnytap ${pack_dir}/content-1.pack ${CMAKE_BINARY_DIR}/font.woff2 ${page_files} ${web_scripts}/finish_site.py
  COMMENT "Gathering the page in ${site}")
bunnytap_web_tests(web_backend_tests ${CMAKE_SOURCE_DIR}/tests/web/backend)
target_link_libraries(web_backend_tests PRIVATE bt_web)
