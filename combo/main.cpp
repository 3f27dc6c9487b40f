#include <iostream>
#include <string>
#include <vector>

#include "combo/script.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return numora::combo::RunScript(args, std::cout, std::cerr);
  }
  std::cerr << "ZEV-CMBO: start it from the analysis menu\n";
  return 2;
}
