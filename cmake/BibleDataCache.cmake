# The Bible corpus build through a cache of its outputs, run by the bible-data target:
#   cmake -DBUILDER=program -DDATASETS=dir -DDATA=dir -DDOWNLOADS=dir -DTEMPLATE=file
#         -DHEADER=file [-DCACHE=dir] -P BibleDataCache.cmake
# The outputs of a build are kept under CACHE, named by the digest of everything they are made
# from: each dataset file's path and digest, the builder program's digest (so a change to an
# importer or writer it links counts), the header template's and this script's. A build whose
# inputs match copies them instead of running the builder again (a fresh clone in CI spends
# seconds instead of minutes); any changed input builds anew. Without CACHE it only builds.

cmake_minimum_required(VERSION 3.25)

set(ORV_BIBLE_DATA_CACHE_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
# The most recently used entries kept: each holds the whole shipped corpus, some 380 MB.
set(ORV_BIBLE_DATA_CACHE_KEEP 5)

# orv_bible_data_key(OUT BUILDER DATASETS TEMPLATE): the digest that names a build's outputs.
function(orv_bible_data_key out builder datasets template)
    file(SHA256 ${builder} builder_digest)
    file(SHA256 ${template} template_digest)
    file(SHA256 ${ORV_BIBLE_DATA_CACHE_SCRIPT} script_digest)
    set(inputs "builder ${builder_digest}\ntemplate ${template_digest}\nscript ${script_digest}\n")
    file(GLOB_RECURSE files RELATIVE ${datasets} ${datasets}/*)
    list(SORT files)
    foreach(file ${files})
        file(SHA256 ${datasets}/${file} digest)
        string(APPEND inputs "dataset ${file} ${digest}\n")
    endforeach()
    string(SHA256 key "${inputs}")
    set(${out} ${key} PARENT_SCOPE)
endfunction()

# orv_bible_data_copy_file(OUT_OK FROM TO): FROM copied to a temporary name beside TO and renamed
# over it, so a reader never sees half a file; a file whose content is already there is left
# alone (the pins header keeps its time, and what includes it is not compiled again).
function(orv_bible_data_copy_file out from to)
    set(${out} FALSE PARENT_SCOPE)
    if(EXISTS ${to})
        file(SHA256 ${from} wanted)
        file(SHA256 ${to} present)
        if(wanted STREQUAL present)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endif()
    get_filename_component(folder ${to} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${from} ${to}.copying RESULT copied)
    if(copied STREQUAL "0")
        file(RENAME ${to}.copying ${to} RESULT renamed)
    endif()
    if(NOT copied STREQUAL "0" OR NOT renamed STREQUAL "0")
        file(REMOVE ${to}.copying)
        return()
    endif()
    set(${out} TRUE PARENT_SCOPE)
endfunction()

# orv_bible_data_copy(OUT_OK FROM TO [EXCLUDE regex]): each file under FROM to the same place
# under TO, but those whose path matches EXCLUDE.
function(orv_bible_data_copy out from to)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    set(${out} FALSE PARENT_SCOPE)
    file(GLOB_RECURSE files RELATIVE ${from} ${from}/*)
    if(ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    foreach(file ${files})
        orv_bible_data_copy_file(copied ${from}/${file} ${to}/${file})
        if(NOT copied)
            return()
        endif()
    endforeach()
    set(${out} TRUE PARENT_SCOPE)
endfunction()

# orv_bible_data_restore(OUT_OK ENTRY DATA DOWNLOADS HEADER): the outputs an entry holds, put in
# place.
function(orv_bible_data_restore out entry data downloads header)
    set(${out} FALSE PARENT_SCOPE)
    if(NOT EXISTS ${entry}/complete)
        return()
    endif()
    get_filename_component(header_name ${header} NAME)
    orv_bible_data_copy(copied ${entry}/data ${data})
    if(copied)
        orv_bible_data_copy(copied ${entry}/downloads ${downloads})
    endif()
    if(copied)
        orv_bible_data_copy_file(copied ${entry}/header/${header_name} ${header})
    endif()
    if(copied)
        # Marks the entry as used, for the eviction below.
        file(TOUCH ${entry}/complete)
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

# orv_bible_data_store(CACHE KEY DATA DOWNLOADS HEADER): a finished build's outputs kept as the
# entry KEY. The entry is filled under a temporary name and renamed into place whole, so a build
# beside this one finds a whole entry or none; the one that renames first wins. Then only the
# newest entries are kept. A failure here leaves the build's own outputs as they are.
function(orv_bible_data_store cache key data downloads header)
    string(RANDOM LENGTH 12 suffix)
    set(partial ${cache}/${key}.partial-${suffix})
    get_filename_component(header_name ${header} NAME)
    file(MAKE_DIRECTORY ${partial}/data ${partial}/downloads)
    # The stamp and a file being written are the build's, not outputs.
    orv_bible_data_copy(copied ${data} ${partial}/data EXCLUDE "(^|/)\\.built$|\\.building")
    if(copied)
        orv_bible_data_copy(copied ${downloads} ${partial}/downloads)
    endif()
    if(copied)
        orv_bible_data_copy_file(copied ${header} ${partial}/header/${header_name})
    endif()
    set(renamed 1)
    if(copied)
        file(TOUCH ${partial}/complete)
        # A folder is never renamed over one that holds files, so the first entry stays.
        file(RENAME ${partial} ${cache}/${key} RESULT renamed)
    else()
        message(WARNING "The Bible data was built but could not be kept in ${cache}.")
    endif()
    if(NOT renamed STREQUAL "0")
        file(REMOVE_RECURSE ${partial})
    endif()
    orv_bible_data_evict(${cache})
endfunction()

# orv_bible_data_evict(CACHE): all but the most recently used entries removed, and any partial
# entry a stopped build left more than a day ago.
function(orv_bible_data_evict cache)
    string(TIMESTAMP now "%s" UTC)
    file(GLOB partials LIST_DIRECTORIES true ${cache}/*.partial-*)
    foreach(partial ${partials})
        file(TIMESTAMP ${partial} made "%s" UTC)
        math(EXPR age "${now} - ${made}")
        if(age GREATER 86400)
            file(REMOVE_RECURSE ${partial})
        endif()
    endforeach()
    file(GLOB completes ${cache}/*/complete)
    set(by_use "")
    foreach(complete ${completes})
        file(TIMESTAMP ${complete} used "%s" UTC)
        get_filename_component(entry ${complete} DIRECTORY)
        # Zero-padded, so that sorting the strings sorts the times.
        string(LENGTH "${used}" digits)
        math(EXPR padding "16 - ${digits}")
        string(REPEAT "0" ${padding} zeros)
        list(APPEND by_use "${zeros}${used} ${entry}")
    endforeach()
    list(SORT by_use ORDER DESCENDING)
    list(LENGTH by_use count)
    if(count GREATER ORV_BIBLE_DATA_CACHE_KEEP)
        list(SUBLIST by_use ${ORV_BIBLE_DATA_CACHE_KEEP} -1 old)
        foreach(line ${old})
            string(REGEX REPLACE "^[0-9]+ " "" entry "${line}")
            file(REMOVE_RECURSE ${entry})
        endforeach()
    endif()
endfunction()

# orv_bible_data_build(): the step itself, from the variables the command line sets.
function(orv_bible_data_build)
    if(CACHE)
        orv_bible_data_key(key ${BUILDER} ${DATASETS} ${TEMPLATE})
        orv_bible_data_restore(restored ${CACHE}/${key} ${DATA} ${DOWNLOADS} ${HEADER})
        if(restored)
            message(STATUS "Bible data copied from ${CACHE}/${key}")
            return()
        endif()
    endif()
    execute_process(COMMAND ${BUILDER} ${DATASETS} ${DATA} ${DOWNLOADS} ${TEMPLATE} ${HEADER}
                    COMMAND_ERROR_IS_FATAL ANY)
    if(CACHE)
        file(MAKE_DIRECTORY ${CACHE})
        orv_bible_data_store(${CACHE} ${key} ${DATA} ${DOWNLOADS} ${HEADER})
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    orv_bible_data_build()
endif()
