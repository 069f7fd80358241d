/*
 * Program entry: hands argc and argv to runPelvan and returns its result as the exit status.
 */
#include "app/application.h"

int main(int argc, char** argv) { return pelvan::runPelvan(argc, argv); }
