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

# orv_add_library(NAME DIR [LINKS ...])
# Collects the sources under DIR, exposes the parent of src/<Area> as the include root.
function(orv_add_library name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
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
        PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 300
                   ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XCTestConfigurationFilePath=ctest")
endfunction()
