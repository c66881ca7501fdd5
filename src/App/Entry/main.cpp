// Process entry: everything the process does is ProcessEntry's, which the start benchmark
// runs too.
#include "App/Widgets/ProcessEntry.h"

int main(int argc, char* argv[])
{
    return ProcessEntry::run(argc, argv);
}
