# Compiles a Qt resource collection to C++ that reads the same in every clone, so that the
# compiler cache hits it anywhere: rcc's comments name the files from the checkout's root
# instead of by absolute path, and every file carries one fixed stamp instead of its
# modification time (a fresh clone's is the time of the clone).
# cmake -DRCC=rcc -DQRC=file.qrc -DNAME=name -DOUTPUT=qrc_name.cpp -DROOT=checkout -P this file
set(ENV{QT_RCC_SOURCE_DATE_OVERRIDE} 1)
execute_process(COMMAND ${RCC} --name ${NAME} --output ${OUTPUT}.part ${QRC} COMMAND_ERROR_IS_FATAL ANY)
file(READ ${OUTPUT}.part source)
string(REPLACE "${ROOT}/" "" source "${source}")
file(WRITE ${OUTPUT}.part "${source}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
