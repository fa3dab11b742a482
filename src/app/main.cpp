/*
 * Hands the command line to runProgram(), whose event loop's result becomes the exit status.
 */
#include "app/startup.h"

int main(int argc, char* argv[]) {
    return tovrin::app::runProgram(argc, argv);
}
