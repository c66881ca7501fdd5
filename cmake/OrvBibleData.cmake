# Where the Bible module's data comes from and goes. The public datasets are not in the
# repository: the build reads them from ORV_BIBLE_DATA_DIR, by default ../shared/bible-data
# beside the checkout (or beside the folder of worktrees it sits in). The corpus build writes the
# program's data folder in the build tree, laid out as it is installed (share/orv-velmo/bible),
# the downloadable translations apart, and the header of pinned sizes and digests.
# A folder given with -DORV_BIBLE_DATA_DIR= is taken as it is, even when it does not exist.
set(bible_data_default "${PROJECT_SOURCE_DIR}/../shared/bible-data")
if(NOT EXISTS ${bible_data_default} AND EXISTS "${PROJECT_SOURCE_DIR}/../../shared/bible-data")
    set(bible_data_default "${PROJECT_SOURCE_DIR}/../../shared/bible-data")
endif()
set(ORV_BIBLE_DATA_DIR "${bible_data_default}" CACHE PATH "The Bible module's source datasets")
set(ORV_BIBLE_SHIPPED_DIR ${PROJECT_BINARY_DIR}/share/orv-velmo/bible)
set(ORV_BIBLE_DOWNLOADS_DIR ${PROJECT_BINARY_DIR}/bible-downloads)
set(ORV_BIBLE_PINS_TEMPLATE ${PROJECT_SOURCE_DIR}/packages/BibleKit/BundledData/BibleBundledPins.h.in)
set(ORV_BIBLE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated/BibleBundledData)
set(ORV_BIBLE_PINS_HEADER ${ORV_BIBLE_GENERATED_DIR}/BibleKit/BundledData/BibleBundledPins.h)
