# The Python interpreter the configure's and the tests' checks run (cmake/*.py). FindPython3
# starts it six times to learn what only a Python module's build needs, 2 s of every configure
# of a fresh clone; these checks need only the program. Same names as FindPython3's.
find_program(Python3_EXECUTABLE NAMES python3)
set(Python3_Interpreter_FOUND FALSE)
if(Python3_EXECUTABLE)
    set(Python3_Interpreter_FOUND TRUE)
    add_executable(Python3::Interpreter IMPORTED GLOBAL)
    set_target_properties(Python3::Interpreter PROPERTIES IMPORTED_LOCATION ${Python3_EXECUTABLE})
endif()
