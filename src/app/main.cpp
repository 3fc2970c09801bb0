/*
 * Hands the command line to `WNDX_main`; when that returns, the process exits with 0.
 */
#include "app/program.h"

int main(int argc, char** argv)
{
    tracova::WNDX_main(argc, argv);
}
