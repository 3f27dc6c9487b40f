/*
 * Hands the intro to the shared terminal runner under its name.
 */
#include "intro/intro.h"
#include "platform/real_platform.h"

int main() { return numora::RunOnTerminal(numora::RunIntro, "ZEVINTRO"); }
