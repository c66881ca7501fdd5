# Shared build rules: every area and package is one object library built the same way.

set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# A quick test build compiles to check, not to step through: line-level debug info (backtraces
# keep their files and lines) for everything, the libraries and programs under test at -Og
# under g++ (most of a batch's compile time was -O2's inlining and template code) and
# unoptimised under clang (whose -Og, its -O1, took half as long again as g++'s, and -O0 a
# third less), and the test code unoptimised. NDEBUG stays as configured, so the tests check
# the same code paths; `scripts/test --release` runs them over the -O2 build that ships.
set(ORV_TEST_OPTIONS ${ORV_WARNINGS})
if(ORV_QUICK_TEST_BUILD)
    set(library_optimisation -Og)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(library_optimisation -O0)
    endif()
    add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-g1>
                        $<$<CONFIG:RelWithDebInfo,Release>:${library_optimisation}>)
    list(APPEND ORV_TEST_OPTIONS -O0)
endif()

# The optimised and debug builds put each function in a section of its own, so that the
# program's link can lay out together the functions a start runs (src/App/CMakeLists.txt).
if(NOT ORV_QUICK_TEST_BUILD)
    add_compile_options(-ffunction-sections)
endif()

# clang records its inputs' modification times in a precompiled header and refuses the header
# when they differ, which they do in every fresh clone; and it takes the header through -Xclang
# arguments, whose absolute paths the compiler cache hashes as they are, so they go to it
# relative to the build folder. With both, the cache hands a clone a header another one built.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
    if(CMAKE_CXX_COMPILER_LAUNCHER)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/relative-build-paths.sh
                                        ${CMAKE_BINARY_DIR} ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
endif()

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
# Widget libraries also precompile the widget headers nearly all their files read.
set(ORV_WIDGETS_PCH
    ${ORV_QT_PCH}
    <QtGui/QColor>
    <QtGui/QFont>
    <QtGui/QPainter>
    <QtGui/QPalette>
    <QtWidgets/QBoxLayout>
    <QtWidgets/QLabel>
    <QtWidgets/QWidget>)

# Sources compile in unity batches: fewer compiler runs, each reading the precompiled header
# once. A name at file scope must therefore be unique within its library; UnityNameCheck (a test)
# fails when two sources of one batch declare a name in their anonymous namespaces or static.
set(ORV_UNITY_BATCH 16 CACHE STRING "Sources per unity batch; a very large value checks that every file of a target compiles with every other")
# A test file repeats far more of what its batch neighbours compile (GoogleTest's printers and
# matchers for every compared type) than a library's, so larger batches save more there; and only
# the suite's own program reads them, so an edit in a header rebuilds no more after them.
set(ORV_TEST_UNITY_BATCH 32 CACHE STRING "Sources per unity batch of a test suite (at least ORV_UNITY_BATCH)")

# Headers that most areas read. A batch depends on every header any of its sources reaches, so
# mixed in anywhere such a header reaches most batches; sorted by which of these they reach
# (cmake/unity_groups.py), a target's sources that read one share batches and the rest never
# depend on it. Without Python the sources keep their order. The sort is a configure's: a
# source that starts or stops reading one still builds, in the batch it had, until the next
# configure.
set(ORV_UNITY_APART_HEADERS
    src/Platform/Core/Result.h
    src/Platform/Core/Clock.h
    src/Platform/Async/CancellationToken.h
    src/Model/Common/RawValueEnum.h
    src/Model/Tasks/TaskScheduleDay.h
    src/DesignSystem/Tokens/AdaptiveColor.h
    src/Platform/Store/PersistentModel.h)
set(ORV_UNITY_GROUP_NONE 0)
if(Python3_Interpreter_FOUND)
    set(ORV_UNITY_GROUPS ${CMAKE_BINARY_DIR}/orv-unity-groups.cmake)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/unity_groups.py
                            ${ORV_UNITY_GROUPS} ${PROJECT_SOURCE_DIR} ${ORV_UNITY_APART_HEADERS}
                            -- src packages tests bench tools
                    COMMAND_ERROR_IS_FATAL ANY)
    include(${ORV_UNITY_GROUPS})
endif()

