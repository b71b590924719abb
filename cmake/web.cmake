# The browser build's libraries (Emscripten, no downloadable ports): the
# header-only ones from the system's packages through a private include
# folder (only their own folders, never /usr/include whole, whose C library
# is not the browser's), and Bullet and Dear ImGui compiled from Debian's
# source packages, which scripts/web_sources.sh unpacks under
# <build>/deps/src at the installed packages' versions.
set(GW_WEB_DEPS ${CMAKE_BINARY_DIR}/deps CACHE PATH "where scripts/web_sources.sh put the sources")
set(gw_src ${GW_WEB_DEPS}/src)
foreach(lib bullet imgui)
  if(NOT EXISTS ${gw_src}/${lib}.version)
    message(FATAL_ERROR "no ${lib} sources in ${gw_src}: run scripts/web_sources.sh ${CMAKE_BINARY_DIR} (scripts/web.sh does)")
  endif()
  file(STRINGS ${gw_src}/${lib}.version gw_${lib}_version LIMIT_COUNT 1)
  message(STATUS "web: ${lib} ${gw_${lib}_version} from Debian's source package")
endforeach()

set(gw_inc ${GW_WEB_DEPS}/include)
file(MAKE_DIRECTORY ${gw_inc})
foreach(dir nlohmann glm CLI stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "web: /usr/include/${dir} is missing (scripts/setup.sh installs it)")
  endif()
  if(NOT EXISTS ${gw_inc}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${gw_inc}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${gw_inc})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${gw_inc})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${gw_inc})
# No threads in the browser: host/core/worker.h runs background tasks inline.
add_library(Threads::Threads INTERFACE IMPORTED)

# Bullet: its three single-file builds of the parts the game uses.
add_library(gw_bullet STATIC
  ${gw_src}/bullet/src/btLinearMathAll.cpp
  ${gw_src}/bullet/src/btBulletCollisionAll.cpp
  ${gw_src}/bullet/src/btBulletDynamicsAll.cpp)
target_include_directories(gw_bullet SYSTEM PUBLIC ${gw_src}/bullet/src)
target_compile_options(gw_bullet PRIVATE -w)
add_library(PkgConfig::BULLET ALIAS gw_bullet)

# Dear ImGui and its OpenGL 3 backend (WebGL 2 through "#version 300 es").
add_library(gw_imgui STATIC
  ${gw_src}/imgui/imgui.cpp ${gw_src}/imgui/imgui_draw.cpp ${gw_src}/imgui/imgui_tables.cpp
  ${gw_src}/imgui/imgui_widgets.cpp ${gw_src}/imgui/backends/imgui_impl_opengl3.cpp)
target_include_directories(gw_imgui SYSTEM PUBLIC ${gw_src}/imgui ${gw_src})
target_compile_definitions(gw_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_compile_options(gw_imgui PRIVATE -w)
add_library(PkgConfig::GW_IMGUI ALIAS gw_imgui)
add_library(PkgConfig::GW_STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::GW_STB SYSTEM INTERFACE ${gw_inc}/stb)

# Emscripten's JavaScript tools need Debian's acorn (node-acorn, in
# /usr/share/nodejs), which a node from elsewhere does not look for.
if(EXISTS /usr/share/nodejs/acorn)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")
endif()
