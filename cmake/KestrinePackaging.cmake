# Packaging: the settings a distributor may change (the KESTRINE_* cache variables), the flags
# Debian builds its packages with, and the .deb that CPack makes of the install rules.

# make package: the package's build takes the flags that Debian builds its own packages with,
# hardening included, from this release's dpkg-buildflags, and maps the source and build folders
# away so that two builds of one commit in different folders give the same binary.
option(KESTRINE_DEB_BUILDFLAGS "Build with dpkg-buildflags' flags and hardening, as Debian packages are" OFF)
if(KESTRINE_DEB_BUILDFLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(deb_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    # Given after the build type's flags, so that Debian's -O2 is the one that counts. GCC takes
    # the last matching map first: the build folder's wins where it lies in the source folder.
    add_compile_options(${deb_CPPFLAGS} ${deb_CXXFLAGS}
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
    add_link_options(${deb_LDFLAGS})
    list(JOIN deb_CPPFLAGS " " cppflags)
    list(JOIN deb_CXXFLAGS " " cxxflags)
    list(JOIN deb_LDFLAGS " " ldflags)
    message(STATUS "dpkg-buildflags: ${cppflags} ${cxxflags} ${ldflags}")
endif()

# The identity under which desktops know the program: the desktop entry, the AppStream id and
# the icon's name. A distributor may change it; nothing else needs to follow.
set(KESTRINE_APP_ID "org.kestrine.Kestrine" CACHE STRING "Reverse-DNS id of the desktop entry, metadata and icon")
set(KESTRINE_HOMEPAGE_URL "https://kestrine.invalid" CACHE STRING
    "The project's home page, for the AppStream metadata")
set(KESTRINE_SCREENSHOT_BASE_URL "https://kestrine.invalid/docs" CACHE STRING
    "Where the screenshots of docs/ are published, for the AppStream metadata")
set(KESTRINE_ICON_SIZES 16 22 24 32 48 64 128 256)
# Debian and the FHS keep games' executables in games/ (/usr/games), which is on users' PATH.
set(KESTRINE_INSTALL_BINDIR games CACHE STRING "Where the executable is installed, relative to the prefix")
# The package's Maintainer, who answers for it. The default names no one: .invalid is a domain
# that cannot exist, so a distributor sets their own and nobody's address is made up.
set(KESTRINE_MAINTAINER "Kestrine local build <local-build@kestrine.invalid>" CACHE STRING
    "The .deb's Maintainer, as Name <address>")
set(KESTRINE_DEB_RELEASE 1 CACHE STRING "The Debian revision of the package, after the version")
# Install rules create folders as Debian wants them, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The About window's credit and contact lines, set by a distributor without touching the code.
set(KESTRINE_AUTHOR "its authors" CACHE STRING "The name after \"Created by: \" in the About window")
set(KESTRINE_CONTACT "not given" CACHE STRING "The e-mail address after \"Contact: \" in the About window")

# The face that the windows ask for by name where MS Sans Serif is missing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")

# make package: a .deb whose dependencies dpkg-shlibdeps reads off the executable.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrine)
set(CPACK_PACKAGE_VENDOR "${KESTRINE_AUTHOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rate a Halo player's skill from one match")
set(CPACK_PACKAGE_DESCRIPTION "After a Slayer match of Halo, type four numbers off the Post Game\n\
Carnage Report (score, max score, kills, deaths) and Kestrine tells the\n\
player's rank, from Level 1 Grunt up to Level 10 Spartan II.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KESTRINE_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTRINE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without qt6-wayland Qt falls back to X11 through XWayland on a Wayland desktop; without
# qt6-translations-l10n a translated program keeps Qt's own texts (the OK button, the fields'
# context menu) in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