# orv_batch_sources(TARGET SOURCES [SIZE]): the target's .cpp files compile in generated batches
# of SIZE (ORV_UNITY_BATCH unless larger), in the order of their groups above, each including its
# sources by their path from the checkout's root. CMake's own unity files name them by absolute
# path, which no compiler cache setting takes out of a batch's key, so a clone in another folder
# missed every batch in the direct mode. The sources stay in the target, unbuilt, for the include
# check and for moc, which still reads them: a source that ends with `#include "moc_Name.cpp"`
# (its header's moc output) or "Name.moc" (its own) compiles that output inside its batch, and
# not again in the target's mocs_compilation.
function(orv_batch_sources name sources)
    set(size ${ORV_UNITY_BATCH})
    if(ARGC GREATER 2 AND ARGV2 GREATER size)
        set(size ${ARGV2})
    endif()
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set(grouped "")
    foreach(source ${sources})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        set(group "${ORV_UNITY_GROUP_${relative}}")
        if(group STREQUAL "")
            set(group "${ORV_UNITY_GROUP_NONE}")
        endif()
        list(APPEND grouped "${group}|${relative}")
    endforeach()
    list(SORT grouped COMPARE NATURAL)
    list(TRANSFORM grouped REPLACE "^[0-9]+\\|" "")
    list(LENGTH grouped total)
    set(batches "")
    set(start 0)
    while(start LESS total)
        list(SUBLIST grouped ${start} ${size} members)
        set(content "")
        foreach(relative ${members})
            string(APPEND content "#include \"${relative}\"\n")
        endforeach()
        list(LENGTH batches index)
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches/batch_${index}.cxx)
        # Written only when it changes, so that a new configure leaves built batches alone.
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
        list(APPEND batches ${batch})
        math(EXPR start "${start} + ${size}")
    endwhile()
    target_sources(${name} PRIVATE ${batches})
    set_property(GLOBAL APPEND PROPERTY ORV_UNITY_BATCHES ${batches})
endfunction()

# The batches this configure wrote, one a line in unity_batches.txt of the build folder, written
# once every target is declared: the unity name check reads these and passes over the batches a
# removed or renamed target or source left behind.
function(orv_write_unity_batch_list)
    get_property(batches GLOBAL PROPERTY ORV_UNITY_BATCHES)
    list(JOIN batches "\n" content)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/unity_batches.txt CONTENT "${content}\n" @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL orv_write_unity_batch_list)

