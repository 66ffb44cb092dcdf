# The Debian package, made by CPack from what the build installs:
#   scripts/make-deb   (a Release build for /usr with Debian's build flags)
# gives hooptally_<version>_amd64.deb.

# The package's change log names the version it describes; one that does not
# match the project's would be shipped under the wrong number.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^hooptally \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with \"${changelog_head}\", "
                      "not an entry for version ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hooptally)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "HOOPTALLY maintainers <maintainers@users.noreply.c-seed-0ac1ba17.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "basketball statistics and reports in a text terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "HOOPTALLY keeps the records of basketball teams: rosters, schedules,
quarter-by-quarter scores, opponent statistics and each player's statistics.
It prints four reports from them (team game, team season games, team season
players and player season) to the screen, a printer or a file.

The program runs in a terminal of 80x25 or larger with a menu bar, dialogs
and movable windows, driven by keyboard and mouse; its data are plain text
files. hooptally-report writes the same reports to standard output for
scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# hooptally-report opens these when it writes a workbook or a database
# (dlopen), so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxlsxwriter4, libsqlite3-0")
# The printer is reached through lp when nothing else is set.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
