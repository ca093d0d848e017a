#include "engine/app/run_loop.hpp"

// The frame loop with a fixed dt and no sleeping, for shells and CI.
int main(int argc, char** argv) { return engine::run_main(argc, argv); }
