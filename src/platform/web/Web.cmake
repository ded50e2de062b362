# The game for the browser: WebAssembly over the static libraries that scripts/web/build-libs.sh
# builds from Debian's sources (PR_WEB_PREFIX). Emscripten's own downloadable ports are never
# used: every library is linked by path.
set(PR_WEB_PREFIX "" CACHE PATH "Install prefix of the browser build's libraries")
if(NOT EXISTS "${PR_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "PR_WEB_PREFIX must name the libraries built by scripts/web/build-libs.sh")
endif()
set(PR_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)

# The browser's host sources join the host layer (src/CMakeLists.txt); the ICU culture text and
# the desktop window loop have browser counterparts; the entry point is the program's own.
set(PR_HOST_FOLDERS platform/web)
set(PR_PLATFORM_EXCLUDE ${CMAKE_SOURCE_DIR}/src/platform/services/DateTimeText.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/host/WindowHost.cpp ${PR_WEB_DIR}/WebMain.cpp)

add_library(pr_web_deps INTERFACE)
target_include_directories(pr_web_deps SYSTEM INTERFACE ${PR_WEB_DIR}/compat
                           ${PR_WEB_PREFIX}/include ${PR_WEB_PREFIX}/include/SDL2)
target_compile_options(pr_web_deps INTERFACE -fwasm-exceptions -sUSE_SDL=0
                       "SHELL:-include ${PR_WEB_DIR}/compat/WebCompat.h"
                       -Wno-deprecated-experimental-coroutine)
target_compile_definitions(pr_web_deps INTERFACE PR_SOURCE_DIR="/")
target_link_libraries(pr_web_deps INTERFACE
  ${PR_WEB_PREFIX}/lib/libSDL2_ttf.a ${PR_WEB_PREFIX}/lib/libharfbuzz.a
  ${PR_WEB_PREFIX}/lib/libfreetype.a ${PR_WEB_PREFIX}/lib/libSDL2_image.a
  ${PR_WEB_PREFIX}/lib/libSDL2_mixer.a ${PR_WEB_PREFIX}/lib/libSDL2.a
  ${PR_WEB_PREFIX}/lib/libbox2d.a)

# The program: WebMain.cpp over the layers (called from src/CMakeLists.txt once they exist).
function(pr_add_web_program)
  # '$' names cannot pass through CMake's command line unharmed: they go in a response file.
  file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp
       "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  set(PR_FONTS /usr/share/fonts/truetype/dejavu)
  add_executable(pocket-riddles ${PR_WEB_DIR}/WebMain.cpp)
  target_link_libraries(pocket-riddles PRIVATE pr_game pr_platform)
  # .js, .wasm and .data at the top of the build folder, where scripts/build-web.sh takes them.
  set_target_properties(pocket-riddles PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_options(pocket-riddles PRIVATE
    -fwasm-exceptions -sUSE_SDL=0 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
    "SHELL:-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_pr_web_run_script,_pr_web_page_hidden,_pr_web_frame_stats,_pr_web_probe,_pr_web_probe_object"
    "SHELL:-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,allocateUTF8"
    "@${CMAKE_BINARY_DIR}/web-link.rsp"
    "SHELL:--pre-js ${PR_WEB_DIR}/web-cultures.js" "SHELL:--pre-js ${PR_WEB_DIR}/web-pre.js" "SHELL:--js-library ${PR_WEB_DIR}/web-library.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    # Notes and the recorded solutions and wrong answers are for people and the level tools.
    "SHELL:--exclude-file *.md" "SHELL:--exclude-file *.solution" "SHELL:--exclude-file *.wrong"
    "SHELL:--preload-file ${PR_FONTS}/DejaVuSans.ttf@${PR_FONTS}/DejaVuSans.ttf"
    "SHELL:--preload-file ${PR_FONTS}/DejaVuSans-Bold.ttf@${PR_FONTS}/DejaVuSans-Bold.ttf")
  set_property(TARGET pocket-riddles APPEND PROPERTY LINK_DEPENDS
               ${PR_WEB_DIR}/web-cultures.js ${PR_WEB_DIR}/web-pre.js ${PR_WEB_DIR}/web-library.js)
endfunction()
