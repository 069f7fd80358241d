#include "shell/Application.h"

int main(int argc, char** argv) { return pelvan::RunPelvan(argc, argv); }