# orv_mocs_without_precompiled_header(TARGET SOURCES): when each header of the target that moc
# reads has a source that ends with its moc output, the target's mocs_compilation is empty and
# compiles in milliseconds without the shared precompiled header, which takes seconds to load
# (and which its compiler cache hit hashed whole). A target with moc output left to
# mocs_compilation keeps the header: that output may lean on it.
function(orv_mocs_without_precompiled_header name sources)
    set(headers ${sources})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    foreach(header ${headers})
        file(STRINGS ${header} declares REGEX "^[ \t]*Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
        if(NOT declares)
            continue()
        endif()
        string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
        get_filename_component(base ${header} NAME_WE)
        set(included "")
        if(EXISTS ${source})
            file(STRINGS ${source} included REGEX "^#include \"moc_${base}\\.cpp\"" LIMIT_COUNT 1)
        endif()
        if(NOT included)
            return()
        endif()
    endforeach()
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# orv_compile_resources(TARGET SOURCES): the target's resource collections (.qrc) compile
# through cmake/ResourceSource.cmake, not AUTORCC, whose output names every file by absolute
# path and stamps it with its modification time, so that a clone elsewhere hits them too.
function(orv_compile_resources name sources)
    list(FILTER sources INCLUDE REGEX "\\.qrc$")
    get_target_property(rcc Qt6::rcc LOCATION)
    foreach(qrc ${sources})
        get_filename_component(resource ${qrc} NAME_WE)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}_resources/qrc_${resource}.cpp)
        execute_process(COMMAND ${rcc} --list ${qrc} OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
        string(REPLACE "\n" ";" listed "${listed}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -DRCC=$<TARGET_FILE:Qt6::rcc> -DQRC=${qrc} -DNAME=${resource}
                    -DOUTPUT=${output} -DROOT=${PROJECT_SOURCE_DIR}
                    -P ${PROJECT_SOURCE_DIR}/cmake/ResourceSource.cmake
            DEPENDS ${qrc} ${listed} ${PROJECT_SOURCE_DIR}/cmake/ResourceSource.cmake
            COMMENT "Compiling the resources of ${qrc}")
        # Data arrays and a registration call: the precompiled header would only slow it down.
        set_source_files_properties(${output} PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
        target_sources(${name} PRIVATE ${output})
    endforeach()
endfunction()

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

# orv_export_font_matches(TARGET): the program of TARGET exports the fontconfig substitution and
# match it defines (Platform/Desktop/FontMatchesAhead.h), so that the calls of Qt's font database
# reach its own before fontconfig's, where the answers worked out ahead are taken.
function(orv_export_font_matches name)
    target_link_options(${name} PRIVATE -Wl,--export-dynamic-symbol=FcConfigSubstitute
                        -Wl,--export-dynamic-symbol=FcFontMatch)
endfunction()

# orv_add_library(NAME [DIRS dir ...] [LINKS ...])
# One library from the sources under the current folder, or only under the DIRS named;
# src is the include root.
function(orv_add_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
    set(roots ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARG_DIRS)
        list(TRANSFORM ARG_DIRS PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE roots)
    endif()
    set(sources "")
    foreach(root ${roots})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h ${root}/*.qrc)
        list(APPEND sources ${found})
    endforeach()
    orv_add_sources_library(${name} "${sources}" ${ARG_LINKS})
endfunction()

# orv_share_precompiled_header(TARGET HOST_PROPERTY HEADERS): the first target of a kind
# precompiles HEADERS and every later one reuses that header, so each kind builds it once.
function(orv_share_precompiled_header name host_property headers)
    get_property(host GLOBAL PROPERTY ${host_property})
    if(host)
        target_precompile_headers(${name} REUSE_FROM ${host})
    else()
        target_precompile_headers(${name} PRIVATE ${headers})
        set_property(GLOBAL PROPERTY ${host_property} ${name})
    endif()
endfunction()

# orv_add_sources_library(NAME SOURCES LINKS...): one object library from a list of sources;
# one that links QtWidgets precompiles the widget headers too. An object library has no archive
# step between its objects and the programs (an edit to a header every library reads ran one
# archive per library), but its objects go only into a target that links it directly:
# orv_link_reached_objects() below links each program with every library it reaches. A program
# therefore takes every object of those libraries, not only the ones it calls into, so a library
# declares in LINKS every library its code calls, even one only a program reaching both used to
# bring.
function(orv_add_sources_library name sources)
    orv_refresh_autogen_when_sources_change(${name} "${sources}")
    add_library(${name} OBJECT ${sources})
    target_compile_options(${name} PRIVATE ${ORV_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if("Qt6::Widgets" IN_LIST ARGN)
        orv_share_precompiled_header(${name} ORV_WIDGETS_PCH_HOST "${ORV_WIDGETS_PCH}")
    else()
        orv_share_precompiled_header(${name} ORV_CORE_PCH_HOST "${ORV_QT_PCH}")
    endif()
    orv_batch_sources(${name} "${sources}")
    orv_mocs_without_precompiled_header(${name} "${sources}")
    orv_compile_resources(${name} "${sources}")
endfunction()

# orv_add_area(NAME [WIDGET_DIRS dir ...] [EXCLUDE_DIRS dir ...] [LOGIC_LINKS ...] [WIDGET_LINKS ...])
# An area is two libraries: NAME, its logic (state, page models, coordinators, rules), which
# never links QtWidgets, so a widget include in a page model fails the build; and NAMEWidgets,
# the widgets that draw that logic, from the folders in WIDGET_DIRS (default: Widgets) and
# linking NAME. Folders in EXCLUDE_DIRS (a program's entry) join neither. A half with no
# sources is left out.
function(orv_add_area name)
    cmake_parse_arguments(ARG "" "" "WIDGET_DIRS;EXCLUDE_DIRS;LOGIC_LINKS;WIDGET_LINKS" ${ARGN})
    if(NOT ARG_WIDGET_DIRS)
        set(ARG_WIDGET_DIRS Widgets)
    endif()
    file(GLOB_RECURSE logic_sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    foreach(excluded ${ARG_EXCLUDE_DIRS})
        list(FILTER logic_sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    set(widget_sources ${logic_sources})
    list(TRANSFORM ARG_WIDGET_DIRS PREPEND "^${CMAKE_CURRENT_SOURCE_DIR}/")
    list(TRANSFORM ARG_WIDGET_DIRS APPEND "/")
    list(JOIN ARG_WIDGET_DIRS "|" widget_pattern)
    list(FILTER widget_sources INCLUDE REGEX "${widget_pattern}")
    list(FILTER logic_sources EXCLUDE REGEX "${widget_pattern}")
    if(logic_sources)
        orv_add_sources_library(${name} "${logic_sources}" ${ARG_LOGIC_LINKS})
        list(PREPEND ARG_WIDGET_LINKS ${name})
    endif()
    if(widget_sources)
        orv_add_sources_library(${name}Widgets "${widget_sources}" ${ARG_WIDGET_LINKS} Qt6::Widgets)
    endif()
endfunction()

# One CTest test per GoogleTest suite of the executable, each running the suite's cases in one
# process, written when CTest starts from the executable's own list of cases (so a new suite or
# case needs no edit here): cmake/SuiteTests.cmake. LOCK_ALL: a lock every test holds; the cases
# that DISPLAY_PATTERNS or KEYRING_PATTERNS name run apart under their lock.
function(orv_discover_suites name labels platform)
    cmake_parse_arguments(ARG "" "LOCK_ALL" "DISPLAY_PATTERNS;KEYRING_PATTERNS" ${ARGN})
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(tests_file ${base}_suites.cmake)
    set(include_file ${base}_suites_include.cmake)
    set(executable $<TARGET_FILE:${name}>)
    string(CONCAT content
        "if(EXISTS [==[${executable}]==])\n"
        "  if(NOT EXISTS [==[${tests_file}]==] OR\n"
        "     NOT [==[${tests_file}]==] IS_NEWER_THAN [==[${executable}]==] OR\n"
        "     NOT [==[${tests_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
        "    include([==[${PROJECT_SOURCE_DIR}/cmake/SuiteTests.cmake]==])\n"
        "    orv_write_suite_tests(EXECUTABLE [==[${executable}]==] OUTPUT [==[${tests_file}]==]\n"
        "      WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==] PLATFORM ${platform}\n"
        "      LABELS ${labels} LOCK_ALL [==[${ARG_LOCK_ALL}]==]\n"
        "      DISPLAY_PATTERNS [==[${ARG_DISPLAY_PATTERNS}]==]\n"
        "      KEYRING_PATTERNS [==[${ARG_KEYRING_PATTERNS}]==])\n"
        "  endif()\n"
        "  include([==[${tests_file}]==])\n"
        "else()\n"
        "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
        "endif()\n")
    file(GENERATE OUTPUT ${include_file} CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
    # The platform the suite takes when started by hand as well (tests/support/TestMain.cpp).
    file(GENERATE OUTPUT ${base}_platform.txt CONTENT "${platform}\n")
endfunction()

# orv_add_test_suite(NAME [PLATFORM qpa] [LABELS ...] [LINKS ...] [DISPLAY_TESTS pattern ...]
#                    [KEYRING_TESTS pattern ...] [EXCLUDE_DIRS dir ...])
# One GoogleTest executable per area, from the sources under the current folder but those in
# EXCLUDE_DIRS (another suite's); each GoogleTest suite becomes one CTest test. Widgets draw
# offscreen unless PLATFORM names another Qt platform (xcb: the test script's X server).
# DISPLAY_TESTS names, as GoogleTest filter patterns, the cases of an offscreen suite that
# still grab keys or take the focus on that X server; KEYRING_TESTS those that use the test
# script's Secret Service, which one process at a time may clear and fill (two at once
# remove each other's items, and have left the keyring daemon answering no one).
function(orv_add_test_suite name)
    cmake_parse_arguments(ARG "" "PLATFORM" "LABELS;LINKS;DISPLAY_TESTS;KEYRING_TESTS;EXCLUDE_DIRS"
        ${ARGN})
    if(NOT ARG_PLATFORM)
        set(ARG_PLATFORM offscreen)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(excluded ${ARG_EXCLUDE_DIRS})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    orv_refresh_autogen_when_sources_change(${name} "${sources}")
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${ORV_TEST_OPTIONS})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} TestMain GTest::gtest GTest::gmock)
    # One precompiled header for every suite, built once with the test support library.
    target_precompile_headers(${name} REUSE_FROM TestSupport)
    # Batched like the libraries; a batch includes test files into one another, so GCC would
    # take each file's fixtures in the anonymous namespace for a header's.
    orv_batch_sources(${name} "${sources}" ${ORV_TEST_UNITY_BATCH})
    orv_mocs_without_precompiled_header(${name} "${sources}")
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    # Pictures of the screens, for a person to look at. Relative to the suite's folder, where
    # CTest runs it, so that no absolute path reaches the compiler cache's key.
    file(RELATIVE_PATH renders ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_BINARY_DIR}/screen-renders)
    target_compile_definitions(${name} PRIVATE ORV_RENDER_DIR="${renders}")
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    # Windows on the one X server take the input focus from each other, a tooltip or a drag
    # waits for its window to be active, and a key grab is the whole server's: those tests
    # run one at a time.
    set(lock_all "")
    if(ARG_PLATFORM STREQUAL "xcb")
        set(lock_all x-display-focus)
    endif()
    orv_discover_suites(${name} "${ARG_LABELS}" ${ARG_PLATFORM} LOCK_ALL "${lock_all}"
        DISPLAY_PATTERNS ${ARG_DISPLAY_TESTS} KEYRING_PATTERNS ${ARG_KEYRING_TESTS})
endfunction()

# orv_link_reached_objects(): called once every target exists. Links each program of ours
# directly with every object library of ours it reaches through the links of its libraries,
# public or private (CMake passes on their usage requirements and outside libraries, but puts an
# object library's objects only into the targets that name it). A library named both directly
# and through another still gives its objects once.
function(orv_link_reached_objects)
    orv_targets_under(ours ${PROJECT_SOURCE_DIR})
    foreach(program ${ours})
        get_target_property(type ${program} TYPE)
        if(NOT type STREQUAL "EXECUTABLE")
            continue()
        endif()
        get_property(direct TARGET ${program} PROPERTY LINK_LIBRARIES)
        set(queue ${direct})
        set(reached "")
        while(NOT queue STREQUAL "")
            list(POP_FRONT queue link)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" link "${link}")
            if(NOT link IN_LIST ours OR link IN_LIST reached)
                continue()
            endif()
            get_target_property(link_type ${link} TYPE)
            if(NOT link_type STREQUAL "OBJECT_LIBRARY")
                continue()
            endif()
            list(APPEND reached ${link})
            get_property(next TARGET ${link} PROPERTY INTERFACE_LINK_LIBRARIES)
            list(APPEND queue ${next})
        endwhile()
        list(REMOVE_ITEM reached ${direct})
        if(reached)
            target_link_libraries(${program} PRIVATE ${reached})
        endif()
    endforeach()
endfunction()

# The program's modules: shared objects it loads on first use rather than link, so that their
# libraries are not loaded and relocated at every start. They sit where the program looks for
# them, relative to its own folder, the same in the build tree as once installed (bin/ and
# lib/orv-velmo/ under the prefix; Platform/Core/ProgramModules).
include(GNUInstallDirs)
file(RELATIVE_PATH ORV_PROGRAM_MODULES_DIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/orv-velmo)

# orv_add_program_module(NAME OBJECTS library SOURCES ... LINKS ...): the module NAME, made of
# the object library OBJECTS of SOURCES (position independent, for the module; a fuzz target or a
# benchmark may link it directly), which links LINKS publicly: of our own libraries only their
# interfaces and values, which are headers alone, as the module takes none of their objects.
# Without the core precompiled header, which is built for programs. Only the module's entry is
# exported; it resolves nothing against the program, and needs only the libraries its own code
# calls.
function(orv_add_program_module name)
    cmake_parse_arguments(ARG "" "OBJECTS" "SOURCES;LINKS" ${ARGN})
    add_library(${ARG_OBJECTS} OBJECT ${ARG_SOURCES})
    target_compile_options(${ARG_OBJECTS} PRIVATE ${ORV_WARNINGS})
    target_include_directories(${ARG_OBJECTS} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${ARG_OBJECTS} PUBLIC ${ARG_LINKS})
    set_target_properties(${ARG_OBJECTS} PROPERTIES POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON AUTOMOC OFF)
    add_library(${name} MODULE)
    target_link_libraries(${name} PRIVATE ${ARG_OBJECTS})
    target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--as-needed)
    set_target_properties(${name} PROPERTIES PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/src/App/${ORV_PROGRAM_MODULES_DIR})
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orv-velmo)
endfunction()
