/*
 * Hands the command line to LevelsProgram and returns its result.
 */
#include "tools/levels/Program.h"

int main(int argc, char** argv) {
    return LevelsProgram::Run(argc, argv);
}
