# Packaging: the settings a distributor may change (the KESTRINE_* cache variables). Debian's
# package itself is described in debian/, whose build gives the flags and the hardening.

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
# Install rules create folders as Debian wants them, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The About window's credit and contact lines, set by a distributor without touching the code.
set(KESTRINE_AUTHOR "its authors" CACHE STRING "The name after \"Created by: \" in the About window")
set(KESTRINE_CONTACT "not given" CACHE STRING "The e-mail address after \"Contact: \" in the About window")
