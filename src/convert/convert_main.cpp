#include <iostream>
#include <string>
#include <vector>

#include "convert/convert_run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return tevo::run_convert(args, std::cerr);
}
