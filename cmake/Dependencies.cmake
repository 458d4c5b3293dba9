# Every library comes from a Debian package (scripts/setup.sh installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_ttf REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
# libnotify (desktop notifications) is opened at run time too: only its headers and GLib's here.
pkg_check_modules(LIBNOTIFY REQUIRED libnotify)
# Headers of the libraries opened at run time (platform/engine/SharedLibrary.h).
add_library(bp_late_headers INTERFACE)
target_include_directories(bp_late_headers INTERFACE ${CURL_INCLUDE_DIRS} ${SDL2_image_INCLUDE_DIRS}
                           ${LIBNOTIFY_INCLUDE_DIRS})
if(BP_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  # Tests serve HTTP on 127.0.0.1 with cpp-httplib (Debian ships it as a shared library).
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
