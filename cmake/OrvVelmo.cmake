# Shared build rules: every area and package is one static library built the same way.

set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Headers heavy enough to be worth precompiling once per library.
set(ORV_QT_PCH
    <QtCore/QByteArray>
    <QtCore/QDateTime>
    <QtCore/QHash>
    <QtCore/QList>
    <QtCore/QObject>
    <QtCore/QString>
    <QtCore/QVariant>
    <functional>
    <memory>
    <optional>
    <vector>)

# AUTOMOC misses a new Q_OBJECT header in an already-built target; when the globbed source
# list changes, drop the target's autogen stamp so moc runs over everything again.
function(orv_refresh_autogen_when_sources_change name sources)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
    string(JOIN "\n" listed ${sources})
    set(previous "")
    if(EXISTS ${list_file})
        file(READ ${list_file} previous)
    endif()
    if(NOT previous STREQUAL listed)
        file(WRITE ${list_file} "${listed}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
endfunction()

# orv_add_library(NAME DIR [LINKS ...])
# Collects the sources under DIR, exposes the parent of src/<Area> as the include root.
function(orv_add_library name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    orv_refresh_autogen_when_sources_change(${name} "${sources}")
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${ORV_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ORV_QT_PCH})
endfunction()

# orv_add_test_suite(NAME [LABELS ...] [LINKS ...])
# One GoogleTest executable per area; each test case becomes one CTest test.
function(orv_add_test_suite name)
    cmake_parse_arguments(ARG "" "" "LABELS;LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    orv_refresh_autogen_when_sources_change(${name} "${sources}")
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${ORV_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} TestSupport GTest::gtest GTest::gmock)
    target_precompile_headers(${name} PRIVATE ${ORV_QT_PCH} <gtest/gtest.h>)
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        # One variable per property: the discovered tests' property list would split a
        # list of two at its semicolon.
        PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 300
                   ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                   ENVIRONMENT_MODIFICATION "XCTestConfigurationFilePath=set:ctest")
endfunction()
