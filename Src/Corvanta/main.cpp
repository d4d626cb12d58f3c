// The program: its run without seams (CorvantaProgram.h).
#include "CorvantaProgram.h"

int main(int argc, char** argv)
{
    return CorvantaProgram::Run(argc, argv, {});
}
