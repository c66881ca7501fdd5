# Run by CTest as it starts (through the suite's include file): lists the cases of a GoogleTest
# executable and writes one CTest test per suite, each running that suite's cases in one
# process. The cases that a lock pattern names run apart, as a test of their own that holds the
# lock. A case that fails is named in the test's output, as GoogleTest reports it.

# A GoogleTest filter pattern (`*`, `?`) as a regular expression over the whole name.
function(orv_filter_regex pattern out)
    string(REGEX REPLACE "([][.+^$(){}|\\\\])" "\\\\\\1" regex "${pattern}")
    string(REPLACE "*" ".*" regex "${regex}")
    string(REPLACE "?" "." regex "${regex}")
    set(${out} "^${regex}$" PARENT_SCOPE)
endfunction()

function(orv_matches_any name patterns out)
    foreach(pattern ${patterns})
        orv_filter_regex("${pattern}" regex)
        if(name MATCHES "${regex}")
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# orv_write_suite_tests(EXECUTABLE exe OUTPUT file WORKING_DIRECTORY dir LABELS ... PLATFORM qpa
#                       [LOCK_ALL lock] [DISPLAY_PATTERNS ...] [KEYRING_PATTERNS ...])
function(orv_write_suite_tests)
    cmake_parse_arguments(ARG "" "EXECUTABLE;OUTPUT;WORKING_DIRECTORY;PLATFORM;LOCK_ALL"
        "LABELS;DISPLAY_PATTERNS;KEYRING_PATTERNS" ${ARGN})
    # Listed offscreen: a suite on the X server must still list its cases where there is none.
    # (CTest runs this with no cmake at hand, so the variable is set around the call.)
    set(platform "$ENV{QT_QPA_PLATFORM}")
    set(ENV{QT_QPA_PLATFORM} offscreen)
    execute_process(COMMAND "${ARG_EXECUTABLE}" --gtest_list_tests
        WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}" TIMEOUT 60
        OUTPUT_VARIABLE listing RESULT_VARIABLE result)
    set(ENV{QT_QPA_PLATFORM} "${platform}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Listing the cases of ${ARG_EXECUTABLE} failed (${result}):\n${listing}")
    endif()
    # Cases and suites never hold a semicolon or a bracket; their comments may.
    string(REGEX REPLACE "[][;]" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")

    set(suites "")
    set(suite "")
    foreach(line ${lines})
        if(line MATCHES "^  ([^ ]+)")
            set(name "${suite}.${CMAKE_MATCH_1}")
            orv_matches_any("${name}" "${ARG_DISPLAY_PATTERNS}" display)
            orv_matches_any("${name}" "${ARG_KEYRING_PATTERNS}" keyring)
            set(group plain)
            if(display AND keyring)
                set(group display+keyring)
            elseif(display)
                set(group display)
            elseif(keyring)
                set(group keyring)
            endif()
            list(APPEND "cases_${suite}_${group}" "${name}")
            list(APPEND "cases_${suite}" "${name}")
        elseif(line MATCHES "^([^ ]+)\\.")
            set(suite "${CMAKE_MATCH_1}")
            list(APPEND suites "${suite}")
        endif()
    endforeach()

    set(script "")
    foreach(suite ${suites})
        list(LENGTH "cases_${suite}" all)
        foreach(group plain display keyring display+keyring)
            set(cases ${cases_${suite}_${group}})
            if(NOT cases)
                continue()
            endif()
            list(LENGTH cases count)
            if(count EQUAL all)
                set(filter "${suite}.*")
            else()
                list(JOIN cases ":" filter)
            endif()
            set(test "${suite}")
            if(NOT group STREQUAL plain)
                set(test "${suite}/${group}")
            endif()
            set(locks ${ARG_LOCK_ALL})
            if(group MATCHES "display")
                list(APPEND locks x-display-focus)
            endif()
            if(group MATCHES "keyring")
                list(APPEND locks secret-service)
            endif()
            list(REMOVE_DUPLICATES locks)
            # Generous for a loaded machine: a case that hangs is still caught, and named by
            # the last case the output shows begun.
            math(EXPR timeout "300 + 30 * ${count}")
            string(APPEND script
                "add_test([==[${test}]==] [==[${ARG_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
                "set_tests_properties([==[${test}]==] PROPERTIES"
                " WORKING_DIRECTORY [==[${ARG_WORKING_DIRECTORY}]==]"
                " LABELS \"${ARG_LABELS}\" TIMEOUT ${timeout}"
                " ENVIRONMENT [==[QT_QPA_PLATFORM=${ARG_PLATFORM}]==]"
                " ENVIRONMENT_MODIFICATION [==[XCTestConfigurationFilePath=set:ctest]==]")
            if(locks)
                string(APPEND script " RESOURCE_LOCK \"${locks}\"")
            endif()
            string(APPEND script ")\n")
        endforeach()
    endforeach()
    file(WRITE "${ARG_OUTPUT}" "${script}")
endfunction()
