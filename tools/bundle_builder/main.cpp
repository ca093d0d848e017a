// bundle_builder build PLAN.json --out DIR   writes each bundle and the manifest bundle
// bundle_builder list BUNDLE                 prints the bundle's assets
// bundle_builder verify BUNDLE...            checks files (and what a manifest lists)
#include <cstdio>
#include <string>
#include <vector>

#include "bundle_builder/bundle_builder.hpp"
#include "engine/io/file_system.hpp"

namespace {

// Exit status 2 marks a wrong command line, while report() gives 1 for work that failed.
int usage() {
  std::fprintf(stderr,
               "usage: bundle_builder build PLAN.json --out DIR\n"
               "       bundle_builder list BUNDLE\n"
               "       bundle_builder verify BUNDLE...\n");
  return 2;
}

int report(const std::string& error) {
  std::fprintf(stderr, "%s\n", error.c_str());
  return 1;
}

int run_build(const std::string& plan_path, const std::string& out) {
  std::string error;
  const auto text = engine::fs::read_text(plan_path, &error);
  // An unread file skips parsing, so error still holds the read's reason when the shared check
  // below reports it.
  const auto plan = text ? bundle_builder::parse_build_plan(*text, &error) : std::nullopt;
  if (!plan) return report(plan_path + ": " + error);
  // Asset paths are relative to the plan: "plans/game.json" gives "plans/", and a bare "game.json"
  // gives an empty folder.
  const std::string folder = plan_path.substr(0, plan_path.size() - engine::fs::file_name(plan_path).size());
  const auto files = bundle_builder::build(*plan, folder, &error);
  // Nothing is written unless the whole build succeeded.
  if (!files || !bundle_builder::write_files(*files, out, &error)) return report(error);
  // One is taken off for the manifest bundle, which build() always appends, so the count cannot
  // wrap below zero.
  std::printf("%zu bundles and the manifest bundle %s in %s\n", files->size() - 1, plan->manifest_name.c_str(),
              out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // "--out" is accepted only after the plan.
  if (args.size() == 4 && args[0] == "build" && args[2] == "--out") return run_build(args[1], args[3]);
  std::string error;
  if (args.size() == 2 && args[0] == "list") {
    const auto listing = bundle_builder::list(args[1], &error);
    if (!listing) return report(error);
    std::fputs(listing->c_str(), stdout);
    return 0;
  }
  if (args.size() >= 2 && args[0] == "verify") {
    for (std::size_t i = 1; i < args.size(); ++i) {
      // The first bad file ends the run, so the files after it are not checked.
      if (!bundle_builder::verify(args[i], &error)) return report(error);
    }
    std::printf("%zu files verified\n", args.size() - 1);
    return 0;
  }
  return usage();
}
