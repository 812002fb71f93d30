find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image libpng freetype2 harfbuzz fontconfig icu-uc icu-i18n openal sndfile)
pkg_check_modules(Service REQUIRED IMPORTED_TARGET sqlite3 libpq cpp-httplib)

# Every target shares one precompiled header, so they must all be compiled with the same definitions.
add_compile_options(${Engine_CFLAGS_OTHER} ${Service_CFLAGS_OTHER})
add_compile_definitions(VORLAPET_VERSION="${PROJECT_VERSION}")
include_directories(src)
link_libraries(spdlog::spdlog)
