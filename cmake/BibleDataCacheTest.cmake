# The check of cmake/BibleDataCache.cmake, run by CTest:
#   cmake -DWORK=dir -P BibleDataCacheTest.cmake
# A stand-in builder (a shell script that logs each run) makes small outputs from small datasets,
# so the test sees when the cache serves a build and when the builder runs.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/BibleDataCache.cmake)
set(script ${CMAKE_CURRENT_LIST_DIR}/BibleDataCache.cmake)

set(failures 0)
# expect(MESSAGE CONDITION...): the condition as if() takes it.
macro(expect message)
    if(NOT (${ARGN}))
        message(SEND_ERROR "${message}")
        math(EXPR failures "${failures} + 1")
    endif()
endmacro()

file(REMOVE_RECURSE ${WORK})
set(datasets ${WORK}/datasets)
set(cache ${WORK}/cache)
set(template ${WORK}/Pins.h.in)
set(builder ${WORK}/builder.sh)
set(runs ${WORK}/runs.log)
file(WRITE ${datasets}/oshb/Gen.xml "Gen 1:1\n")
file(WRITE ${datasets}/ebible/SHA256SUMS "abc  01-GEN.usfm\n")
file(WRITE ${template} "pins @X@\n")
# BUILDER DATASETS DATA DOWNLOADS TEMPLATE HEADER, as the real one takes them.
file(WRITE ${builder} [=[#!/bin/sh
set -e
echo run >> "$(dirname "$0")/runs.log"
mkdir -p "$2" "$3" "$(dirname "$5")"
cat "$1/oshb/Gen.xml" > "$2/velmo-bible.sqlite"
echo manifest > "$2/corpus-manifest.json"
echo partial > "$2/velmo-bible.sqlite.building"
echo archive > "$3/velmo-bible-porbr2018.sqlite.zst"
cat "$1/oshb/Gen.xml" > "$5"
]=])
file(CHMOD ${builder} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(run_step tree)
    execute_process(COMMAND ${CMAKE_COMMAND} -DBUILDER=${builder} -DDATASETS=${datasets}
                            -DDATA=${tree}/bible -DDOWNLOADS=${tree}/downloads
                            -DTEMPLATE=${template} -DHEADER=${tree}/generated/Pins.h
                            -DCACHE=${ARGN} -P ${script}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result STREQUAL "0")
        message(SEND_ERROR "the step failed in ${tree}: ${errors}")
    endif()
endfunction()

function(count_runs out)
    set(count 0)
    if(EXISTS ${runs})
        file(STRINGS ${runs} lines)
        list(LENGTH lines count)
    endif()
    set(${out} ${count} PARENT_SCOPE)
endfunction()

function(entries out)
    file(GLOB found LIST_DIRECTORIES true ${cache}/*)
    list(LENGTH found count)
    set(${out} ${count} PARENT_SCOPE)
endfunction()

# The key: the same inputs give the same key, and a change to any one of them another.
orv_bible_data_key(base ${builder} ${datasets} ${template})
orv_bible_data_key(again ${builder} ${datasets} ${template})
expect("the same inputs gave two keys" base STREQUAL again)
set(changes
    "file(APPEND ${datasets}/oshb/Gen.xml x)|a dataset file's content"
    "file(WRITE ${datasets}/oshb/Exo.xml x)|a new dataset file"
    "file(RENAME ${datasets}/oshb/Gen.xml ${datasets}/oshb/Gen2.xml)|a renamed dataset file"
    "file(APPEND ${builder} \"# x\\n\")|the builder program"
    "file(APPEND ${template} x)|the header template")
set(seen ${base})
foreach(change ${changes})
    string(REPLACE "|" ";" parts "${change}")
    list(GET parts 0 code)
    list(GET parts 1 what)
    file(COPY ${datasets}/ DESTINATION ${WORK}/saved/datasets)
    file(COPY ${builder} ${template} DESTINATION ${WORK}/saved)
    cmake_language(EVAL CODE "${code}")
    orv_bible_data_key(changed ${builder} ${datasets} ${template})
    expect("${what} left the key as it was" NOT changed IN_LIST seen)
    list(APPEND seen ${changed})
    file(REMOVE_RECURSE ${datasets})
    file(RENAME ${WORK}/saved/datasets ${datasets})
    file(RENAME ${WORK}/saved/builder.sh ${builder})
    file(RENAME ${WORK}/saved/Pins.h.in ${template})
endforeach()
orv_bible_data_key(restored ${builder} ${datasets} ${template})
expect("the inputs put back gave another key" restored STREQUAL base)

# A first build runs the builder and keeps its outputs, less the stamp and unfinished files.
run_step(${WORK}/first ${cache})
count_runs(count)
expect("the first build ran the builder ${count} times" count EQUAL 1)
entries(count)
expect("the first build left ${count} cache entries" count EQUAL 1)
expect("the entry is not named by the inputs' key" EXISTS ${cache}/${base}/complete)
expect("an unfinished file was kept" NOT EXISTS ${cache}/${base}/data/velmo-bible.sqlite.building)

# A fresh tree with the same inputs copies them: the builder does not run, the files match.
run_step(${WORK}/second ${cache})
count_runs(count)
expect("a build with the same inputs ran the builder" count EQUAL 1)
foreach(file bible/velmo-bible.sqlite bible/corpus-manifest.json
             downloads/velmo-bible-porbr2018.sqlite.zst generated/Pins.h)
    file(SHA256 ${WORK}/first/${file} built)
    if(EXISTS ${WORK}/second/${file})
        file(SHA256 ${WORK}/second/${file} copied)
    else()
        set(copied missing)
    endif()
    expect("${file} was not copied as built" built STREQUAL copied)
endforeach()
file(GLOB_RECURSE leftovers ${WORK}/second/*.copying)
expect("temporary copies were left: ${leftovers}" NOT leftovers)

# A second build that finishes with the same key keeps the first entry and leaves no partial one.
file(WRITE ${WORK}/first/bible/velmo-bible.sqlite "built again\n")
orv_bible_data_store(${cache} ${base} ${WORK}/first/bible ${WORK}/first/downloads
                     ${WORK}/first/generated/Pins.h)
file(GLOB kept LIST_DIRECTORIES true ${cache}/*)
expect("a second store of one key left ${kept}" kept STREQUAL ${cache}/${base})
file(READ ${cache}/${base}/data/velmo-bible.sqlite content)
expect("a second store of one key replaced the first" content STREQUAL "Gen 1:1\n")

# A header already holding the same pins keeps its time, so nothing that includes it compiles again.
execute_process(COMMAND touch -d @1000000000 ${WORK}/second/generated/Pins.h)
file(REMOVE ${WORK}/second/bible/velmo-bible.sqlite)
run_step(${WORK}/second ${cache})
file(TIMESTAMP ${WORK}/second/generated/Pins.h stamp "%s" UTC)
expect("an unchanged header was written again" stamp EQUAL 1000000000)
expect("a missing output was not put back" EXISTS ${WORK}/second/bible/velmo-bible.sqlite)

# A changed dataset builds anew, and that build is kept beside the first.
file(APPEND ${datasets}/oshb/Gen.xml "Gen 1:2\n")
run_step(${WORK}/third ${cache})
count_runs(count)
expect("a changed dataset did not run the builder" count EQUAL 2)
file(READ ${WORK}/third/bible/velmo-bible.sqlite content)
expect("a changed dataset's build kept the old outputs" content MATCHES "Gen 1:2")
entries(count)
expect("a second set of inputs left ${count} cache entries" count EQUAL 2)

# Only the most recently used entries stay.
foreach(verse 3 4 5)
    file(APPEND ${datasets}/oshb/Gen.xml "Gen 1:${verse}\n")
    run_step(${WORK}/tree-${verse} ${cache})
endforeach()
entries(count)
expect("${count} entries stayed" count EQUAL ORV_BIBLE_DATA_CACHE_KEEP)

# Without a cache it only builds, and keeps nothing.
file(REMOVE_RECURSE ${cache})
count_runs(before)
run_step(${WORK}/uncached "")
count_runs(after)
math(EXPR ran "${after} - ${before}")
expect("a build without a cache ran the builder ${ran} times" ran EQUAL 1)
expect("a build without a cache made one" NOT EXISTS ${cache})

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} checks failed")
endif()
message(STATUS "Bible data cache: every check passed")
