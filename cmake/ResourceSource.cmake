# Compiles a Qt resource collection to C++ whose comments name the files from the checkout's
# root instead of by absolute path, so that the compiler cache hits it in a clone anywhere.
# cmake -DRCC=rcc -DQRC=file.qrc -DNAME=name -DOUTPUT=qrc_name.cpp -DROOT=checkout -P this file
execute_process(COMMAND ${RCC} --name ${NAME} --output ${OUTPUT}.part ${QRC} COMMAND_ERROR_IS_FATAL ANY)
file(READ ${OUTPUT}.part source)
string(REPLACE "${ROOT}/" "" source "${source}")
file(WRITE ${OUTPUT}.part "${source}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
