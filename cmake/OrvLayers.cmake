# The layer guards. The layers are ORV_PACKAGES, then ORV_AREAS, from the lowest up; a target
# belongs to the area (or package) whose folder defines it, and a library's Widgets half sits on
# its logic's layer. orv_check_layers(), called once every target exists, fails the configuration
# when a target links an area not below its own, or when a logic library links widgets, and
# writes the map of targets that the include check (cmake/check_includes.py), a step of the
# build, reads.

set(ORV_TARGET_MAP ${CMAKE_BINARY_DIR}/orv-targets.tsv)

# orv_targets_under(OUT DIR): the libraries and executables defined in DIR and below it.
function(orv_targets_under out dir)
    get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    set(targets "")
    foreach(target ${found})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$|^EXECUTABLE$")
            list(APPEND targets ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        orv_targets_under(below ${subdir})
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# orv_layer_of(AREA_OUT RANK_OUT TARGET): the area or package whose folder defines TARGET and its
# place in the layer order; -1 for a target elsewhere (tests, benchmarks).
function(orv_layer_of area_out rank_out target)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    set(area "")
    if(folder MATCHES "^(src|packages)/([^/]+)")
        set(area ${CMAKE_MATCH_2})
    endif()
    set(layers ${ORV_PACKAGES} ${ORV_AREAS})
    list(FIND layers "${area}" rank)
    set(${area_out} "${area}" PARENT_SCOPE)
    set(${rank_out} ${rank} PARENT_SCOPE)
endfunction()

# orv_check_layers(): the guard and the map above; called at the end of the top CMakeLists.txt.
function(orv_check_layers)
    orv_targets_under(ours ${PROJECT_SOURCE_DIR})
    set(map "")
    foreach(target ${ours})
        orv_layer_of(area rank ${target})
        get_target_property(type ${target} TYPE)
        get_property(links TARGET ${target} PROPERTY LINK_LIBRARIES)
        set(own_links "")
        foreach(link ${links})
            # The program's entry links its area's widgets; only a library is logic or widgets.
            if(rank GREATER -1 AND type MATCHES "_LIBRARY$" AND NOT target MATCHES "Widgets$"
               AND link MATCHES "Widgets$")
                message(FATAL_ERROR "Layer check: ${target} is logic of ${area} and may not link "
                    "${link}; move what needs widgets into ${area}Widgets.")
            endif()
            if(NOT link IN_LIST ours)
                continue()
            endif()
            list(APPEND own_links ${link})
            orv_layer_of(link_area link_rank ${link})
            if(rank GREATER -1 AND NOT link_area STREQUAL area AND NOT link_rank LESS rank)
                message(FATAL_ERROR "Layer check: ${target} (area ${area}) links ${link} (area "
                    "${link_area}), which is not below ${area}: an area links only those listed "
                    "before it in ORV_PACKAGES and ORV_AREAS (top CMakeLists.txt).")
            endif()
        endforeach()
        # One line per target: name, folder, area, kind, include path, its links of ours and its
        # sources (read now, before moc adds its generated ones). A test suite is on its area's
        # side (tests/Calendar on Calendar's); anything else is in the area of its folder.
        get_property(dir TARGET ${target} PROPERTY SOURCE_DIR)
        get_property(sources TARGET ${target} PROPERTY SOURCES)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
        if(rank EQUAL -1 AND folder MATCHES "^tests/([^/]+)")
            set(area ${CMAKE_MATCH_1})
        elseif(rank EQUAL -1)
            string(REGEX REPLACE "/.*" "" area "${folder}")
        endif()
        set(kind other)
        if(rank GREATER -1 AND type MATCHES "_LIBRARY$")
            set(kind logic)
            if(target MATCHES "Widgets$")
                set(kind widgets)
            endif()
        endif()
        # The checkout's own sources: what the build generates (resources, data tables) does not
        # exist yet when the check runs, first in the build, and is not checked.
        set(own_sources "")
        foreach(source ${sources})
            if(NOT source MATCHES "^\\$<")
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
                cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${source} generated)
                if(NOT generated)
                    list(APPEND own_sources ${source})
                endif()
            endif()
        endforeach()
        list(APPEND checked_sources ${own_sources})
        set(roots $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
        string(APPEND map
            "${target}\t${dir}\t${area}\t${kind}\t${roots}\t${own_links}\t${own_sources}\n")
        if(kind MATCHES "logic|widgets")
            list(APPEND libraries ${target})
        endif()
    endforeach()
    file(GENERATE OUTPUT ${ORV_TARGET_MAP} CONTENT "${map}")
    orv_check_includes_in_the_build("${checked_sources}" "${libraries}")
endfunction()

# orv_check_includes_in_the_build(SOURCES LIBRARIES): the include check runs as a step of the
# build, again whenever a source changes, and every library of ours waits for it: an include
# across the layers (a QtWidgets header in logic code among them) fails the build itself.
function(orv_check_includes_in_the_build sources libraries)
    if(NOT Python3_Interpreter_FOUND)
        message(FATAL_ERROR "The include check needs python3")
    endif()
    # QtWidgets' include folder, whose headers no logic library may include.
    get_target_property(qt_widgets_includes Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER qt_widgets_includes INCLUDE REGEX "/QtWidgets$")
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.py)
    set(stamp ${CMAKE_BINARY_DIR}/include-check.stamp)
    list(REMOVE_DUPLICATES sources)
    add_custom_command(OUTPUT ${stamp}
        COMMAND Python3::Interpreter ${script} ${ORV_TARGET_MAP} ${qt_widgets_includes}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${script} ${ORV_TARGET_MAP} ${sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking every include against the layers"
        VERBATIM)
    add_custom_target(IncludeCheck DEPENDS ${stamp})
    foreach(library ${libraries})
        add_dependencies(${library} IncludeCheck)
    endforeach()
endfunction()
