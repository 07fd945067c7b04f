# The system's libraries. scripts/packages.txt names the packages that hold them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer libmpg123 libpng libdeflate libturbojpeg glesv2 egl freetype2 harfbuzz libunibreak pugixml libcurl libzip zlib)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# The game itself needs only what is above. What follows is for those who work on it: a player's build goes without,
# and scripts/test asks for all of it, so that nothing it covers is left out unnoticed.
option(OMBREL_DEVELOPER "Require the tests, the shared library and the benchmark's outside yardstick" OFF)
if(OMBREL_DEVELOPER)
    set(developer_need REQUIRED)
else()
    set(developer_need QUIET)
endif()

# The tests.
find_package(GTest ${developer_need})

# A yardstick for the benchmark.
pkg_check_modules(Plist ${developer_need} IMPORTED_TARGET libplist-2.0)

# For the shared library and its tests; the desktop program links none of it. The JDK is the one that javac belongs to.
find_package(Java ${developer_need} COMPONENTS Development)
if(Java_FOUND)
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
    find_package(JNI ${developer_need} COMPONENTS JVM)
endif()

# The system's interpreter, not one from PATH: it is the one that sees the packaged modules.
find_program(PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
