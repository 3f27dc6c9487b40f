#include "calc/calc.h"
#include "platform/real_platform.h"

int main() { return numora::RunOnTerminal(numora::RunCalculator, "ZEV-CALC"); }
