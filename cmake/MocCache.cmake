# moc through a cache of its outputs (tools/MocCache). moc does not go through the compiler
# cache, and a fresh clone ran it on every header again: most of a warm build's time. With
# ORV_MOC_CACHE set (scripts/lib.sh sets it beside the compiler cache), every target's AUTOMOC
# runs orv-moc-cache in moc's place, which takes a result an earlier build kept when moc, its
# command line and every file it read are the same, and runs moc otherwise.
set(ORV_MOC_CACHE "" CACHE PATH "Where moc's outputs are kept for later builds (empty: moc runs every time)")

# orv_use_moc_cache(): called once every target exists.
function(orv_use_moc_cache)
    if(NOT ORV_MOC_CACHE)
        return()
    endif()
    get_target_property(moc Qt6::moc LOCATION)
    get_target_property(folder orv-moc-cache RUNTIME_OUTPUT_DIRECTORY)
    set(wrapper ${folder}/orv-moc-cache)
    # The settings orv-moc-cache reads from beside itself.
    file(GENERATE OUTPUT ${wrapper}.conf CONTENT
        "moc=${moc}\ncache=${ORV_MOC_CACHE}\nsource=${PROJECT_SOURCE_DIR}\nbuild=${PROJECT_BINARY_DIR}\n")
    orv_targets_under(targets ${PROJECT_SOURCE_DIR})
    foreach(target ${targets})
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE ${wrapper})
            set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS orv-moc-cache)
        endif()
    endforeach()
endfunction()
