/*
 * Hands RunRewind to the terminal runner and returns its result as the exit status.
 */
#include "platform/real_platform.h"
#include "rewind/rewind.h"

int main() { return numora::RunOnTerminal(numora::RunRewind, "ZEV-RWND"); }
